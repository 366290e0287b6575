/*
 * Implements the SafeFile system calls with POSIX. Reads stat a path before opening it and fstat
 * the opened descriptor. Writes go to a fresh O_EXCL file that is written, flushed and closed with
 * every result checked. Renames, links and folder syncs report errno as a FileError. Writes,
 * flushes, closes, renames, links, removals and folder syncs ask faultFor first, so a test can
 * fail that step with an errno of its choosing. The Descriptor guard closes descriptors on early
 * returns, while writeFlushed uses release to see the close's own result.
 */
#include "core/support/safefile.h"

#include "core/support/logging.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int injected(std::string_view call, const QString &path)
{
    // Zero when no hook is set or the hook lets the call through; otherwise the errno to report in
    // place of the real call.
    return SafeFile::faultFor(call, path);
}

FileError systemError(const QString &path, int error)
{
    return FileError{path, FileError::Kind::System, error};
}

QByteArray nativePath(const QString &path)
{
    // The byte form Qt uses for file names, which the raw system calls take.
    return QFile::encodeName(path);
}

// Closes a descriptor on every path out of a function.
class Descriptor
{
public:
    // Takes ownership of fd; a negative value means there is nothing to close.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now and reports the result; a failed close can lose written data.
    int release()
    {
        const int fd = m_fd;
        // Cleared before closing, so the destructor never closes the same number a second time.
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

// Loops until every byte is written, since write may take fewer bytes than asked. The hook is
// asked before each chunk, so a test can fail a write midway.
std::optional<FileError> writeAll(int fd, const QString &path, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (const int error = injected("write", path))
            return systemError(path, error);
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return systemError(path, errno);
        }
        // A write of zero bytes for a non-empty request would loop forever, so it is reported as a
        // full disk.
        if (n == 0)
            return systemError(path, ENOSPC);
        done += n;
    }
    return std::nullopt;
}

// The errors keepAs answers with a copy instead of a hard link; any other link error is returned
// as it is.
bool isUnsupportedLink(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK ||
           error == ENOSYS;
}

} // namespace

SafeFile::ReadResult SafeFile::read(const QString &path, qint64 limit)
{
    ReadResult result;
    const QByteArray native = nativePath(path);
    struct stat info
    {
    };
    // Looked at before opening: opening a device node can have effects of its own.
    if (::stat(native.constData(), &info) != 0) {
        result.error = systemError(path, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = FileError{path, FileError::Kind::NotRegular, 0};
        return result;
    }
    Descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        result.error = systemError(path, errno);
        return result;
    }
    // The file may have been swapped since; what counts is what was opened.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = FileError{path, FileError::Kind::NotRegular, 0};
        return result;
    }
    result.size = qint64(info.st_size);
    // A limit of 100 with a 40-byte file gives 40. A 500-byte file gives 100, and size still says
    // 500, so the caller can tell the read was cut.
    const qint64 wanted = std::clamp<qint64>(std::min(limit, result.size), 0, limit);
    result.bytes.resize(qsizetype(wanted));
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::read(fd.get(), result.bytes.data() + done, size_t(wanted - done));
        if (n < 0) {
            // O_NONBLOCK can make a read return EAGAIN; like an interrupted read, it is tried
            // again.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            result.error = systemError(path, errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break; // shrank while being read
        done += n;
    }
    // Shorter than wanted only when the file shrank, which a caller comparing bytes with size can
    // see.
    result.bytes.truncate(qsizetype(done));
    return result;
}

SafeFile::Output SafeFile::resolveOutput(const QString &path)
{
    // lstat comes first so a link is seen as a link. A missing name is no error (exists stays
    // false), a link is followed with stat, and whatever is reached must be a regular file.
    Output out{path, false, std::nullopt};
    const QByteArray native = nativePath(path);
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0) {
        // ENOENT means a new file; any other failure, such as EACCES on the folder, is returned.
        if (errno != ENOENT)
            out.error = systemError(path, errno);
        return out;
    }
    if (S_ISLNK(info.st_mode)) {
        if (::stat(native.constData(), &info) != 0) {
            out.error = errno == ENOENT ? FileError{path, FileError::Kind::LinkNowhere, 0}
                                        : systemError(path, errno);
            return out;
        }
        // The write lands at the link's target, so the temporary and the rename go beside the
        // target and the link itself stays.
        out.path = QFileInfo(path).canonicalFilePath();
    }
    if (!S_ISREG(info.st_mode)) {
        out.error = FileError{path, FileError::Kind::NotRegular, 0};
        return out;
    }
    out.exists = true;
    return out;
}

int SafeFile::modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(nativePath(path).constData(), &info) != 0)
        return -1;
    // Keeps the permission and special bits only: a regular file with st_mode 0100644 gives 0644.
    return int(info.st_mode & 07777);
}

SafeFile::Stamp SafeFile::stampOf(const QString &path)
{
    struct stat info
    {
    };
    Stamp stamp;
    // A failed stat, a missing file included, gives exists false with zeros, equal to any other
    // missing file's stamp.
    if (::stat(nativePath(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    // tv_sec 2 and tv_nsec 500 give 2000000500.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

std::optional<FileError> SafeFile::create(const QString &path)
{
    if (const int error = injected("open", path))
        return systemError(path, error);
    // O_EXCL with O_NOFOLLOW fails with EEXIST on anything at the name, a dangling link included,
    // so this call alone claims the name.
    const int fd = ::open(nativePath(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return systemError(path, errno);
    ::close(fd);
    return std::nullopt;
}

Qt::CaseSensitivity SafeFile::nameCase()
{
    return Qt::CaseSensitive;
}

bool SafeFile::exists(const QString &path)
{
    struct stat info
    {
    };
    // lstat, so a dangling link still counts as existing.
    return ::lstat(nativePath(path).constData(), &info) == 0;
}

std::optional<FileError> SafeFile::writeFlushed(const QString &path, const QByteArray &bytes,
                                                int mode)
{
    const QByteArray native = nativePath(path);
    if (const int error = injected("open", path))
        return systemError(path, error);
    // A stray file of an interrupted write is replaced; O_NOFOLLOW keeps a
    // planted link from redirecting the write.
    ::unlink(native.constData());
    // 0666 is reduced by the process umask; fchmod then sets the exact bits when a mode is given.
    Descriptor fd(
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return systemError(path, errno);
    std::optional<FileError> failure;
    // Failing to keep the permissions only warns, and the write goes on.
    if (mode >= 0 && ::fchmod(fd.get(), mode_t(mode)) != 0)
        qCWarning(lcSupport) << "cannot keep the permissions of" << path;
    failure = writeAll(fd.get(), path, bytes);
    // fsync runs only after every byte is written, so success means the data is on the disk before
    // a rename can publish it.
    if (!failure) {
        if (const int error = injected("fsync", path))
            failure = systemError(path, error);
        else if (::fsync(fd.get()) != 0)
            failure = systemError(path, errno);
    }
    if (!failure) {
        if (const int error = injected("close", path)) {
            // The real descriptor is still closed, so nothing leaks when the hook fails the close.
            fd.release();
            failure = systemError(path, error);
        } else if (fd.release() != 0) {
            failure = systemError(path, errno);
        }
    }
    // Any failed step removes the half-written file; the target of the write was never touched.
    if (failure)
        ::unlink(native.constData());
    return failure;
}

std::optional<FileError> SafeFile::rename(const QString &from, const QString &to)
{
    // Errors name `to`, the file being replaced, not the temporary.
    if (const int error = injected("rename", to))
        return systemError(to, error);
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
        return systemError(to, errno);
    return std::nullopt;
}

std::optional<FileError> SafeFile::remove(const QString &path)
{
    if (const int error = injected("unlink", path))
        return systemError(path, error);
    // A name already gone counts as removed, so removing a temporary twice is harmless.
    if (::unlink(nativePath(path).constData()) != 0 && errno != ENOENT)
        return systemError(path, errno);
    return std::nullopt;
}

std::optional<FileError> SafeFile::keepAs(const QString &path, const QString &copyPath)
{
    // link fails with EEXIST when copyPath exists, so an old copy is removed first.
    if (auto failure = remove(copyPath))
        return failure;
    int error = injected("link", copyPath);
    if (error == 0 && ::link(nativePath(path).constData(), nativePath(copyPath).constData()) == 0)
        return std::nullopt;
    if (error == 0)
        error = errno;
    if (!isUnsupportedLink(error))
        return systemError(copyPath, error);
    // No hard links here (a FAT stick, some network shares): copy instead.
    constexpr qint64 kCopyLimit = 64 * 1024 * 1024;
    // The size comes from the open file, so a file over 64 MiB is refused with EFBIG rather than
    // copied in part.
    const ReadResult source = read(path, kCopyLimit);
    if (source.error)
        return source.error;
    if (source.size > kCopyLimit)
        return systemError(path, EFBIG);
    // The copy takes the original's permission bits.
    return writeFlushed(copyPath, source.bytes, modeOf(path));
}

std::optional<FileError> SafeFile::syncFolderOf(const QString &path)
{
    // The rename changed the folder's entries, so the folder itself is synced, not the file.
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = injected("fsyncdir", folder))
        return systemError(folder, error);
    Descriptor fd(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return systemError(folder, errno);
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
        return systemError(folder, errno);
    return std::nullopt;
}

bool SafeFile::canChangeFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // AT_EACCESS checks the effective user, not the real one; W_OK with X_OK is what making and
    // removing names in a folder needs.
    return ::faccessat(AT_FDCWD, nativePath(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}
