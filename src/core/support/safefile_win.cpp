#include "core/support/safefile.h"

#include "core/support/logging.h"
#include "core/support/win32.h"
#include "core/support/windowsnames.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <windows.h>

// The Windows system calls of SafeFile: CreateFileW, WriteFile and
// FlushFileBuffers for the bytes, MoveFileExW with MOVEFILE_WRITE_THROUGH for
// the replace (one rename, as on Linux: the old file or the new one, never
// neither), CreateFileW with CREATE_NEW for names that must be new.

namespace {

int injected(std::string_view call, const QString &path)
{
    return SafeFile::faultFor(call, path);
}

FileError systemError(const QString &path, int error)
{
    return FileError{path, FileError::Kind::System, error};
}

// A name Windows would take for a device or change; nothing is opened under it.
std::optional<FileError> reservedName(const QString &path)
{
    if (!WindowsNames::refusal(QFileInfo(path).fileName()).isEmpty())
        return FileError{path, FileError::Kind::ReservedName, 0};
    if (Win32::isDevicePath(path))
        return FileError{path, FileError::Kind::NotRegular, 0};
    return std::nullopt;
}

// A virus scanner or the search indexer may hold a file that was just written
// for a moment; a replace or removal is tried again for this long.
constexpr int kBusyRetries = 20;
constexpr int kBusyPauseMs = 50;

bool momentarilyBusy(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

bool isUnsupportedLink(int error)
{
    // FAT sticks and some network shares have no hard links.
    return error == EPERM || error == EACCES || error == EOPNOTSUPP || error == EXDEV ||
           error == EMLINK || error == ENOSYS;
}

quint64 joined(DWORD high, DWORD low)
{
    return (quint64(high) << 32) | low;
}

} // namespace

SafeFile::ReadResult SafeFile::read(const QString &path, qint64 limit)
{
    ReadResult result;
    if (auto refused = reservedName(path)) {
        result.error = refused;
        return result;
    }
    const std::wstring native = Win32::nativePath(path);
    // Looked at before opening: a folder is refused without opening it.
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        result.error = Win32::lastError(path);
        return result;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        result.error = FileError{path, FileError::Kind::NotRegular, 0};
        return result;
    }
    Win32::Handle file(CreateFileW(native.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        result.error = Win32::lastError(path);
        return result;
    }
    // What counts is what was opened: a file on a disk, not a pipe or a device.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        result.error = FileError{path, FileError::Kind::NotRegular, 0};
        return result;
    }
    result.size = qint64(joined(info.nFileSizeHigh, info.nFileSizeLow));
    const qint64 wanted = std::clamp<qint64>(std::min(limit, result.size), 0, limit);
    result.bytes.resize(qsizetype(wanted));
    qint64 done = 0;
    while (done < wanted) {
        DWORD n = 0;
        const DWORD chunk = DWORD(std::min<qint64>(wanted - done, 1 << 30));
        if (!ReadFile(file.get(), result.bytes.data() + done, chunk, &n, nullptr)) {
            result.error = Win32::lastError(path);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break; // shrank while being read
        done += n;
    }
    result.bytes.truncate(qsizetype(done));
    return result;
}

SafeFile::Output SafeFile::resolveOutput(const QString &path)
{
    Output out{path, false, std::nullopt};
    if (auto refused = reservedName(path)) {
        out.error = refused;
        return out;
    }
    const std::wstring native = Win32::nativePath(path);
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            out.error = Win32::fileError(path, error);
        return out;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A symbolic link: written through, at its target.
        Win32::Handle target(
            CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!target.valid()) {
            const DWORD error = GetLastError();
            out.error = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                            ? FileError{path, FileError::Kind::LinkNowhere, 0}
                            : Win32::fileError(path, error);
            return out;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        wchar_t finalPath[MAX_PATH * 4] = {};
        const DWORD length =
            GetFinalPathNameByHandleW(target.get(), finalPath, DWORD(std::size(finalPath)),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (!GetFileInformationByHandle(target.get(), &info) || length == 0 ||
            length >= std::size(finalPath)) {
            out.error = Win32::lastError(path);
            return out;
        }
        if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            out.error = FileError{path, FileError::Kind::NotRegular, 0};
            return out;
        }
        QString resolved = QString::fromWCharArray(finalPath, int(length));
        if (resolved.startsWith(QStringLiteral("\\\\?\\UNC\\")))
            resolved = QStringLiteral("\\\\") + resolved.mid(8);
        else if (resolved.startsWith(QStringLiteral("\\\\?\\")))
            resolved = resolved.mid(4);
        out.path = QDir::fromNativeSeparators(resolved);
        out.exists = true;
        return out;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        out.error = FileError{path, FileError::Kind::NotRegular, 0};
        return out;
    }
    out.exists = true;
    return out;
}

int SafeFile::modeOf(const QString &)
{
    // Windows files carry no permission bits; a replaced file takes the
    // folder's permissions, as a new file there would.
    return -1;
}

SafeFile::Stamp SafeFile::stampOf(const QString &path)
{
    Stamp stamp;
    if (reservedName(path))
        return stamp;
    Win32::Handle file(CreateFileW(Win32::nativePath(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info))
        return stamp;
    stamp.exists = true;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = joined(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.size = qint64(joined(info.nFileSizeHigh, info.nFileSizeLow));
    // 100-nanosecond steps since 1601; only equality matters.
    stamp.modifiedNs =
        qint64(joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)) *
        100;
    return stamp;
}

std::optional<FileError> SafeFile::create(const QString &path)
{
    if (const int error = injected("open", path))
        return systemError(path, error);
    if (auto refused = reservedName(path))
        return refused;
    // CREATE_NEW fails on anything at the name, a link included.
    Win32::Handle file(CreateFileW(Win32::nativePath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return Win32::lastError(path);
    return std::nullopt;
}

Qt::CaseSensitivity SafeFile::nameCase()
{
    return Qt::CaseInsensitive;
}

bool SafeFile::exists(const QString &path)
{
    return GetFileAttributesW(Win32::nativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<FileError> SafeFile::writeFlushed(const QString &path, const QByteArray &bytes, int)
{
    if (const int error = injected("open", path))
        return systemError(path, error);
    if (auto refused = reservedName(path))
        return refused;
    const std::wstring native = Win32::nativePath(path);
    // A stray file of an interrupted write is replaced; CREATE_NEW keeps a
    // link planted meanwhile from redirecting the write.
    DeleteFileW(native.c_str());
    Win32::Handle file(CreateFileW(native.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return Win32::lastError(path);
    std::optional<FileError> failure;
    qsizetype done = 0;
    while (!failure && done < bytes.size()) {
        if (const int error = injected("write", path)) {
            failure = systemError(path, error);
            break;
        }
        DWORD n = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        if (!WriteFile(file.get(), bytes.constData() + done, chunk, &n, nullptr))
            failure = Win32::lastError(path);
        else if (n == 0)
            failure = systemError(path, ENOSPC);
        done += n;
    }
    if (!failure) {
        if (const int error = injected("fsync", path))
            failure = systemError(path, error);
        else if (!FlushFileBuffers(file.get()))
            failure = Win32::lastError(path);
    }
    if (!failure) {
        if (const int error = injected("close", path)) {
            file.close();
            failure = systemError(path, error);
        } else if (!file.close()) {
            failure = Win32::lastError(path);
        }
    }
    if (failure) {
        file.close();
        DeleteFileW(native.c_str());
    }
    return failure;
}

std::optional<FileError> SafeFile::rename(const QString &from, const QString &to)
{
    if (const int error = injected("rename", to))
        return systemError(to, error);
    const std::wstring source = Win32::nativePath(from);
    const std::wstring target = Win32::nativePath(to);
    for (int attempt = 0;; ++attempt) {
        // One rename that replaces the target, on the disk before it returns.
        if (MoveFileExW(source.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return std::nullopt;
        const DWORD error = GetLastError();
        if (!momentarilyBusy(error) || attempt == kBusyRetries)
            return Win32::fileError(to, error);
        QThread::msleep(kBusyPauseMs);
    }
}

std::optional<FileError> SafeFile::remove(const QString &path)
{
    if (const int error = injected("unlink", path))
        return systemError(path, error);
    const std::wstring native = Win32::nativePath(path);
    for (int attempt = 0;; ++attempt) {
        if (DeleteFileW(native.c_str()))
            return std::nullopt;
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        if (!momentarilyBusy(error) || attempt == kBusyRetries)
            return Win32::fileError(path, error);
        QThread::msleep(kBusyPauseMs);
    }
}

std::optional<FileError> SafeFile::keepAs(const QString &path, const QString &copyPath)
{
    if (auto failure = remove(copyPath))
        return failure;
    int error = injected("link", copyPath);
    if (error == 0 && CreateHardLinkW(Win32::nativePath(copyPath).c_str(),
                                      Win32::nativePath(path).c_str(), nullptr))
        return std::nullopt;
    const DWORD code = error == 0 ? GetLastError() : 0;
    if (error == 0)
        error = Win32::errnoOf(code);
    if (!isUnsupportedLink(error))
        return code ? Win32::fileError(copyPath, code) : systemError(copyPath, error);
    // No hard links here: copy instead.
    constexpr qint64 kCopyLimit = 64 * 1024 * 1024;
    const ReadResult source = read(path, kCopyLimit);
    if (source.error)
        return source.error;
    if (source.size > kCopyLimit)
        return systemError(path, EFBIG);
    return writeFlushed(copyPath, source.bytes);
}

std::optional<FileError> SafeFile::syncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = injected("fsyncdir", folder))
        return systemError(folder, error);
    // Nothing more to do: every rename was written through to the disk.
    return std::nullopt;
}

bool SafeFile::canChangeFolderOf(const QString &path)
{
    // The folder's access rules are the system's to apply: a file made and
    // dropped at once is the answer they give.
    const QString folder = QFileInfo(path).absolutePath();
    const QString probe =
        QDir(folder).filePath(QStringLiteral(".qj6150-probe-%1").arg(GetCurrentProcessId()));
    const HANDLE file =
        CreateFileW(Win32::nativePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}
