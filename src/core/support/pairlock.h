#pragma once

#include "core/support/fileerror.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// One writer per pair of files at a time, across processes and users: an
// exclusive flock on "<first>.lock~" beside the first file, held for a whole
// save, settle or read of the pair. Anyone who may read the pair may take it:
// the lock file is opened read-only, and made readable to whoever may read the
// pair. The kernel drops the lock of a process that dies, so a lock file left
// by a crashed program, whoever ran it, is simply taken again. The holder
// removes the lock file when it lets go; a waiter that locked a file removed
// meanwhile tries again.
class PairLock
{
public:
    // How long a second writer waits before giving up.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // Takes the lock of the pair whose first file is `firstPath`, waiting up
    // to `wait`. A pair held by another program for longer gives an error of
    // kind Busy; a lock file that cannot be opened or made (a folder read-only
    // to us without one) gives the system's reason.
    explicit PairLock(const QString &firstPath, std::chrono::milliseconds wait = kDefaultWait);
    ~PairLock();
    PairLock(const PairLock &) = delete;
    PairLock &operator=(const PairLock &) = delete;
    PairLock(PairLock &&other) noexcept;
    PairLock &operator=(PairLock &&other) = delete;

    bool held() const { return m_fd >= 0; }
    const std::optional<FileError> &error() const { return m_error; }

    static QString lockPathOf(const QString &firstPath)
    {
        return firstPath + QStringLiteral(".lock~");
    }

    // Test seam: called with the lock file's path after it is opened and
    // before it is locked, where another program may let go of it.
    using OpenedHook = std::function<void(const QString &lockPath)>;
    static void setOpenedHook(OpenedHook hook);

private:
    QString m_path;
    int m_fd = -1;
    std::optional<FileError> m_error;
};
