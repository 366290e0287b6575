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

// A 16-bit value of the settings ini; missing or unreadable keys keep the fallback.
qint16 readInt16(const Session &session, const QString &key, qint16 fallback)
{
    const QString text = session.settings.read(key);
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
    session->settings.ini =
        IniFile(state.settingsPath(),
                state.settingsWritable() ? IniFile::Access::ReadWrite : IniFile::Access::ReadOnly);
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
    session->settings.language =
        session->settings.storedLanguage().value_or(session->settings.systemLanguage);
    session->settings.appliedLanguage = session->settings.language;
    session->link.notices.clear();

    session->settings.firstRun = readInt16(*session, u"IsFirstRun"_s, 0) != 0;

    session->profile.modelName = u"QJ615"_s;
    session->document.unrecorded().settings.Band = 1;
    session->profile.bandText = FrequencyPlan::hfBandText();

    session->link.ports.portNumber =
        readInt16(*session, u"comPort"_s, session->link.ports.portNumber);
    session->link.ports.handshaking =
        readInt16(*session, u"Handshaking"_s, session->link.ports.handshaking);
    session->link.ports.stopBits = readInt16(*session, u"StopBit"_s, session->link.ports.stopBits);

    if (options.writeSettings) {
        if (session->settings.firstRun)
            session->settings.write(u"IsFirstRun"_s, u"0"_s);
        session->settings.write(u"comPort"_s, QString::number(session->link.ports.portNumber));
        session->settings.storeLanguage();
    }

    session->profile.setBandText(session->profile.bandText);

    session->defaults().InitialiseAtStartup(options.clock().date());

    // The two-language tables are constant data, ready before any window.
    return session;
}
