/*
 * Provides the Windows side of Folder. makeWritable walks up from the path to the deepest existing
 * ancestor, then creates the missing folders top-down. Writability is decided by tryCreatingIn,
 * which creates a hidden probe file that Windows deletes when its handle closes, because attribute
 * bits do not show access rules. lookError relies on QFileInfo, and listError on FindFirstFileW.
 */
#include "core/support/folder.h"

#include "core/support/win32.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <windows.h>

namespace {

FileError folderError(const QString &path, int error)
{
    return FileError{path, FileError::Kind::System, error};
}

// Creates a file in `folder` and lets it go at once: the only sure answer to
// whether the current user may, given Windows' access rules.
std::optional<FileError> tryCreatingIn(const QString &folder)
{
    // Process and thread ids keep concurrent probes from colliding, since CREATE_NEW fails on an
    // existing name.
    const QString probe = QDir(folder).filePath(QStringLiteral(".qj6150-%1-%2.probe~")
                                                    .arg(GetCurrentProcessId())
                                                    .arg(GetCurrentThreadId()));
    // FILE_FLAG_DELETE_ON_CLOSE removes the probe when the Handle is released at return.
    Win32::Handle file(CreateFileW(
        Win32::nativePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file.valid())
        return Win32::lastError(folder);
    return std::nullopt;
}

bool isFolder(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

std::optional<FileError> Folder::makeWritable(const QString &path)
{
    if (path.isEmpty())
        return folderError(path, ENOENT);
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // The folders to make, from below the deepest one that is there.
    QStringList missing;
    // For "C:/a/b/c" with only "C:/a" present, prepend yields "C:/a/b" then "C:/a/b/c", so parents
    // are created first.
    for (QString at = clean;;) {
        const DWORD attributes = GetFileAttributesW(Win32::nativePath(at).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (!isFolder(attributes))
                return folderError(at, ENOTDIR);
            break;
        }
        const DWORD error = GetLastError();
        // Any error other than "not found" stops the walk with Windows' own reason.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return Win32::fileError(at, error);
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        // The walk stops when the parent no longer changes (a root) or is empty.
        if (parent == at || parent.isEmpty())
            break;
        at = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (CreateDirectoryW(Win32::nativePath(folder).c_str(), nullptr))
            continue;
        const DWORD error = GetLastError();
        // ERROR_ALREADY_EXISTS may mean another process made it meanwhile, or a file is there,
        // hence the attribute check.
        if (error != ERROR_ALREADY_EXISTS)
            return Win32::fileError(folder, error);
        if (!isFolder(GetFileAttributesW(Win32::nativePath(folder).c_str())))
            return folderError(folder, ENOTDIR);
    }
    // Existing folders still go through the probe, since existence alone does not show the right
    // to create files.
    return tryCreatingIn(clean);
}

bool Folder::isWritable(const QString &path)
{
    // An empty optional from the probe means writable.
    return isFolder(GetFileAttributesW(Win32::nativePath(path).c_str())) && !tryCreatingIn(path);
}

std::optional<FileError> Folder::lookError(const QString &path, bool *missing)
{
    *missing = false;
    const QFileInfo info(path);
    // exists() follows the link, so a link whose target is gone is reported rather than counted as
    // missing.
    if (info.isSymLink() && !info.exists())
        return FileError{path, FileError::Kind::LinkNowhere, 0};
    *missing = !info.exists();
    return std::nullopt;
}

std::optional<FileError> Folder::listError(const QString &path)
{
    WIN32_FIND_DATAW entry{};
    const HANDLE found =
        FindFirstFileW(Win32::nativePath(QDir(path).filePath(QStringLiteral("*"))).c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // An empty drive has not even "." to list.
        return error == ERROR_FILE_NOT_FOUND ? std::nullopt
                                             : std::optional(Win32::fileError(path, error));
    }
    FindClose(found);
    return std::nullopt;
}
