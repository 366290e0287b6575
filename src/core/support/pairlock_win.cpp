#include "core/support/pairlock.h"

#include "core/support/logging.h"
#include "core/support/win32.h"
#include "core/support/windowsnames.h"

#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <io.h>
#include <windows.h>

// The pair lock on Windows: an exclusive LockFileEx on the first byte of
// "<first>.lock~". Windows drops the lock of a process that ends, however it
// ends. The descriptor kept is a C runtime one over the handle, so the class
// is the same on every system.

extern "C" NTSTATUS NTAPI RtlGetLastNtStatus();

namespace {

constexpr std::chrono::milliseconds kRetryPause{10};
// The status of an open refused because the holder is removing the file.
constexpr NTSTATUS kDeletePending = NTSTATUS(0xC0000056L);

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The lock file the handle holds is still the one at its path (not removed by
// the holder that let go while we waited).
bool stillAtPath(HANDLE held, const std::wstring &path)
{
    Win32::Handle named(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    return named.valid() && GetFileInformationByHandle(held, &a) &&
           GetFileInformationByHandle(named.get(), &b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

} // namespace

PairLock::PairLock(const QString &firstPath, std::chrono::milliseconds wait)
    : m_path(lockPathOf(firstPath))
{
    // "NUL.dat.lock~" would open the null device.
    if (!WindowsNames::refusal(QFileInfo(firstPath).fileName()).isEmpty()) {
        m_error = FileError{firstPath, FileError::Kind::ReservedName, 0};
        return;
    }
    const std::wstring path = Win32::nativePath(m_path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto pause = [&] {
        if (std::chrono::steady_clock::now() >= deadline) {
            qCWarning(lcSupport) << "the pair is being saved by another program:" << m_path;
            m_error = FileError{firstPath, FileError::Kind::Busy, 0};
            return false;
        }
        QThread::msleep(kRetryPause.count());
        return true;
    };
    for (;;) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // The holder is removing the file as it lets go: it is gone in a moment.
            if (error == ERROR_ACCESS_DENIED && RtlGetLastNtStatus() == kDeletePending) {
                if (!pause())
                    return;
                continue;
            }
            m_error = Win32::fileError(m_path, error);
            return;
        }
        OVERLAPPED at{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            if (stillAtPath(file, path)) {
                m_fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), 0);
                if (m_fd < 0) {
                    CloseHandle(file);
                    m_error = FileError{m_path, FileError::Kind::System, EMFILE};
                }
                return;
            }
            CloseHandle(file);
            continue;
        }
        const DWORD error = GetLastError();
        CloseHandle(file);
        if (error != ERROR_LOCK_VIOLATION) {
            m_error = Win32::fileError(m_path, error);
            return;
        }
        if (!pause())
            return;
    }
}

PairLock::PairLock(PairLock &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(other.m_fd), m_error(std::move(other.m_error))
{
    other.m_fd = -1;
}

PairLock::~PairLock()
{
    if (m_fd < 0)
        return;
    // Marked for removal while still held, so no one locks a file that is
    // about to go; it goes when the handle is closed.
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(m_fd));
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    if (!SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose))
        qCWarning(lcSupport) << "cannot remove the lock file" << m_path;
    _close(m_fd);
}
