#include "core/safety/backupstore.h"

#include "core/data/datafiles.h"
#include "core/data/radiogroups.h"
#include "core/data/radiosettings.h"
#include "core/support/logging.h"
#include "core/support/numbertext.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/safefile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString kStampFormat = u"yyyyMMdd-HHmmss"_s;

// "<stamp>-<kind>[-n].dat"
const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(
        u"^(\\d{8}-\\d{6})-(read|write|verify)(?:-(\\d{1,4}))?\\.dat$"_s);
    return pattern;
}

std::optional<BackupStore::Kind> kindOf(const QString &name)
{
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
    return datPath.left(datPath.size() - 3) + u"bin"_s;
}

} // namespace

BackupStore::BackupStore(QString folder, int keep) : m_folder(std::move(folder)), m_keep(keep) {}

BackupStore BackupStore::forSetting(const QString &backupCount)
{
    return BackupStore(defaultFolder(), NumberText::toInt16(backupCount).value_or(kDefaultKeep));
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

BackupStore::Saved BackupStore::save(Kind kind, const QByteArray &image, const QByteArray &settings,
                                     const QByteArray &channels, const QDateTime &when) const
{
    Saved saved;
    if (!QDir().mkpath(m_folder)) {
        saved.error = FileError{m_folder, FileError::Kind::System, EACCES};
        return saved;
    }
    const QDir folder(m_folder);
    const QString stem = when.toString(kStampFormat) + u'-' + kindName(kind);
    QString dat = folder.filePath(stem + u".dat"_s);
    // Two transfers within one second get numbered names.
    for (int n = 2; SafeFile::exists(dat) && n < 10000; ++n)
        dat = folder.filePath(stem + u'-' + QString::number(n) + u".dat"_s);
    if (const auto failure = SafeFile::write(imagePathOf(dat), image)) {
        saved.error = failure;
        return saved;
    }
    if (const auto failure =
            PairedFileWriter(dat, DataFiles::companionPathOf(dat)).write(settings, channels)) {
        SafeFile::remove(imagePathOf(dat));
        saved.error = failure;
        return saved;
    }
    saved.datPath = dat;
    rotate(kind);
    return saved;
}

void BackupStore::rotate(Kind kind) const
{
    std::vector<Entry> ofKind;
    for (Entry &entry : list()) {
        if (entry.kind == kind)
            ofKind.push_back(std::move(entry));
    }
    for (size_t i = size_t(std::max(m_keep, 1)); i < ofKind.size(); ++i) {
        const QString &dat = ofKind[i].datPath;
        SafeFile::remove(imagePathOf(dat));
        SafeFile::remove(DataFiles::companionPathOf(dat));
        SafeFile::remove(dat);
    }
}

std::vector<BackupStore::Entry> BackupStore::list() const
{
    std::vector<Entry> entries;
    const QDir folder(m_folder);
    const QStringList names = folder.entryList({u"*.dat"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const auto match = namePattern().match(name);
        if (!match.hasMatch())
            continue;
        Entry entry;
        entry.datPath = folder.filePath(name);
        entry.when = QDateTime::fromString(match.captured(1), kStampFormat);
        entry.kind = *kindOf(match.captured(2));
        entry.sequence = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
        if (SafeFile::exists(imagePathOf(entry.datPath)))
            entry.imagePath = imagePathOf(entry.datPath);
        const SafeFile::ReadResult file = SafeFile::read(entry.datPath, RadioSettings::kFileSize);
        if (file.bytes.size() == RadioSettings::kFileSize) {
            const RadioSettings settings = RadioSettings::fromBytes(file.bytes);
            entry.band = settings.Band == 0 ? 0 : 1;
            for (int b = 0; b < Model::kBands; ++b) {
                for (int g = 1; g <= RadioGroups::groupsOf(b); ++g)
                    entry.channelsInUse += std::clamp<int>(settings.ChannelCount(b, g), 0,
                                                           RadioGroups::channelsOf(b, g));
            }
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.when != b.when)
            return a.when > b.when;
        return a.sequence != b.sequence ? a.sequence > b.sequence : a.datPath > b.datPath;
    });
    return entries;
}
