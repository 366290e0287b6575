#include "core/session/startup.h"

#include "core/data/defaultdata.h"
#include "core/i18n/language.h"
#include "core/session/workspace.h"
#include "core/support/logging.h"
#include "core/support/numbertext.h"
#include "core/support/statelocation.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

Language languageForLocale(const QLocale &locale)
{
    const bool chinaChinese =
        locale.language() == QLocale::Chinese && locale.territory() == QLocale::China;
    return chinaChinese ? Language::Chinese : Language::English;
}

// A 16-bit value of the settings ini; missing or unreadable keys keep the fallback.
qint16 readInt16(const Workspace &ws, const QString &key, qint16 fallback)
{
    const QString text = ws.readSetting(key);
    const auto value = NumberText::toInt16(text);
    if (!value && !text.isEmpty())
        qCWarning(lcApp) << "ignoring setting" << key << "=" << text;
    return value.value_or(fallback);
}

} // namespace

QString baseFolderOf(const QString &programFolder)
{
    const QString path = QDir::fromNativeSeparators(programFolder);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return programFolder;
    return QDir::toNativeSeparators(path.left(slash));
}

std::unique_ptr<Workspace> startWorkspace(const StartOptions &options)
{
    auto ws = std::make_unique<Workspace>();
    ws->ProgramFolder = QDir::toNativeSeparators(options.programFolder);
    ws->BaseFolder = baseFolderOf(ws->ProgramFolder);
    // Settings and logs stay in the run tree when it can be written, else per user.
    const StateLocation state = StateLocation::resolve(ws->BaseFolder, ws->ProgramFolder);
    state.prepare();
    qCInfo(lcApp).noquote() << state.description();
    ws->settingsIni = IniFile(state.settingsPath());
    ws->ProgramFileName = options.programFileName;
    ws->dailyLog = DailyLog(state.logFolder(), options.clock);

    ws->Document.unrecorded().settings.DataVersion.set(
        VersionManager::softwareVersion().toLatin1());
    ws->Versions.load(QDir(ws->BaseFolder).filePath(u"Version.ini"_s));

    ws->BatchWriteVisible = false;

    // Every number-text conversion of the program is locale-independent, so the
    // user's decimal separator is left alone.
    ws->Ports.portNumber = 1;

    ws->SystemLanguage = languageForLocale(options.systemLocale);
    ws->LanguageIndex = ws->SystemLanguage;
    ws->AppliedLanguageIndex = ws->SystemLanguage;
    ws->Notices.clear();

    ws->IsFirstRun = readInt16(*ws, u"IsFirstRun"_s, 0) != 0;

    ws->ModelName = u"QJ615"_s;
    ws->ActiveModelName = u"QJ615"_s;
    ws->Document.unrecorded().settings.Band = 1;
    ws->BandText = FrequencyPlan::hfBandText();
    ws->ActiveVersionText = u"Z100"_s;

    ws->Ports.portNumber = readInt16(*ws, u"comPort"_s, ws->Ports.portNumber);
    ws->Ports.handshaking = readInt16(*ws, u"Handshaking"_s, ws->Ports.handshaking);
    ws->Ports.stopBits = readInt16(*ws, u"StopBit"_s, ws->Ports.stopBits);

    if (options.writeSettings) {
        if (ws->IsFirstRun)
            ws->writeSetting(u"IsFirstRun"_s, u"0"_s);
        ws->writeSetting(u"comPort"_s, QString::number(ws->Ports.portNumber));
        ws->writeSetting(u"CurrentLanguage"_s, QString::number(languageSlot(ws->LanguageIndex)));
    }

    ws->setBandText(ws->BandText);

    DefaultData(ws->Document, *ws).InitialiseAtStartup(options.clock().date());

    // The two-language tables are constant data, ready before any window.
    return ws;
}
