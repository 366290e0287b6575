#include "core/session/startup.h"

#include "core/data/defaultdata.h"
#include "core/i18n/language.h"
#include "core/session/session.h"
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
qint16 readInt16(const Session &ws, const QString &key, qint16 fallback)
{
    const QString text = ws.settings.read(key);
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

std::unique_ptr<Session> startSession(const StartOptions &options)
{
    auto ws = std::make_unique<Session>();
    ws->settings.folders.program = QDir::toNativeSeparators(options.programFolder);
    ws->settings.folders.base = baseFolderOf(ws->settings.folders.program);
    // Settings and logs stay in the run tree when it can be written, else per user.
    const StateLocation state =
        StateLocation::resolve(ws->settings.folders.base, ws->settings.folders.program);
    state.prepare();
    qCInfo(lcApp).noquote() << state.description();
    ws->settings.ini = IniFile(state.settingsPath());
    ws->settings.folders.executableName = options.programFileName;
    ws->link.dailyLog = DailyLog(state.logFolder(), options.clock);

    ws->document.unrecorded().settings.DataVersion.set(
        VersionManager::softwareVersion().toLatin1());
    ws->versions.load(QDir(ws->settings.folders.base).filePath(u"Version.ini"_s));

    ws->batchWriteVisible = false;

    // Every number-text conversion of the program is locale-independent, so the
    // user's decimal separator is left alone.
    ws->link.ports.portNumber = 1;

    ws->settings.systemLanguage = languageForLocale(options.systemLocale);
    ws->settings.language = ws->settings.systemLanguage;
    ws->settings.appliedLanguage = ws->settings.systemLanguage;
    ws->link.notices.clear();

    ws->settings.firstRun = readInt16(*ws, u"IsFirstRun"_s, 0) != 0;

    ws->profile.modelName = u"QJ615"_s;
    ws->document.unrecorded().settings.Band = 1;
    ws->profile.bandText = FrequencyPlan::hfBandText();

    ws->link.ports.portNumber = readInt16(*ws, u"comPort"_s, ws->link.ports.portNumber);
    ws->link.ports.handshaking = readInt16(*ws, u"Handshaking"_s, ws->link.ports.handshaking);
    ws->link.ports.stopBits = readInt16(*ws, u"StopBit"_s, ws->link.ports.stopBits);

    if (options.writeSettings) {
        if (ws->settings.firstRun)
            ws->settings.write(u"IsFirstRun"_s, u"0"_s);
        ws->settings.write(u"comPort"_s, QString::number(ws->link.ports.portNumber));
        ws->settings.write(u"CurrentLanguage"_s,
                           QString::number(languageSlot(ws->settings.language)));
    }

    ws->profile.setBandText(ws->profile.bandText);

    ws->defaults().InitialiseAtStartup(options.clock().date());

    // The two-language tables are constant data, ready before any window.
    return ws;
}
