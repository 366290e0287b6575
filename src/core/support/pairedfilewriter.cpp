/*
 * Saves and settles a file pair in two phases under one PairLock. write first settles any earlier
 * save, then writes temps and the kept copy; a failure in this phase calls abandon, which only
 * deletes what was added. After the marker exists, a failure calls undo, which uses rollBack to
 * restore the old pair. recover chooses among doing nothing, rolling back and completing the save.
 * It decides by whether the marker and the first temp exist.
 */
#include "core/support/pairedfilewriter.h"

#include "core/support/logging.h"
#include "core/support/safefile.h"

PairedFileWriter::PairedFileWriter(QString firstPath, QString secondPath,
                                   std::chrono::milliseconds wait)
    : m_first(std::move(firstPath)), m_second(std::move(secondPath)), m_wait(wait)
{
}

void PairedFileWriter::discardTemps()
{
    SafeFile::remove(SafeFile::tempPathOf(m_first));
    SafeFile::remove(SafeFile::tempPathOf(m_second));
}

std::optional<FileError> PairedFileWriter::rollBack()
{
    const QString kept = keptPathOf(m_second);
    if (SafeFile::exists(kept)) {
        if (auto failure = SafeFile::rename(kept, m_second))
            return failure;
        // Renaming a hard link onto its own file leaves both names.
        if (auto failure = SafeFile::remove(kept))
            return failure;
    } else if (auto failure = SafeFile::remove(m_second)) {
        // The old pair had no second file.
        return failure;
    }
    // The temps go only after the second file is restored. The marker is removed last, after a
    // folder sync, so the save stops counting as in progress only once the restored pair is on
    // disk.
    discardTemps();
    if (auto failure = SafeFile::syncFolderOf(m_second))
        return failure;
    if (auto failure = SafeFile::remove(markerPathOf(m_first)))
        return failure;
    return SafeFile::syncFolderOf(m_first);
}

std::optional<FileError> PairedFileWriter::recover()
{
    // The lock lasts for the whole settle and is released when this PairLock is destroyed on
    // return.
    const PairLock lock(m_first, m_wait);
    if (lock.error())
        return lock.error();
    return recover(lock);
}

bool PairedFileWriter::replacing() const
{
    return SafeFile::exists(markerPathOf(m_first));
}

std::optional<FileError> PairedFileWriter::recover(const PairLock &held)
{
    // A lock that was not taken yields its own error, or Busy when it has none.
    if (!held.held())
        return held.error().value_or(FileError{m_first, FileError::Kind::Busy, 0});
    const bool replaced = replacing();
    // Leftovers of a save that was stopped before it replaced anything are
    // harmless to a reader that may not remove them.
    if (!SafeFile::canChangeFolderOf(m_first)) {
        if (!replaced)
            return std::nullopt;
        qCWarning(lcSupport) << "an interrupted save of" << m_first
                             << "is left for a program that may change its folder";
        return FileError{m_first, FileError::Kind::InterruptedSave, 0};
    }
    // Removal failures are ignored here: a leftover that stays does not change the old pair.
    if (!replaced) {
        discardTemps();
        SafeFile::remove(keptPathOf(m_second));
        return std::nullopt;
    }
    // write renames the first temp last, so if it is still present, the first file was never
    // replaced.
    if (SafeFile::exists(SafeFile::tempPathOf(m_first))) {
        if (auto failure = rollBack())
            return failure;
        qCWarning(lcSupport) << "an interrupted save of" << m_first << "was undone";
        return std::nullopt;
    }
    // The marker goes before the kept file, so a stop between the two leaves only the kept file,
    // which the no-marker branch removes next time.
    discardTemps();
    if (auto failure = SafeFile::remove(markerPathOf(m_first)))
        return failure;
    if (auto failure = SafeFile::remove(keptPathOf(m_second)))
        return failure;
    if (auto failure = SafeFile::syncFolderOf(m_first))
        return failure;
    qCWarning(lcSupport) << "an interrupted save of" << m_first << "was completed";
    return std::nullopt;
}

std::optional<FileError> PairedFileWriter::write(const QByteArray &first, const QByteArray &second)
{
    const PairLock lock(m_first, m_wait);
    if (lock.error())
        return lock.error();
    // An earlier interrupted save is settled under this same lock before anything new is written;
    // if settling fails, this save stops.
    if (auto failure = recover(lock))
        return failure;
    const bool firstExists = SafeFile::exists(m_first);
    const bool secondExists = SafeFile::exists(m_second);
    const QString firstTemp = SafeFile::tempPathOf(m_first);
    const QString secondTemp = SafeFile::tempPathOf(m_second);
    const QString marker = markerPathOf(m_first);
    const QString kept = keptPathOf(m_second);

    // Until the marker exists, a failure only has to remove what was added.
    const auto abandon = [&](const FileError &failure) {
        discardTemps();
        SafeFile::remove(kept);
        SafeFile::remove(marker);
        return failure;
    };
    // Each temp takes the mode of the existing file; -1 is passed when there is no file to copy
    // the mode from.
    if (auto failure = SafeFile::writeFlushed(secondTemp, second,
                                              secondExists ? SafeFile::modeOf(m_second) : -1))
        return abandon(*failure);
    if (auto failure =
            SafeFile::writeFlushed(firstTemp, first, firstExists ? SafeFile::modeOf(m_first) : -1))
        return abandon(*failure);
    // The kept copy must exist before the marker, because rollBack restores the second file from
    // it; with no old second file, rollBack removes the new one instead.
    if (secondExists) {
        if (auto failure = SafeFile::keepAs(m_second, kept))
            return abandon(*failure);
    }
    if (auto failure = SafeFile::syncFolderOf(m_second))
        return abandon(*failure);
    // The marker is created only after both temps and the kept copy are written, so recover never
    // finds a marker with an incomplete new pair.
    if (auto failure = SafeFile::writeFlushed(marker, {}))
        return abandon(*failure);
    if (auto failure = SafeFile::syncFolderOf(m_first))
        return abandon(*failure);

    // Replacing: a failure from here on restores the old pair.
    const auto undo = [&](const FileError &failure) {
        if (const auto stuck = rollBack())
            qCWarning(lcSupport) << "cannot undo the save:" << stuck->text();
        return failure;
    };
    // The second file is replaced first: while the first temp remains, recover treats the save as
    // unfinished and rolls it back.
    if (auto failure = SafeFile::rename(secondTemp, m_second))
        return undo(*failure);
    if (auto failure = SafeFile::syncFolderOf(m_second))
        return undo(*failure);
    if (auto failure = SafeFile::rename(firstTemp, m_first))
        return undo(*failure);
    if (auto failure = SafeFile::syncFolderOf(m_first))
        return *failure; // both new files are in place; the marker completes it later

    // The new pair is complete; what is left is tidying up.
    if (auto failure = SafeFile::remove(marker))
        qCWarning(lcSupport) << "save complete, marker left:" << failure->text();
    SafeFile::remove(kept);
    SafeFile::syncFolderOf(m_first);
    return std::nullopt;
}
