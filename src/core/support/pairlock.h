#pragma once

#include "core/support/fileerror.h"

#include <QString>
#include <chrono>
#include <optional>

// One writer per pair of files at a time, across processes: an exclusive
// flock on "<first>.lock~" beside the first file, held for a whole save or
// settle. The kernel drops the lock of a process that dies, so a crashed
// program never blocks the next one. The holder removes the lock file when it
// lets go; a waiter that locked a file removed meanwhile tries again.
class PairLock
{
public:
    // How long a second writer waits before giving up.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // Takes the lock of the pair whose first file is `firstPath`, waiting up
    // to `wait`. A pair held by another program for longer gives an error of
    // kind Busy.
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

private:
    QString m_path;
    int m_fd = -1;
    std::optional<FileError> m_error;
};
