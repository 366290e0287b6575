/*
 * Reads and writes the settings file and its channel file, and moves data between the document's
 * edited configuration and its file image. An open runs readWholePair: readSettingsFile checks the
 * name, finishes or undoes an interrupted save under the pair's lock, then checks version, size
 * and ranges; readChannels and channelFileProblem follow, and the whole read repeats while an
 * unlocked pair keeps being replaced. The result becomes the file image, Apply turns it into the
 * edited data and the history restarts. A save runs Snapshot and then writePair, and both end by
 * taking the disk stamps; every channel reader and writer walks band 0 then 1, groups from 1,
 * positions 1..count, kFileSize bytes each.
 */
#include "core/data/datafiles.h"

#include "core/data/configurationdocument.h"
#include "core/data/configurationjson.h"
#include "core/data/datacontext.h"
#include "core/i18n/messagetable.h"
#include "core/support/logging.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/pairlock.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

#include <QThread>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An open shows a CB work group of 0 as group 1.
void takeOpenedWorkGroup(RadioSettings &settings)
{
    // Only the work group at index 0 is changed; any other value, and every other index, stays as
    // read.
    if (settings.OptionFeatures.WorkGroup(0) == 0)
        settings.OptionFeatures.WorkGroup(0) = 1;
}

// The file image the unsaved check compares: the settings record and the
// channel file as a save lays them out, so that every field of the record
// counts without a list of fields to keep up. What is no edit of the user's
// is made alike in every image first:
// - the data version, which a save always writes as this release's;
// - the view state: the band shown and each band's current group and each
//   group's current channel are kept in the file, but moving about the
//   channel window changes nothing the user has to save;
// - a CB work group of 0, which an open turns into group 1;
// - what a weather channel not in use holds besides that: nothing shows it,
//   and taking the channel into use again sets it afresh;
// - the order of a group's channels: the radio and every view place a
//   channel by its number, and clearing a channel and typing it again moves
//   it to the end of its group.
QByteArray comparedImage(const Configuration &config)
{
    // A copy, so the configuration itself is never changed by a comparison.
    RadioSettings settings = config.settings;
    // Cleared to its default value in both images, so a data version differing only because a save
    // rewrote it compares equal.
    settings.DataVersion = {};
    settings.Band = 0;
    settings.CurrentGroup = {};
    settings.CurrentChannel = {};
    takeOpenedWorkGroup(settings);
    // Any InUse value other than 1 counts as not in use here; such a channel keeps only its InUse
    // value, and every other field takes its default.
    for (WeatherChannel &weather : settings.WeatherChannels) {
        if (weather.InUse != 1)
            weather = WeatherChannel{weather.InUse};
    }
    QByteArray image = settings.toBytes();

    // One buffer reused for each group, cleared before its channels are gathered.
    std::vector<ChannelEntry> group;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= ConfigurationDocument::kGroupCount; ++g) {
            group.clear();
            // Only positions 1..count of each group are compared, so values lying past a group's
            // count never make the data look unsaved.
            const int count = config.channelCount(b, g);
            for (int p = 1; p <= count; ++p)
                group.push_back(config.channels.at(b, p, g));
            // Sorted by Number, and stable, so entries with equal numbers keep their stored order;
            // a group stored as numbers 5, 2, 9 compares as 2, 5, 9, matching a group stored as 2,
            // 9, 5.
            std::stable_sort(
                group.begin(), group.end(),
                [](const ChannelEntry &x, const ChannelEntry &y) { return x.Number < y.Number; });
            for (const ChannelEntry &entry : group) {
                // Each entry is appended at the image's end, after the settings bytes and every
                // earlier group.
                const qsizetype at = image.size();
                image.resize(at + ChannelEntry::kFileSize);
                entry.store(image, at);
            }
        }
    }
    return image;
}

// Shown after an open that worked but whose readChannels said false.
const UiText kChannelFileIncomplete =
    QJ_TR("DataFiles",
          "The channel file is missing or shorter than its settings file needs. The channels it "
          "lacks kept their previous values.");

// %1 the data file.
const UiText kChannelFileNotWhole = QJ_TR("DataFiles", "%1: its channel file is not whole");
// %1 the data file; used by pairText when the bytes past the channels exceed
// ConfigurationJson::kMaxTailBytes.
const UiText kTailTooLong =
    QJ_TR("DataFiles", "%1: its channel file holds more past its channels than a text keeps");

const UiText kNotDataFileName = QJ_TR("DataFiles", "the name must end in .dat");
// %1 the file's size, %2 the size of every settings file.
const UiText kWrongSize =
    QJ_TR("DataFiles", "Not a data file: it holds %1 bytes, a data file holds %2 bytes.");

} // namespace

bool DataFiles::isDataFileName(const QString &path)
{
    // "a.DAT" passes; ".dat" alone fails the size test (4 characters) and "dir/.dat" fails the
    // last test, since neither has a name before the ending.
    return path.endsWith(u".dat"_s, Qt::CaseInsensitive) && path.size() > 4 &&
           !path.endsWith(u"/.dat"_s);
}

QString DataFiles::companionPathOf(const QString &datPath)
{
    // The last three characters are dropped whatever they are: "radio.dat" gives "radio.fre",
    // "RADIO.DAT" gives "RADIO.fre"; the max keeps a path shorter than three characters from a
    // negative count, so "ab" gives "fre".
    return datPath.left(std::max<qsizetype>(0, datPath.size() - 3)) + u"fre"_s;
}

// The readers index channels by these counts, so a record failing here is refused before any
// channel is read.
bool DataFiles::isLoadable(const RadioSettings &settings)
{
    if (!Model::isBand(settings.Band))
        return false;
    for (int i = 0; i < BandGroupWords::kCount; ++i) {
        if (!Model::isChannelCount(settings.ChannelCount.atIndex(i)))
            return false;
    }
    return true;
}

QByteArray DataFiles::channelFileBytes(const Configuration &config, int groupCount)
{
    // No header and no padding: the size is exactly the sum of the counts times kFileSize, the
    // same sum channelBytesNeeded gives.
    QByteArray bytes;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= groupCount; ++g) {
            const int count = config.channelCount(b, g);
            for (int p = 1; p <= count; ++p) {
                const qsizetype at = bytes.size();
                bytes.resize(at + ChannelEntry::kFileSize);
                config.channels.at(b, p, g).store(bytes, at);
            }
        }
    }
    return bytes;
}

QByteArray DataFiles::settingsFileBytes(const Configuration &config, const QString &modelName)
{
    // A copy: BandFlag follows the record's own Band, 0 for band 0 and 1 for any other, whereas
    // Snapshot takes it from the session's band text.
    RadioSettings s = config.settings;
    s.FileIdentity.ModelText.set(FileIdentityRecord::modelField(modelName));
    s.FileIdentity.ModelCode = FileIdentityRecord::kModelCode;
    s.FileIdentity.BandFlag = qint16(s.Band == 0 ? 0 : 1);
    s.FileIdentity.ModelText2.set(FileIdentityRecord::modelField(modelName));
    s.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    return s.toBytes();
}

void DataFiles::copyChannels(const Configuration &from, Configuration &to) const
{
    // Only positions 1..count of the source's counts are copied; the target's other positions and
    // its counts stay as they were, since counts travel with the settings record.
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= ConfigurationDocument::kGroupCount; ++g) {
            const int count = from.channelCount(b, g);
            for (int p = 1; p <= count; ++p)
                to.channels.at(b, p, g) = from.channels.at(b, p, g);
        }
    }
}

void DataFiles::Snapshot()
{
    // The identification fields are the file's, not an edit: they change
    // without an undo step.
    RadioSettings &w = m_doc.unrecorded().settings;
    w.FileIdentity.ModelText.set(FileIdentityRecord::modelField(m_context.profile.modelName));
    w.FileIdentity.ModelCode = FileIdentityRecord::kModelCode;
    // Here the flag comes from the session profile's band text, not from the record's Band field.
    w.FileIdentity.BandFlag = qint16(FrequencyPlan::bandFlagOf(m_context.profile.bandText));
    w.FileIdentity.ModelText2.set(FileIdentityRecord::modelField(m_context.profile.modelName));
    w.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    // The whole refreshed record replaces the image's settings before the channels are copied, so
    // the image's counts and channels agree.
    m_doc.fileImage().settings = w;
    copyChannels(m_doc.data(), m_doc.fileImage());
}

Configuration DataFiles::Apply()
{
    // A copy: the document is not changed here; OpenDataFile hands the result to a new history.
    Configuration working = m_doc.data();
    applyFileImage(working);
    return working;
}

void DataFiles::applyFileImage(Configuration &working)
{
    RadioSettings &w = working.settings;
    // The whole settings record is replaced, view fields included, then the current groups are
    // reset so each band shows from group 1.
    w = m_doc.fileImage().settings;
    w.CurrentGroup = {1, 1};
    takeOpenedWorkGroup(w);
    const QString model = w.FileIdentity.modelName();
    // A file with an empty model text falls back to the fixed default name.
    m_context.profile.modelName = model.isEmpty() ? u"QJ615"_s : model;
    m_context.profile.setBandFromNumber(w.Band);
    // Copied last, over the counts of the file image, which the working settings now hold too.
    copyChannels(m_doc.fileImage(), working);
}

bool DataFiles::ReadChannelFile(const QString &datPath)
{
    // Uses the file image's own counts, so they must be set before this call.
    return readChannels(m_doc.fileImage(), datPath, ConfigurationDocument::kGroupCount);
}

namespace {

// Bytes of the channel file that the counts of `config` need.
qint64 channelBytesNeeded(const Configuration &config, int groupCount)
{
    // Example: counts of 3 and 2 in two groups and none elsewhere give 5 × kFileSize bytes.
    qint64 needed = 0;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= groupCount; ++g)
            needed += config.channelCount(b, g);
    }
    return needed * ChannelEntry::kFileSize;
}

} // namespace

bool DataFiles::readChannels(Configuration &config, const QString &datPath, int groupCount)
{
    const qint64 needed = channelBytesNeeded(config, groupCount);
    // Only what the counts need is read, however large the file is.
    const SafeFile::ReadResult file = SafeFile::read(companionPathOf(datPath), needed);
    // A missing or unreadable file is only logged; it counts as complete only when no channel is
    // needed.
    if (!file.ok()) {
        qCInfo(lcData) << "no channel file:" << file.error->text();
        return needed == 0;
    }
    const QByteArray &bytes = file.bytes;
    qsizetype at = 0;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= groupCount; ++g) {
            const int count = config.channelCount(b, g);
            for (int p = 1; p <= count; ++p) {
                // The first position without a whole entry stops the read: earlier positions are
                // already loaded, later ones keep their previous values.
                if (at + ChannelEntry::kFileSize > bytes.size()) {
                    qCInfo(lcData) << "channel file ends early:" << companionPathOf(datPath);
                    return false;
                }
                config.channels.at(b, p, g) = ChannelEntry::load(bytes, at);
                at += ChannelEntry::kFileSize;
            }
        }
    }
    return true;
}

QString DataFiles::channelFileProblem(const Configuration &config, const QString &datPath,
                                      int groupCount)
{
    const QString path = companionPathOf(datPath);
    // A save always writes the channel file, even an empty one: a pair without
    // it is not whole, whatever the counts.
    const SafeFile::ReadResult file = SafeFile::read(path, 0);
    // The error text names why the file is missing or not a regular file.
    if (!file.ok())
        return file.error->text();
    const qint64 needed = channelBytesNeeded(config, groupCount);
    // file.size is the file's whole size, not what was read; a longer file is no problem, its
    // extra bytes are a tail.
    if (file.size < needed) {
        return u"%1: %2 bytes, the channels its settings file counts need %3"_s.arg(path)
            .arg(file.size)
            .arg(needed);
    }
    return {};
}

DataFiles::SettingsFile DataFiles::readSettingsFile(const QString &datPath, Language language,
                                                    const VersionManager *releases)
{
    SettingsFile result;
    // Each refusal returns a copy of the result as it stands, with error and detail set.
    const auto refuse = [&](const QString &text, const QString &detail) {
        result.error = text;
        result.detail = detail;
        return result;
    };
    const auto fileError = [&](const QString &detail) {
        return refuse(MessageTable::text(Message::FileError, language), detail);
    };
    if (!isDataFileName(datPath))
        return fileError(datPath + u": "_s + kNotDataFileName.text(language));

    // A save of this pair that was interrupted is finished or undone first.
    const SafeFile::Output dat = SafeFile::resolveOutput(datPath);
    if (dat.error)
        return fileError(dat.error->text());
    // Recovery and the lock are tried only for an existing settings file whose companion path
    // resolves.
    if (dat.exists) {
        const SafeFile::Output fre = SafeFile::resolveOutput(companionPathOf(datPath));
        if (!fre.error) {
            // Shared, so a held lock can move into the result and be kept until readWholePair has
            // read the channels too.
            auto lock = std::make_shared<const PairLock>(dat.path);
            // Busy means the pair is in use elsewhere and is refused at once; any other lock error
            // falls back to reading without the lock.
            if (lock->error() && lock->error()->kind == FileError::Kind::Busy)
                return fileError(lock->error()->text());
            PairedFileWriter pair(dat.path, fre.path);
            if (lock->held()) {
                result.lock = std::move(lock);
                if (const auto failure = pair.recover(*result.lock))
                    return fileError(failure->text());
            } else {
                // The lock cannot be taken (a folder read-only to us without a
                // lock file, one we may not read): the pair is read as it is,
                // and read again if a save replaced it meanwhile. The stamps
                // come first, then the marker of a save (see readWholePair).
                qCInfo(lcData) << "reading without the pair's lock:" << lock->error()->text();
                // The stamps are taken before any byte is read, so readWholePair can tell if a
                // file was replaced during the reading.
                result.unlocked =
                    SettingsFile::Unlocked{dat.path, fre.path, SafeFile::stampOf(dat.path),
                                           SafeFile::stampOf(fre.path), false};
                // saveSeen lets readWholePair wait and try again instead of reporting the
                // interrupted save at once.
                if (pair.replacing()) {
                    result.unlocked->saveSeen = true;
                    return fileError(
                        FileError{dat.path, FileError::Kind::InterruptedSave, 0}.text());
                }
            }
        }
    }

    // At most kFileSize bytes are read; file.size still gives the file's whole size.
    const SafeFile::ReadResult file = SafeFile::read(datPath, RadioSettings::kFileSize);
    if (!file.ok())
        return fileError(file.error->text());
    const QString version = FixedText<4>(file.bytes.left(4)).text();
    // The version is checked before the size, so a file carrying another release's version gets
    // the release question whatever its size.
    if (!VersionManager::isVersionText(version))
        return refuse(VersionManager::unknownDataVersionText(language), datPath);
    // With no releases given (readPair), any valid version text is read as this release's.
    if (releases && !releases->Compatible(VersionManager::softwareVersion(), version)) {
        result.otherRelease = version;
        return result;
    }
    if (file.size != RadioSettings::kFileSize)
        return refuse(kWrongSize.text(language).arg(file.size).arg(RadioSettings::kFileSize),
                      datPath + u": "_s + QString::number(file.size) + u" bytes"_s);
    // file.size passed but fewer bytes arrived, so the file shrank between being measured and
    // being read.
    if (file.bytes.size() != RadioSettings::kFileSize)
        return fileError(datPath + u": the file changed while it was read"_s);
    result.settings = RadioSettings::fromBytes(file.bytes);
    if (!isLoadable(result.settings)) {
        qCWarning(lcData) << "settings out of range in" << datPath;
        return fileError(datPath + u": band or channel counts out of range"_s);
    }
    return result;
}

DataFiles::WholePair DataFiles::readWholePair(const QString &datPath, Language language,
                                              const VersionManager *releases,
                                              const Configuration &base, int groupCount)
{
    constexpr std::chrono::milliseconds kPause{10};
    // Retries stop after PairLock::kDefaultWait from the first attempt.
    const auto deadline = std::chrono::steady_clock::now() + PairLock::kDefaultWait;
    for (;;) {
        WholePair read;
        read.file = readSettingsFile(datPath, language, releases);
        const auto &unlocked = read.file.unlocked;
        // Taken after the reading, so an attempt that ran past the deadline is the last one.
        const bool timeLeft = std::chrono::steady_clock::now() < deadline;
        if (!read.file.error.isEmpty() || !read.file.otherRelease.isEmpty()) {
            // A save seen replacing the pair may still be running elsewhere.
            if (!(unlocked && unlocked->saveSeen && timeLeft))
                return read;
        } else {
            // Starting from base, positions the channel file does not cover keep base's values.
            read.config = base;
            read.config.settings = read.file.settings;
            read.channelsComplete = readChannels(read.config, datPath, groupCount);
            read.channelProblem = channelFileProblem(read.config, datPath, groupCount);
            // A locked read returns at once; an unlocked one only when both stamps match those
            // taken before the reading.
            if (!unlocked || (SafeFile::stampOf(unlocked->datPath) == unlocked->dat &&
                              SafeFile::stampOf(unlocked->frePath) == unlocked->fre))
                return read;
            qCInfo(lcData) << "the pair was replaced while it was read:" << datPath;
            // Still replaced when the time is up: reported as busy, though the channels were read.
            if (!timeLeft) {
                read.file.error = MessageTable::text(Message::FileError, language);
                read.file.detail = FileError{datPath, FileError::Kind::Busy, 0}.text();
                return read;
            }
        }
        // A 10 ms pause before the next attempt.
        QThread::msleep(kPause.count());
    }
}

bool DataFiles::OpenDataFile(const QString &path, PromptService &prompts)
{
    const Language language = m_context.settings.language;
    VersionManager &versions = m_context.versions;
    // The file image is the base, so channels missing from the file keep the values the image
    // held.
    WholePair read = readWholePair(path, language, &versions, m_doc.fileImage(),
                                   ConfigurationDocument::kGroupCount);
    SettingsFile &file = read.file;
    if (!file.otherRelease.isEmpty() || !file.error.isEmpty())
        file.lock.reset(); // no other program waits while the user reads a message
    if (!file.otherRelease.isEmpty()) {
        const QString question =
            versions.VersionQuestion(VersionManager::softwareVersion(), file.otherRelease,
                                     VersionManager::OtherKind::DataFile, language);
        // Either answer ends the open with false; only Yes starts the other release.
        if (prompts.ask({question, PromptButtons::YesNo, PromptIcon::None, {}}) ==
            PromptAnswer::Yes)
            versions.StartRelease(file.otherRelease, m_context.settings.folders.base,
                                  m_context.settings.folders.executableName, prompts, language);
        return false;
    }
    if (!file.error.isEmpty()) {
        prompts.ask({file.error, PromptButtons::Ok, PromptIcon::None, file.detail});
        return false;
    }

    // The open takes the data version of this release, as takeOpened does.
    read.config.settings.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    // The image is set before Apply, which reads it; setFile and reset then install the result as
    // the document with a fresh history.
    m_doc.fileImage() = read.config;
    const bool channelsComplete = read.channelsComplete;
    // An opened file starts a new history.
    const Configuration opened = Apply();
    m_doc.setFile(path, false);
    m_doc.reset(opened);
    // The stamps are taken while the lock is still held, so pairChangedOnDisk later compares
    // against the pair exactly as it was read.
    takeDiskStamp(path);
    file.lock.reset();
    if (!channelsComplete) {
        // Opened as before, but the user learns that channels were not in the file.
        prompts.ask({kChannelFileIncomplete.text(language), PromptButtons::Ok,
                     PromptIcon::Exclamation, companionPathOf(path)});
    }
    return true;
}

bool DataFiles::OpenDataFile(PromptService &prompts)
{
    return OpenDataFile(m_doc.path(), prompts);
}

bool DataFiles::SaveDataFile(PromptService &prompts)
{
    return SaveDataFile(m_doc.path(), prompts);
}

bool DataFiles::SaveDataFile(const QString &path, PromptService &prompts)
{
    const QString datPath = path;
    const Language language = m_context.settings.language;
    const auto refuse = [&](const QString &detail) {
        qCWarning(lcData) << "cannot save" << detail;
        prompts.ask({MessageTable::text(Message::FileError, language), PromptButtons::Ok,
                     PromptIcon::None, detail});
        return false;
    };
    // Every check runs before Snapshot, so a refused save leaves the file image as it was.
    if (!isDataFileName(datPath))
        return refuse(datPath + u": "_s + kNotDataFileName.text(language));
    const SafeFile::Output dat = SafeFile::resolveOutput(datPath);
    if (dat.error)
        return refuse(dat.error->text());
    const SafeFile::Output fre = SafeFile::resolveOutput(companionPathOf(datPath));
    if (fre.error)
        return refuse(fre.error->text());
    Snapshot();
    // writePair writes the file image, which Snapshot has just refreshed from the edited data.
    if (const auto failure = writePair(datPath, m_doc.fileImage()))
        return refuse(failure->text());
    m_doc.setFile(datPath, false);
    takeDiskStamp(datPath);
    // Called only after the document's path and stamps name the new pair.
    m_doc.announceWritten();
    return true;
}

std::optional<FileError> DataFiles::writePair(const QString &datPath, const Configuration &config,
                                              const QByteArray &channelFileTail)
{
    const SafeFile::Output dat = SafeFile::resolveOutput(datPath);
    if (dat.error)
        return dat.error;
    const SafeFile::Output fre = SafeFile::resolveOutput(companionPathOf(datPath));
    if (fre.error)
        return fre.error;
    // The settings record is written byte for byte as given, with no identification refresh, and
    // the tail follows the channels in the same channel file.
    return PairedFileWriter(dat.path, fre.path)
        .write(config.settings.toBytes(),
               channelFileBytes(config, ConfigurationDocument::kGroupCount) + channelFileTail);
}

void DataFiles::takeOpened(RadioSettings &settings)
{
    settings.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    // The current groups become {1, 1}, so each band is shown from group 1, as after
    // applyFileImage.
    settings.CurrentGroup = {1, 1};
    takeOpenedWorkGroup(settings);
}

void DataFiles::takeDiskStamp(const QString &datPath)
{
    m_doc.setDiskStamp(
        {datPath, SafeFile::stampOf(datPath), SafeFile::stampOf(companionPathOf(datPath))});
}

bool DataFiles::pairChangedOnDisk() const
{
    const auto &stamp = m_doc.diskStamp();
    // No stamp, a stamp of another path, or an untitled document: nothing to compare, so false.
    if (!stamp || stamp->datPath != m_doc.path() || m_doc.isUntitled())
        return false;
    const ConfigurationDocument::DiskStamp now{stamp->datPath, SafeFile::stampOf(stamp->datPath),
                                               SafeFile::stampOf(companionPathOf(stamp->datPath))};
    return now != *stamp;
}

DataFiles::PairContents DataFiles::readPair(const QString &datPath, Language language)
{
    PairContents pair;
    // A comparison reads a file of another release as it is: no question.
    WholePair read = readWholePair(datPath, language, nullptr, Configuration{}, Model::kGroups);
    if (!read.file.error.isEmpty()) {
        pair.error = read.file.error;
        pair.detail = read.file.detail;
        return pair;
    }
    pair.config = std::move(read.config);
    pair.channelsComplete = read.channelsComplete;
    pair.channelProblem = read.channelProblem;
    return pair;
}

DataFiles::PairText DataFiles::pairText(const QString &datPath, Language language)
{
    PairText result;
    const PairContents pair = readPair(datPath, language);
    if (!pair.error.isEmpty()) {
        result.error = pair.error;
        result.detail = pair.detail;
        return result;
    }
    // Channels missing from the pair would be written as empty records.
    if (!pair.channelProblem.isEmpty()) {
        result.error = kChannelFileNotWhole.text(language).arg(datPath);
        result.detail = pair.channelProblem;
        return result;
    }
    const qint64 needed = channelBytesNeeded(pair.config, Model::kGroups);
    const QString frePath = companionPathOf(datPath);
    const SafeFile::ReadResult file =
        SafeFile::read(frePath, needed + ConfigurationJson::kMaxTailBytes + 1);
    if (!file.ok()) {
        result.error = MessageTable::text(Message::FileError, language);
        result.detail = file.error->text();
        return result;
    }
    // channelFileProblem found the file long enough, so fewer bytes now mean it changed since.
    if (file.bytes.size() < needed) {
        result.error = MessageTable::text(Message::FileError, language);
        result.detail = frePath + u": the file changed while it was read"_s;
        return result;
    }
    // The tail is everything past the needed bytes: file.size minus needed.
    if (file.size > needed + ConfigurationJson::kMaxTailBytes) {
        result.error = kTailTooLong.text(language).arg(datPath);
        result.detail = u"%1: %2 bytes past the channels, a text keeps %3"_s.arg(frePath)
                            .arg(file.size - needed)
                            .arg(ConfigurationJson::kMaxTailBytes);
        return result;
    }
    // The bytes past the channels go into the text as the channel file's tail.
    result.text = ConfigurationJson::toText(pair.config, file.bytes.sliced(needed));
    return result;
}

bool DataFiles::ReadDefaultFile(const QString &datPath)
{
    const SafeFile::ReadResult file = SafeFile::read(datPath, RadioSettings::kFileSize);
    const QByteArray &bytes = file.bytes;
    // A missing, short or long file leaves the file image equal to the edited data through
    // Snapshot.
    if (bytes.size() != RadioSettings::kFileSize) {
        qCInfo(lcData) << "default file not read:" << (file.error ? file.error->text() : datPath);
        Snapshot();
        return false;
    }
    const RadioSettings settings = RadioSettings::fromBytes(bytes);
    if (!isLoadable(settings)) {
        qCWarning(lcData) << "default file out of range:" << datPath;
        Snapshot();
        return false;
    }
    m_doc.fileImage().settings = settings;
    // No channel in band 0, group 1 means false, yet the read settings already stay in the file
    // image.
    if (m_doc.fileImage().settings.ChannelCount(0, 1) == 0)
        return false;
    // Its result is not checked: a short or missing channel file still gives true, with the
    // uncovered channels keeping their values.
    ReadChannelFile(datPath);
    return true;
}

bool DataFiles::HasUnsavedChanges() const
{
    // Both sides go through the same normalising, so only differences a save would carry, other
    // than view state, count.
    return comparedImage(m_doc.data()) != comparedImage(m_doc.fileImage());
}
