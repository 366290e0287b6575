#include "core/support/pairlock.h"

#include "core/support/logging.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kRetryPause{10};

PairLock::OpenedHook &openedHook()
{
    static PairLock::OpenedHook hook;
    return hook;
}

// The system's side of the lock: a flock on a file beside the pair.
namespace posix {

enum class Attempt { Locked, Busy, Removed, Failed };

// Lets whoever may read the pair's first file read (and so lock) a lock file
// just made, whatever the umask left of it.
void shareWithReadersOf(int fd, const QByteArray &firstPath)
{
    struct stat pair
    {
    };
    struct stat lock
    {
    };
    if (::stat(firstPath.constData(), &pair) != 0 || ::fstat(fd, &lock) != 0)
        return;
    const mode_t wanted = (lock.st_mode | (pair.st_mode & 0444)) & 07777;
    if (wanted != (lock.st_mode & 07777) && ::fchmod(fd, wanted) != 0)
        qCInfo(lcSupport) << "cannot share the lock file:" << qt_error_string(errno);
}

// Opens the lock file, or makes it with the permissions of any new file of
// the folder (0666 less the umask). Read-only: flock needs no write access,
// so a user who may not write the lock file may still take the lock. Never
// follows a link and never blocks (on a FIFO put in its place); only a
// regular file is taken. Returns the descriptor, or -1 with `error` set
// (-1 there: not a regular file).
int openLockFile(const QByteArray &path, const QByteArray &firstPath, int &error)
{
    for (;;) {
        int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0666);
            if (fd < 0 && errno == EEXIST)
                continue; // made by another program meanwhile: open that one
            if (fd >= 0)
                shareWithReadersOf(fd, firstPath);
        }
        if (fd < 0) {
            error = errno;
            return -1;
        }
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            error = -1;
            return -1;
        }
        return fd;
    }
}

// The lock file the descriptor holds is still the one at its path (not removed
// by the holder that let go while we waited).
bool stillAtPath(int fd, const QByteArray &path)
{
    struct stat held
    {
    };
    struct stat named
    {
    };
    if (::fstat(fd, &held) != 0 || ::stat(path.constData(), &named) != 0)
        return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

Attempt tryLock(int fd, const QByteArray &path, int &error)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return stillAtPath(fd, path) ? Attempt::Locked : Attempt::Removed;
    error = errno;
    return error == EWOULDBLOCK || error == EINTR ? Attempt::Busy : Attempt::Failed;
}

void closeFile(int fd)
{
    ::close(fd);
}

// Removed while still held, so no one locks a file that is about to go. A
// holder that may not remove it (a folder read-only to it) leaves it for the
// next one.
void removeAndClose(int fd, const QByteArray &path)
{
    ::unlink(path.constData());
    ::close(fd);
}

} // namespace posix

} // namespace

void PairLock::setOpenedHook(OpenedHook hook)
{
    openedHook() = std::move(hook);
}

PairLock::PairLock(const QString &firstPath, std::chrono::milliseconds wait)
    : m_path(lockPathOf(firstPath))
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray first = QFile::encodeName(firstPath);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int error = 0;
        const int fd = posix::openLockFile(path, first, error);
        if (fd < 0) {
            m_error = error < 0 ? FileError{m_path, FileError::Kind::NotRegular, 0}
                                : FileError{m_path, FileError::Kind::System, error};
            return;
        }
        if (const auto &hook = openedHook())
            hook(m_path);
        const posix::Attempt attempt = posix::tryLock(fd, path, error);
        if (attempt == posix::Attempt::Locked) {
            m_fd = fd;
            return;
        }
        posix::closeFile(fd);
        if (attempt == posix::Attempt::Failed) {
            m_error = FileError{m_path, FileError::Kind::System, error};
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            qCWarning(lcSupport) << "the pair is being saved by another program:" << m_path;
            m_error = FileError{firstPath, FileError::Kind::Busy, 0};
            return;
        }
        if (attempt == posix::Attempt::Busy)
            QThread::msleep(kRetryPause.count());
    }
}

PairLock::PairLock(PairLock &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(other.m_fd), m_error(std::move(other.m_error))
{
    other.m_fd = -1;
}

PairLock::~PairLock()
{
    if (m_fd >= 0)
        posix::removeAndClose(m_fd, QFile::encodeName(m_path));
}
