#pragma once

#include "core/support/fileerror.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

// Reading and writing the files the program owns without trusting them.
//
// Reads: only regular files are opened (a FIFO or device node is refused
// before it is opened, so nothing blocks), opened without blocking, and read
// up to a limit the caller states; the real size comes from the open file.
//
// Writes: a file is written whole or not at all. The bytes go to "<name>.new~"
// beside the target, are flushed to the disk (fsync, FlushFileBuffers) and then
// renamed over the target (on Windows with MOVEFILE_WRITE_THROUGH); every short
// write, failed flush, close, rename or folder sync is an error, and the old
// file is left as it was. Only regular files are replaced: an output that is a
// device node, FIFO or folder is refused; a symbolic link to a regular file is
// written through (the link stays, its target changes). On Windows a name it
// keeps for a device (NUL.dat) or would shorten ("radio.dat.") is refused.
//
// The system calls are in safefile_unix.cpp and safefile_win.cpp.
class SafeFile
{
public:
    struct ReadResult
    {
        QByteArray bytes; // at most the limit asked for
        qint64 size = 0;  // the file's whole size
        std::optional<FileError> error;
        bool ok() const { return !error.has_value(); }
    };

    static ReadResult read(const QString &path, qint64 limit);

    // Where a write to `path` lands (the target of a link), or why it may not.
    struct Output
    {
        QString path;
        bool exists = false;
        std::optional<FileError> error;
    };
    static Output resolveOutput(const QString &path);

    static std::optional<FileError> write(const QString &path, const QByteArray &bytes);

    // The steps a write is made of, used by the pair writer as well.
    static QString tempPathOf(const QString &path) { return path + QStringLiteral(".new~"); }
    // Writes, flushes and closes `path` afresh with `mode` permission bits (or
    // the default ones when mode < 0); removes it on failure.
    static std::optional<FileError> writeFlushed(const QString &path, const QByteArray &bytes,
                                                 int mode = -1);
    static std::optional<FileError> rename(const QString &from, const QString &to);
    // Removes a file; a file already gone is no error.
    static std::optional<FileError> remove(const QString &path);
    // A second name for the file (a hard link), or a flushed copy where the
    // file system has no hard links.
    static std::optional<FileError> keepAs(const QString &path, const QString &copyPath);
    static std::optional<FileError> syncFolderOf(const QString &path);
    // Claims a new name: creates the empty file `path`, which must not exist
    // yet (errno EEXIST when anything is there, a planted link included).
    static std::optional<FileError> create(const QString &path);
    // Whether this program (its effective user) may make, rename and remove
    // files in the folder of `path`.
    static bool canChangeFolderOf(const QString &path);
    static bool exists(const QString &path);
    // Whether two names differing only in letter case are two files (not on Windows).
    static Qt::CaseSensitivity nameCase();
    // Permission bits of an existing file, or -1 (always on Windows).
    static int modeOf(const QString &path);

    // What tells whether a file changed since it was last looked at: a save
    // here puts a new file in place (another inode), a write by another
    // program changes its time or size.
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0; // on Windows the volume's serial number
        quint64 inode = 0;  // on Windows the file index
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);

    // Test seam: called before every system call that changes the disk with
    // the call's name ("open", "write", "fsync", "close", "rename", "link",
    // "unlink", "fsyncdir") and the path; a non-zero result is taken as that
    // call's errno. A test may also end the process inside it.
    using FaultHook = std::function<int(std::string_view call, const QString &path)>;
    static void setFaultHook(FaultHook hook);
    // The errno the hook gives for this call, or 0; asked by the system calls.
    static int faultFor(std::string_view call, const QString &path);
};
