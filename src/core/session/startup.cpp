#include "core/session/startup.h"

#include "core/data/defaultdata.h"
#include "core/i18n/languages.h"
#include "core/session/session.h"
#include "core/support/logging.h"
#include "core/support/statelocation.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString baseFolderOf(const QString &programFolder)
{
    const QString path = QDir::fromNativeSeparators(programFolder);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return programFolder;
    // A release folder at the root of a drive: the base is the root ("C:\"),
    // not "C:", which names the current folder of that drive.
    const bool driveRoot = slash == 2 && path.at(1) == u':';
    return QDir::toNativeSeparators(path.left(driveRoot ? slash + 1 : slash));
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

    // The system's language when it has a catalogue, English otherwise.
    session->settings.systemLanguage = Languages::forLocale(options.systemLocale);
    // The language chosen last time; the system's only until one was chosen.
    const IniSettings &ini = session->settings.ini;
    session->settings.language =
        session->settings.storedLanguage().value_or(session->settings.systemLanguage);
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
        session->settings.storeLanguage();
    }

    session->profile.setBandText(session->profile.bandText);

    session->defaults().InitialiseAtStartup(options.clock().date());

    // The two-language tables are constant data, ready before any window.
    return session;
}
