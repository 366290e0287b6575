#include "core/support/statelocation.h"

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
    const QString root = QStandardPaths::writableLocation(generic);
    if (root.isEmpty())
        return {};
    return QDir(root).filePath(QString::fromLatin1(kUserSubfolder));
}

} // namespace

StateLocation::UserFolders StateLocation::userFolders()
{
    return {userSubfolder(QStandardPaths::GenericConfigLocation),
            userSubfolder(QStandardPaths::GenericDataLocation)};
}

bool StateLocation::isWritableFolder(const QString &folder)
{
    // access(2) underneath: it knows about permissions, ACLs and read-only mounts.
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

StateLocation StateLocation::resolve(const QString &baseFolder, const QString &programFolder,
                                     const UserFolders &user, const WritableProbe &writable)
{
    StateLocation state;
    state.m_runTreeSettingsPath = QDir(baseFolder).filePath(u"language/mysetup.ini"_s);
    const bool runTreeWritable = writable(baseFolder) && writable(programFolder);
    // Without a home folder there is nowhere else to go: the run tree is tried anyway.
    state.m_perUser = !runTreeWritable && !user.config.isEmpty() && !user.data.isEmpty();
    if (state.m_perUser) {
        state.m_settingsPath = QDir(user.config).filePath(u"mysetup.ini"_s);
        state.m_logFolder = QDir(user.data).filePath(u"logs"_s);
    } else {
        state.m_settingsPath = state.m_runTreeSettingsPath;
        state.m_logFolder = programFolder;
    }
    return state;
}

bool StateLocation::prepare() const
{
    if (!m_perUser)
        return true;
    bool ok = QDir().mkpath(m_logFolder);
    if (!ok)
        qCWarning(lcSupport) << "cannot create the log folder" << m_logFolder;
    if (QFileInfo::exists(m_settingsPath) || !QFileInfo(m_runTreeSettingsPath).isFile())
        return ok;

    const SafeFile::ReadResult source = SafeFile::read(m_runTreeSettingsPath, kMaxSettingsBytes);
    if (!source.ok() || source.size > kMaxSettingsBytes) {
        qCWarning(lcSupport) << "not copying the run tree's settings" << m_runTreeSettingsPath;
        return false;
    }
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());
    if (const auto failure = SafeFile::write(m_settingsPath, source.bytes)) {
        qCWarning(lcSupport) << "cannot create" << failure->text();
        return false;
    }
    return ok;
}

QString StateLocation::description() const
{
    const QString where = m_perUser ? u"the run tree cannot be written: "_s : QString();
    return where + u"settings in "_s + QDir::toNativeSeparators(m_settingsPath) + u", logs in "_s +
           QDir::toNativeSeparators(m_logFolder);
}
