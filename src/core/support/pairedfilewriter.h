#pragma once

#include "core/support/fileerror.h"
#include "core/support/pairlock.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Replaces two files that belong together (a settings file and its channel
// file) so that, whenever the save is interrupted (a kill, a power loss, a
// failing system call), the pair on disk is either the complete old one or the
// complete new one.
//
// The first file is the one the user names and opens; it is replaced last.
// A save:
//   1. settles an earlier interrupted save (recover);
//   2. writes "<second>.new~" and "<first>.new~" and flushes both to the disk;
//   3. keeps the old second file as "<second>.old~" (a hard link, or a copy);
//   4. creates the marker "<first>.saving~": from here on a save is in progress;
//   5. renames "<second>.new~" over the second file, then "<first>.new~" over
//      the first;
//   6. removes the marker, then "<second>.old~".
// Folder syncs separate the steps whose order matters.
//
// Recovering (before every open and every save of the pair): with the marker
// present, "<first>.new~" still there means the first file was not replaced,
// so the old pair is restored ("<second>.old~" back, or the new second file
// removed when the old pair had none); "<first>.new~" gone means the new pair
// is complete and only the leftovers are removed. Without the marker, any
// ".new~" or ".old~" file is a leftover of a save that never began replacing
// and is removed.
//
// A save and a settle hold the pair's lock (PairLock) throughout, so a second
// program never settles a save that is still running; it waits `wait`, then
// fails with a Busy error and changes nothing. Only a program that may change
// the folder settles: another one leaves the files as they are, and a save
// stopped while replacing is an error of kind InterruptedSave for it.
class PairedFileWriter
{
public:
    PairedFileWriter(QString firstPath, QString secondPath,
                     std::chrono::milliseconds wait = PairLock::kDefaultWait);

    std::optional<FileError> write(const QByteArray &first, const QByteArray &second);
    std::optional<FileError> recover();
    // The same under the pair's lock the caller holds (an open holds it until
    // the pair is read whole); a lock not held settles nothing.
    std::optional<FileError> recover(const PairLock &held);

    // A save is replacing the pair, or stopped while it did: until it is
    // settled, the pair on disk may be half old and half new.
    bool replacing() const;

    static QString markerPathOf(const QString &firstPath)
    {
        return firstPath + QStringLiteral(".saving~");
    }
    static QString keptPathOf(const QString &secondPath)
    {
        return secondPath + QStringLiteral(".old~");
    }

private:
    std::optional<FileError> rollBack();
    void discardTemps();

    QString m_first;
    QString m_second;
    std::chrono::milliseconds m_wait;
};
