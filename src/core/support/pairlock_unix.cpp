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

} // namespace

PairLock::PairLock(const QString &firstPath, std::chrono::milliseconds wait)
    : m_path(lockPathOf(firstPath))
{
    const QByteArray path = QFile::encodeName(m_path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            m_error = FileError{m_path, FileError::Kind::System, errno};
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillAtPath(fd, path)) {
                m_fd = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            m_error = FileError{m_path, FileError::Kind::System, error};
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            qCWarning(lcSupport) << "the pair is being saved by another program:" << m_path;
            m_error = FileError{firstPath, FileError::Kind::Busy, 0};
            return;
        }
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
    if (m_fd < 0)
        return;
    // Removed while still held, so no one locks a file that is about to go.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}
