#include "core/session/startup.h"

#include "core/data/defaultdata.h"
#include "core/i18n/language.h"
#include "core/session/session.h"
#include "core/support/logging.h"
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
    auto session = std::make_unique<Session>();
    session->settings.folders.program = QDir::toNativeSeparators(options.programFolder);
    session->settings.folders.base = baseFolderOf(session->settings.folders.program);
    // Settings and logs stay in the run tree when it can be written, else per user.
    StateLocation state =
        StateLocation::resolve(session->settings.folders.base, session->settings.folders.program);
    state.prepare();
    qCInfo(lcApp).noquote() << state.description();
    session->settings.ini.setFile(IniFile(state.settingsPath(), state.settingsWritable()
                                                                    ? IniFile::Access::ReadWrite
                                                                    : IniFile::Access::ReadOnly));
    session->settings.stateNotice = state.notice();
    session->settings.folders.executableName = options.programFileName;
    session->link.dailyLog = DailyLog(state.logFolder(), options.clock);
    session->link.dailyLog.removeOldFiles();

    session->document.unrecorded().settings.DataVersion.set(
        VersionManager::softwareVersion().toLatin1());
    session->versions.load(QDir(session->settings.folders.base).filePath(u"Version.ini"_s));

    session->batchWriteVisible = false;

    // Every number-text conversion of the program is locale-independent, so the
    // user's decimal separator is left alone.
    session->link.ports.portNumber = 1;

    session->settings.systemLanguage = languageForLocale(options.systemLocale);
    // The language chosen last time; the system's only until one was chosen.
    const IniSettings &ini = session->settings.ini;
    const Language stored =
        languageFromNumber(ini.languageSlot().value_or(languageSlot(Language::None)));
    session->settings.language =
        stored == Language::None ? session->settings.systemLanguage : stored;
    session->settings.appliedLanguage = session->settings.language;
    session->link.notices.clear();

    session->settings.firstRun = ini.firstRun();

    session->profile.modelName = u"QJ615"_s;
    session->document.unrecorded().settings.Band = 1;
    session->profile.bandText = FrequencyPlan::hfBandText();

    PortSettings &ports = session->link.ports;
    ports.portNumber = ini.comPort().value_or(ports.portNumber);
    ports.handshaking = ini.handshaking().value_or(ports.handshaking);
    ports.stopBits = ini.stopBits().value_or(ports.stopBits);

    if (options.writeSettings) {
        if (session->settings.firstRun)
            ini.setFirstRunDone();
        ini.setComPort(ports.portNumber);
        ini.setLanguageSlot(languageSlot(session->settings.language));
    }

    session->profile.setBandText(session->profile.bandText);

    session->defaults().InitialiseAtStartup(options.clock().date());

    // The two-language tables are constant data, ready before any window.
    return session;
}
