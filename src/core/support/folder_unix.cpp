/*
 * Provides the POSIX side of Folder. makeWritable creates the path one component at a time with
 * mkdir, so a failure names the exact component and its errno. Components that already exist are
 * checked by notAFolder. lookError and listError report why a path cannot be examined or listed,
 * using stat, lstat and access.
 */
#include "core/support/folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileError systemError(const QString &path, int error)
{
    // windowsCode stays 0 here.
    return FileError{path, FileError::Kind::System, error};
}

// Why an existing entry at `path` cannot be used as a folder, if it cannot.
std::optional<FileError> notAFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {
    };
    // stat follows links, so a link to a folder counts as a folder.
    if (::stat(native.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? std::nullopt : std::optional(systemError(path, ENOTDIR));
    const int error = errno;
    // stat saying ENOENT while lstat sees a link means the link's target is missing.
    if (error == ENOENT && ::lstat(native.constData(), &info) == 0 && S_ISLNK(info.st_mode))
        return FileError{path, FileError::Kind::LinkNowhere, 0};
    return systemError(path, error);
}

} // namespace

std::optional<FileError> Folder::makeWritable(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (path.isEmpty())
        return systemError(path, ENOENT);
    // mkdir(2) part by part, like QDir::mkpath, but keeping the reason.
    QString at = clean.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString &part : clean.split(u'/', Qt::SkipEmptyParts)) {
        // For "/var/x": at goes "/", "/var", "/var/x"; the check avoids "//var" after the root.
        if (!at.isEmpty() && !at.endsWith(u'/'))
            at += u'/';
        at += part;
        if (::mkdir(QFile::encodeName(at).constData(), 0777) == 0)
            continue;
        const int error = errno;
        // EEXIST may be a file or a dangling link, hence the extra check.
        if (error != EEXIST)
            return systemError(at, error);
        if (auto failure = notAFolder(at))
            return failure;
    }
    // access(2) knows about permissions, ACLs and read-only mounts.
    if (::access(QFile::encodeName(clean).constData(), W_OK | X_OK) != 0)
        return systemError(clean, errno);
    return std::nullopt;
}

bool Folder::isWritable(const QString &path)
{
    // access(2) underneath: it knows about permissions, ACLs and read-only mounts.
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

std::optional<FileError> Folder::lookError(const QString &path, bool *missing)
{
    *missing = false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) == 0)
        return std::nullopt;
    if (errno != ENOENT)
        return systemError(path, errno);
    if (::lstat(name.constData(), &info) == 0)
        return FileError{path, FileError::Kind::LinkNowhere, 0};
    *missing = true;
    return std::nullopt;
}

std::optional<FileError> Folder::listError(const QString &path)
{
    // Listing needs read permission for the names and search permission to enter.
    if (::access(QFile::encodeName(path).constData(), R_OK | X_OK) != 0)
        return systemError(path, errno);
    return std::nullopt;
}
