/*
 * Keeps timestamped backup sets in one folder: an image file ending ".bin" and a ".dat" settings
 * file with its companion, written under a name reserved by an exclusive claim file. save writes a
 * set and then trims older sets of the same kind to the keep count; list parses the file names,
 * hides sets whose claim file is present, reads each ".dat" for its band and channel count, and
 * sorts them newest first. The claim file is removed only after all files of a set are written,
 * and only then do list and rotate see the set.
 */
#include "core/safety/backupstore.h"

#include "core/data/datafiles.h"
#include "core/data/radiogroups.h"
#include "core/data/radiosettings.h"
#include "core/support/folder.h"
#include "core/support/logging.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// Stamps have one-second resolution, which is why names carry a sequence number for sets made
// within the same second.
const QString kStampFormat = u"yyyyMMdd-HHmmss"_s;
// Beside a set's name while the set is being written.
const QString kClaimSuffix = u".claim~"_s;

// "<stamp>-<kind>[-n].dat"
const QRegularExpression &namePattern()
{
    // Captures the stamp, the kind, an optional tag of up to 32 characters starting with a letter,
    // and an optional sequence of up to 4 digits; these limits match portTag and the claim loop.
    static const QRegularExpression pattern(
        u"^(\\d{8}-\\d{6})-(read|write|verify)(?:-([A-Za-z][A-Za-z0-9]{0,31}))?(?:-(\\d{1,4}))?\\.dat$"_s);
    return pattern;
}

std::optional<BackupStore::Kind> kindOf(const QString &name)
{
    // The name pattern admits only these three kinds, so list can read the result without a check.
    if (name == u"read"_s)
        return BackupStore::Kind::Read;
    if (name == u"write"_s)
        return BackupStore::Kind::Write;
    if (name == u"verify"_s)
        return BackupStore::Kind::Verify;
    return std::nullopt;
}

QString imagePathOf(const QString &datPath)
{
    // Replaces the last three characters, so it relies on a path ending in "dat".
    return datPath.left(datPath.size() - 3) + u"bin"_s;
}

} // namespace

BackupStore::BackupStore(QString folder, int keep) : m_folder(std::move(folder)), m_keep(keep) {}

BackupStore BackupStore::forSetting(std::optional<int> backupCount)
{
    // Below 1 keeps every set.
    return BackupStore(defaultFolder(), backupCount.value_or(kDefaultKeep));
}

QString BackupStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/QJ6150/backups"_s;
}

QString BackupStore::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Read:
        return u"read"_s;
    case Kind::Write:
        return u"write"_s;
    case Kind::Verify:
        return u"verify"_s;
    }
    return {};
}

QString BackupStore::portTag(const QString &port)
{
    // "/dev/ttyUSB0" gives "devttyUSB0"; a name must start with a letter.
    QString tag;
    // Only ASCII letters and digits are kept, so the tag always fits the pattern's character
    // class.
    for (const QChar c : port) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            tag += c;
    }
    // A tag starting with a digit would read as a sequence number, so "3" becomes "p3".
    if (!tag.isEmpty() && !tag.front().isLetter())
        tag.prepend(u'p');
    // Truncating to 32 keeps even a tag with a prefixed "p" within the pattern's limit.
    return tag.left(32);
}

BackupStore::Claim BackupStore::claimName(const QString &stem) const
{
    const QDir folder(m_folder);
    // Another program may claim the same second: the claim file is created
    // exclusively, and a set finished meanwhile keeps its name.
    for (int n = 1; n < 10000; ++n) {
        // Try 1 uses the bare stem and later tries add "-2", "-3" and so on, up to 9999, the
        // pattern's four digits.
        const QString name = n == 1 ? stem : stem + u'-' + QString::number(n);
        const QString dat = folder.filePath(name + u".dat"_s);
        const QString claim = folder.filePath(name + kClaimSuffix);
        // Skips a name whose ".dat" or ".bin" already exists.
        if (SafeFile::exists(dat) || SafeFile::exists(imagePathOf(dat)))
            continue;
        if (const auto failure = SafeFile::create(claim)) {
            // EEXIST means another save holds this claim, so the next name is tried; any other
            // failure is returned.
            if (failure->errnoValue == EEXIST)
                continue;
            return {{}, {}, failure};
        }
        // Checked again after claiming, since a set may have been finished under this name before
        // the claim was made.
        if (SafeFile::exists(dat) || SafeFile::exists(imagePathOf(dat))) {
            SafeFile::remove(claim);
            continue;
        }
        return {dat, claim, std::nullopt};
    }
    // Every name up to 9999 was taken; this is reported as EEXIST on the bare stem.
    return {{}, {}, FileError{folder.filePath(stem + u".dat"_s), FileError::Kind::System, EEXIST}};
}

BackupStore::Saved BackupStore::save(Kind kind, const QByteArray &image, const QByteArray &settings,
                                     const QByteArray &channels, const QDateTime &when,
                                     const QString &port) const
{
    Saved saved = write(kind, image, settings, channels, when, port);
    // Older sets are trimmed only once the new set is complete, so a failed save never costs an
    // old one.
    if (!saved.error)
        rotate(kind, saved.datPath, when);
    return saved;
}

BackupStore::Saved BackupStore::write(Kind kind, const QByteArray &image,
                                      const QByteArray &settings, const QByteArray &channels,
                                      const QDateTime &when, const QString &port) const
{
    Saved saved;
    if (auto failure = Folder::makeWritable(m_folder)) {
        saved.error = failure;
        return saved;
    }
    const QString tag = portTag(port);
    // A write on port "COM3" gives the stem "<stamp>-write-COM3"; with an empty tag the port part
    // is left out.
    const Claim claim = claimName(when.toString(kStampFormat) + u'-' + kindName(kind) +
                                  (tag.isEmpty() ? QString() : u'-' + tag));
    if (claim.error) {
        saved.error = claim.error;
        return saved;
    }
    const QString &dat = claim.datPath;
    // The name is ours alone, so a failure removes what this save wrote and
    // nothing of anyone else's.
    const auto abandon = [&](const FileError &failure) {
        SafeFile::remove(imagePathOf(dat));
        SafeFile::remove(DataFiles::companionPathOf(dat));
        SafeFile::remove(dat);
        SafeFile::remove(claim.claimPath);
        saved.error = failure;
        return saved;
    };
    // The image goes first and the paired files after; whichever step fails, abandon removes every
    // file this save may have written, including the claim.
    if (const auto failure = SafeFile::write(imagePathOf(dat), image))
        return abandon(*failure);
    if (const auto failure =
            PairedFileWriter(dat, DataFiles::companionPathOf(dat)).write(settings, channels))
        return abandon(*failure);
    // Removing the claim is the last step; from here on list and rotate see the set.
    SafeFile::remove(claim.claimPath);
    saved.datPath = dat;
    return saved;
}

void BackupStore::rotate(Kind kind, const QString &justWritten, const QDateTime &now) const
{
    if (m_keep < 1)
        return; // keep all
    // Newest first; the set just written counts first, and sets dated after
    // it (a clock that was once ahead, sets from another machine) are kept
    // rather than taken for the newest.
    int kept = 1;
    // list() is sorted newest first, so with a keep of 3 the set just written and the two newest
    // other sets of this kind stay, and every older one is removed; other kinds are never touched.
    for (const Entry &entry : list()) {
        if (entry.kind != kind || entry.datPath == justWritten || entry.when > now)
            continue;
        if (kept < m_keep) {
            ++kept;
            continue;
        }
        // The image and companion are removed before the ".dat", so the set's listed file goes
        // last.
        SafeFile::remove(imagePathOf(entry.datPath));
        SafeFile::remove(DataFiles::companionPathOf(entry.datPath));
        SafeFile::remove(entry.datPath);
    }
}

std::optional<FileError> BackupStore::readError() const
{
    // Only a folder that is not there is no fault: one behind a folder we may
    // not search, or below a file, is one.
    bool missing = false;
    if (const auto error = Folder::lookError(m_folder, &missing))
        return error;
    if (missing)
        return std::nullopt; // no backup made yet
    // The path exists but is not a folder, which is reported as ENOTDIR.
    if (!QFileInfo(m_folder).isDir())
        return FileError{m_folder, FileError::Kind::System, ENOTDIR};
    return Folder::listError(m_folder);
}

std::vector<BackupStore::Entry> BackupStore::list() const
{
    std::vector<Entry> entries;
    const QDir folder(m_folder);
    // Only ".dat" names that match the pattern become entries; the name order here is replaced by
    // the sort below.
    const QStringList names = folder.entryList({u"*.dat"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const auto match = namePattern().match(name);
        if (!match.hasMatch())
            continue;
        // A set still being written (or left by a killed save) is not listed.
        if (SafeFile::exists(folder.filePath(name.chopped(4) + kClaimSuffix)))
            continue;
        Entry entry;
        entry.datPath = folder.filePath(name);
        entry.when = QDateTime::fromString(match.captured(1), kStampFormat);
        entry.kind = *kindOf(match.captured(2));
        entry.port = match.captured(3);
        // A name without a sequence is the first set of its second.
        entry.sequence = match.captured(4).isEmpty() ? 1 : match.captured(4).toInt();
        // imagePath is set only when the ".bin" file is there.
        if (SafeFile::exists(imagePathOf(entry.datPath)))
            entry.imagePath = imagePathOf(entry.datPath);
        const SafeFile::ReadResult file = SafeFile::read(entry.datPath, RadioSettings::kFileSize);
        // band and channelsInUse are filled only from a file of exactly the settings size; a
        // shorter or longer file keeps Entry's defaults for them.
        if (file.bytes.size() == RadioSettings::kFileSize) {
            const RadioSettings settings = RadioSettings::fromBytes(file.bytes);
            // Any nonzero Band counts as band 1.
            entry.band = settings.Band == 0 ? 0 : 1;
            for (int b = 0; b < Model::kBands; ++b) {
                // Each group's stored count is clamped to what that group can hold, so a bad count
                // cannot inflate the total.
                for (int g = 1; g <= RadioGroups::groupsOf(b); ++g)
                    entry.channelsInUse += std::clamp<int>(settings.ChannelCount(b, g), 0,
                                                           RadioGroups::channelsOf(b, g));
            }
        }
        entries.push_back(std::move(entry));
    }
    // Newest stamp first; within one second, higher sequence first, then path in descending order,
    // so the order is stable even for equal stamps and sequences.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.when != b.when)
            return a.when > b.when;
        return a.sequence != b.sequence ? a.sequence > b.sequence : a.datPath > b.datPath;
    });
    return entries;
}
