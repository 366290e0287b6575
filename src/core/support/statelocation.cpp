/*
 * Decides where the settings ini and the logs go, and makes the per-user folders on request.
 * resolve() only looks at the run tree and the given folders, chooses between the run tree and the
 * user's folders, and records why. prepare() must then be called to create the per-user folders
 * and copy the run tree's ini. On a failure it clears or redirects the paths and adds the system's
 * reason to the list that notice() reports. description() and notice() only read the state these
 * two leave.
 */
#include "core/support/statelocation.h"

#include "core/support/folder.h"
#include "core/support/logging.h"
#include "core/support/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The organisation and application names the desktop program sets.
constexpr auto kUserSubfolder = "QJ6150/QJ6150";

QString userSubfolder(QStandardPaths::StandardLocation generic)
{
    // Qt gives an empty location when it has none to offer; resolve() reads the empty result as no
    // home folder.
    const QString root = QStandardPaths::writableLocation(generic);
    if (root.isEmpty())
        return {};
    return QDir(root).filePath(QString::fromLatin1(kUserSubfolder));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// "<folder>: <reason>", with the part of the path that failed when it is another one.
QString failureText(const QString &folder, const FileError &error)
{
    // Example on Unix: folder "/a/b" failing at "/a" gives "/a/b: <reason> (at /a)"; when the
    // failure is at "/a/b" itself, no "(at …)" is added.
    QString text = native(QDir::cleanPath(folder)) + u": "_s + error.reason();
    if (QDir::cleanPath(error.path) != QDir::cleanPath(folder))
        text += u" (at "_s + native(error.path) + u')';
    return text;
}

} // namespace

StateLocation::UserFolders StateLocation::userFolders()
{
    return {userSubfolder(QStandardPaths::GenericConfigLocation),
            userSubfolder(QStandardPaths::GenericDataLocation)};
}

bool StateLocation::isWritableFolder(const QString &folder)
{
    return Folder::isWritable(folder);
}

bool StateLocation::isInstalledTree(const QString &baseFolder)
{
    return QFileInfo::exists(QDir(baseFolder).filePath(QString::fromLatin1(kInstalledMarker)));
}

StateLocation StateLocation::resolve(const QString &baseFolder, const QString &programFolder,
                                     const UserFolders &user, const WritableProbe &writable)
{
    StateLocation state;
    // The run tree's ini path is kept even for per-user state, so copyRunTreeSettings() and
    // giveUpSettings() can fall back to it.
    state.m_runTreeSettingsPath = QDir(baseFolder).filePath(u"language/mysetup.ini"_s);
    state.m_runTree = baseFolder;
    // The marker is checked before writability: an installed tree goes per-user even for a user
    // who could write it.
    if (isInstalledTree(baseFolder))
        state.m_runTreeReason = u"is installed"_s;
    else if (!writable(baseFolder) || !writable(programFolder))
        state.m_runTreeReason = u"cannot be written"_s;
    // Any reason means per-user state. With no reason, both files stay in the run tree and
    // prepare() has nothing to do.
    state.m_perUser = !state.m_runTreeReason.isEmpty();
    if (!state.m_perUser) {
        state.m_settingsPath = state.m_runTreeSettingsPath;
        state.m_logFolder = programFolder;
        return state;
    }
    // A missing config location gives up only the settings, and a missing data location only the
    // logs; the other is still kept.
    if (!user.config.isEmpty())
        state.m_settingsPath = QDir(user.config).filePath(u"mysetup.ini"_s);
    else
        state.giveUpSettings(u"no home folder for the settings"_s);
    if (!user.data.isEmpty()) {
        state.m_logFolder = QDir(user.data).filePath(u"logs"_s);
    } else {
        state.m_logsLost = true;
        state.m_tried << u"no home folder for the logs"_s;
    }
    return state;
}

void StateLocation::giveUpSettings(const QString &reason)
{
    // Settings stay readable but are never saved from now on, and the reason joins the list that
    // notice() prints.
    m_settingsLost = true;
    m_tried << reason;
    m_settingsWritable = false;
    // The run tree's settings are still worth reading.
    m_settingsPath = QFileInfo(m_runTreeSettingsPath).isFile() ? m_runTreeSettingsPath : QString();
}

bool StateLocation::prepare()
{
    if (!m_perUser)
        return true;
    // This starts false when resolve() already lost something, so prepare() reports that loss even
    // if the remaining folder is made.
    bool ok = !m_logsLost && !m_settingsLost;
    if (!m_logFolder.isEmpty()) {
        if (const auto failure = Folder::makeWritable(m_logFolder)) {
            m_tried << failureText(m_logFolder, *failure);
            // An empty log folder is how callers of logFolder() learn that no log is kept.
            m_logFolder.clear();
            m_logsLost = true;
            ok = false;
        }
    }
    // Settings given up in resolve() leave no folder to make and no ini to copy.
    if (m_settingsLost)
        return ok;
    const QString settingsFolder = QFileInfo(m_settingsPath).absolutePath();
    if (const auto failure = Folder::makeWritable(settingsFolder)) {
        // A settings folder that cannot be made stops here, before any copy is tried.
        giveUpSettings(failureText(settingsFolder, *failure));
        return false;
    }
    // A failed copy makes prepare() false but leaves the settings writable, so the program runs on
    // without the shipped settings.
    return copyRunTreeSettings() && ok;
}

bool StateLocation::copyRunTreeSettings() const
{
    // An existing user ini is never overwritten, and a run tree without an ini has nothing to
    // copy; both count as success.
    if (QFileInfo::exists(m_settingsPath) || !QFileInfo(m_runTreeSettingsPath).isFile())
        return true;
    const SafeFile::ReadResult source = SafeFile::read(m_runTreeSettingsPath, kMaxSettingsBytes);
    // The size is checked again after the limited read, so an ini over kMaxSettingsBytes (1 << 20
    // = 1048576 bytes) is not copied.
    if (!source.ok() || source.size > kMaxSettingsBytes) {
        qCWarning(lcSupport) << "not copying the run tree's settings" << m_runTreeSettingsPath;
        return false;
    }
    if (const auto failure = SafeFile::write(m_settingsPath, source.bytes)) {
        qCWarning(lcSupport) << "cannot create" << failure->text();
        return false;
    }
    return true;
}

QString StateLocation::description() const
{
    // Example for an installed tree: "the run tree /opt/x is installed: settings in …, logs in …";
    // a writable run tree drops the opening part.
    const QString where =
        m_perUser ? u"the run tree "_s + native(m_runTree) + u' ' + m_runTreeReason + u": "_s
                  : QString();
    const QString settings =
        m_settingsLost ? u"settings not kept"_s : u"settings in "_s + native(m_settingsPath);
    const QString logs = m_logsLost ? u"logs not kept"_s : u"logs in "_s + native(m_logFolder);
    return where + settings + u", "_s + logs;
}

QString StateLocation::notice() const
{
    if (!m_settingsLost && !m_logsLost)
        return {};
    // Example: logs lost after a failed folder gives "logs are not kept (the run tree /opt/x is
    // installed; /home/u/…: <reason>)".
    const QString what = m_settingsLost && m_logsLost ? u"settings and logs are"_s
                         : m_settingsLost             ? u"settings are"_s
                                                      : u"logs are"_s;
    return what + u" not kept (the run tree "_s + native(m_runTree) + u' ' + m_runTreeReason +
           u"; "_s + m_tried.join(u"; "_s) + u')';
}
