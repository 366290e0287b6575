/*
 * Connects Windows system calls to the program's path and error conventions. Paths get backslashes
 * for the wide calls. A Windows error code becomes a FileError that carries both an errno of like
 * meaning and the code itself. Device-namespace paths are recognised, and Handle closes a handle
 * when it goes out of scope or earlier on request.
 */
#include "core/support/win32.h"

#include <QDir>

#include <cerrno>
#include <windows.h>

namespace Win32 {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

int errnoOf(unsigned long code)
{
    // Several codes share one errno. Any code not listed, 0 included, becomes EIO, so the result
    // is never 0.
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_TOO_MANY_LINKS:
        return EMLINK;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return EINVAL;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
        return ENOSYS;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

FileError fileError(const QString &path, unsigned long code)
{
    return FileError{path, FileError::Kind::System, errnoOf(code), code};
}

FileError lastError(const QString &path)
{
    // This must run straight after the failing call, before another call can change the thread's
    // last error.
    return fileError(path, GetLastError());
}

bool isDevicePath(const QString &path)
{
    // Separators are made native first, so a path written with forward slashes is caught too; only
    // the GLOBALROOT prefix ignores letter case.
    const QString native = QDir::toNativeSeparators(path);
    return native.startsWith(QStringLiteral("\\\\.\\")) ||
           native.startsWith(QStringLiteral("\\\\?\\GLOBALROOT"), Qt::CaseInsensitive);
}

bool Handle::valid() const
{
    // Windows calls fail with either value depending on the call, so both count as no handle.
    return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE;
}

bool Handle::close()
{
    // An empty or already closed handle counts as closed, so the destructor's close after an
    // explicit one does nothing.
    if (!valid())
        return true;
    const bool closed = CloseHandle(m_handle) != 0;
    // The handle is forgotten even when CloseHandle fails, so it is never closed a second time.
    m_handle = nullptr;
    return closed;
}

} // namespace Win32
