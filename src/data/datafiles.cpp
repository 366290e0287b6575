/*
 * Moves a configuration between the data file pair on disk and the workspace's two copies of it.
 * Opening reads the settings record into FileImage, fills its channels from the companion file,
 * then Apply copies FileImage into WorkingData; saving first Snapshots WorkingData into FileImage
 * and writes both files from that. HasUnsavedChanges compares WorkingData with FileImage, so
 * FileImage must be refreshed by every open, default load and save for the answer to hold. Channel
 * data is always walked band by band, then groups 1..GroupCount, then positions 1..that group's
 * channel count.
 */
#include "data/datafiles.h"

#include "app/workspace.h"
#include "i18n/messagetable.h"
#include "support/logging.h"
#include "support/promptservice.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Number is compared as well, so a partner found by number still fails here if any other listed
// field differs.
bool sameEntry(const ChannelEntry &a, const ChannelEntry &b)
{
    // The tone and power fields are edited in the detail panel, so they count too.
    return a.Number == b.Number && a.InUse == b.InUse && a.Frequency == b.Frequency &&
           a.Busy == b.Busy && a.HiCut == b.HiCut && a.Rep == b.Rep && a.Public == b.Public &&
           a.Roger == b.Roger && a.Cdt == b.Cdt && a.CtcIndex == b.CtcIndex &&
           a.DcsIndex == b.DcsIndex && a.Power == b.Power;
}

bool sameWeather(const WeatherChannel &a, const WeatherChannel &b)
{
    // Two weather channels match when both are in use with equal frequency, switch and bandwidth.
    if (a.InUse == 1 && b.InUse == 1)
        return a.FrequencyMHz == b.FrequencyMHz && a.ExtraSwitch == b.ExtraSwitch &&
               a.Bandwidth == b.Bandwidth;
    // Both unused also matches, whatever their other fields hold; one used and one not, or an
    // InUse value other than 0 or 1, counts as a difference.
    return a.InUse == 0 && b.InUse == 0;
}

} // namespace

QString DataFiles::companionPathOf(const QString &datPath)
{
    // "radio.dat" keeps "radio." and gains "fre". The clamp means a path of fewer than three
    // characters yields only "fre".
    return datPath.left(std::max<qsizetype>(0, datPath.size() - 3)) + u"fre"_s;
}

bool DataFiles::isLoadable(const RadioSettings &settings)
{
    if (!Model::isBand(settings.Band))
        return false;
    // Every channel-count word must be valid, because the readers, writers and comparers loop up
    // to these counts when indexing the channel table.
    for (int i = 0; i < BandGroupWords::kCount; ++i) {
        if (!Model::isChannelCount(settings.ChannelCount.atIndex(i)))
            return false;
    }
    return true;
}

QByteArray DataFiles::channelFileBytes(const Configuration &config, int groupCount)
{
    QByteArray bytes;
    // Entries follow one another with no header or separator, so ReadChannelFile must walk the
    // same counts in the same order. For example, three channels in band 0 group 1 fill the first
    // 3 × kFileSize bytes, and the next group follows at once.
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= groupCount; ++g) {
            const int count = config.channelCount(b, g);
            for (int p = 1; p <= count; ++p) {
                const qsizetype at = bytes.size();
                // The buffer grows by one entry before store writes into the newly added space at
                // offset `at`.
                bytes.resize(at + ChannelEntry::kFileSize);
                config.channels.at(b, p, g).store(bytes, at);
            }
        }
    }
    return bytes;
}

// Copies only positions 1..count of `from`; positions beyond the count keep whatever `to` held.
// The counts themselves travel with the settings record, which Snapshot and Apply copy separately.
void DataFiles::copyChannels(const Configuration &from, Configuration &to) const
{
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= m_ws.GroupCount; ++g) {
            const int count = from.channelCount(b, g);
            for (int p = 1; p <= count; ++p)
                to.channels.at(b, p, g) = from.channels.at(b, p, g);
        }
    }
}

void DataFiles::Snapshot()
{
    // The identification fields and version are stamped onto WorkingData itself, so both copies
    // carry the same FileIdentity afterwards and the check at the identity comparison finds no
    // difference.
    RadioSettings &w = m_ws.WorkingData.settings;
    w.FileIdentity.ModelText.set(FileIdentityRecord::modelField(m_ws.ActiveModelName));
    w.FileIdentity.ModelCode = FileIdentityRecord::kModelCode;
    w.FileIdentity.BandFlag = qint16(FrequencyPlan::bandFlagOf(m_ws.BandText));
    w.FileIdentity.ModelText2.set(FileIdentityRecord::modelField(m_ws.ActiveModelName));
    w.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    m_ws.FileImage.settings = w;
    copyChannels(m_ws.WorkingData, m_ws.FileImage);
}

void DataFiles::Apply()
{
    RadioSettings &w = m_ws.WorkingData.settings;
    w = m_ws.FileImage.settings;
    // Every apply resets the current group pair to 1, 1, whatever the file held.
    w.CurrentGroup = {1, 1};
    // A zero in the first work-group slot becomes 1, group numbers here counting from 1.
    if (w.OptionFeatures.WorkGroup(0) == 0)
        w.OptionFeatures.WorkGroup(0) = 1;
    m_ws.ActiveVersionText = w.DataVersion.text();
    const QString model = w.FileIdentity.modelName();
    // A record without a model name falls back to a fixed model name.
    m_ws.ActiveModelName = model.isEmpty() ? u"QJ615"_s : model;
    m_ws.setBandFromNumber(w.Band);
    Q_EMIT m_ws.titleChanged();
    copyChannels(m_ws.FileImage, m_ws.WorkingData);
}

// The counts come from FileImage's settings, so those must be installed first. A missing companion
// file leaves FileImage's channels untouched.
void DataFiles::ReadChannelFile(const QString &datPath)
{
    QFile file(companionPathOf(datPath));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qCInfo(lcData) << "no channel file" << file.fileName();
        return;
    }
    const QByteArray bytes = file.readAll();
    qsizetype at = 0;
    Configuration &f = m_ws.FileImage;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= m_ws.GroupCount; ++g) {
            const int count = f.channelCount(b, g);
            for (int p = 1; p <= count; ++p) {
                // A short file stops at the first entry that does not fit: a file holding 2.5
                // entries loads two, and later positions keep their previous contents.
                if (at + ChannelEntry::kFileSize > bytes.size()) {
                    qCInfo(lcData) << "channel file ends early:" << file.fileName();
                    return;
                }
                f.channels.at(b, p, g) = ChannelEntry::load(bytes, at);
                at += ChannelEntry::kFileSize;
            }
        }
    }
}

bool DataFiles::OpenDataFile(PromptService &prompts)
{
    const Language language = m_ws.LanguageIndex;
    const auto fileError = [&] {
        prompts.tell(MessageTable::text(Message::FileError, language));
        return false;
    };
    // fileVersion refers into FileImage's settings, so peek writes the file's version straight
    // there; the refusals below restore it from WorkingData's version.
    FixedText<4> &fileVersion = m_ws.FileImage.settings.DataVersion;
    const FixedText<4> keptVersion = m_ws.WorkingData.settings.DataVersion;

    QFile file(m_ws.CurrentFilePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return fileError();
    // peek does not advance the file, so the full read below starts again at byte 0.
    fileVersion.set(file.peek(4));
    const QString version = fileVersion.text();

    if (!VersionManager::isVersionText(version)) {
        fileVersion = keptVersion;
        prompts.tell(VersionManager::unknownDataVersionText(language));
        return false;
    }
    VersionManager &versions = m_ws.Versions;
    // An incompatible version always ends the open with false; answering Yes only starts the other
    // release first.
    if (!versions.Compatible(VersionManager::softwareVersion(), version)) {
        const QString question =
            versions.VersionQuestion(VersionManager::softwareVersion(), version,
                                     VersionManager::OtherKind::DataFile, language);
        if (prompts.ask({question, PromptButtons::YesNo, PromptIcon::None, {}}) ==
            PromptAnswer::Yes)
            versions.StartRelease(version, m_ws.BaseFolder, m_ws.ProgramFileName, prompts,
                                  language);
        fileVersion = keptVersion;
        return false;
    }
    // The length must be exactly the record size; a longer file is refused as well as a shorter
    // one.
    if (file.size() != RadioSettings::kFileSize) {
        prompts.tell(VersionManager::noSuchReleaseText(language));
        return false;
    }
    const QByteArray bytes = file.read(RadioSettings::kFileSize);
    if (bytes.size() != RadioSettings::kFileSize)
        return fileError();
    RadioSettings settings = RadioSettings::fromBytes(bytes);
    if (!isLoadable(settings)) {
        qCWarning(lcData) << "settings out of range in" << file.fileName();
        return fileError();
    }
    file.close();

    // The loaded record is stamped with the program's own version, so a later save writes that
    // version.
    settings.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    m_ws.FileImage.settings = settings;
    ReadChannelFile(m_ws.CurrentFilePath);
    Apply();
    m_ws.Untitled = false;
    return true;
}

bool DataFiles::SaveDataFile(PromptService &prompts)
{
    // Writing from a fresh Snapshot makes FileImage equal to what is on disk, so HasUnsavedChanges
    // is false after a successful save.
    Snapshot();
    const QString datPath = m_ws.CurrentFilePath;
    QSaveFile settingsFile(datPath);
    QSaveFile channelFile(companionPathOf(datPath));
    const QByteArray settings = m_ws.FileImage.settings.toBytes();
    const QByteArray channels = channelFileBytes(m_ws.FileImage, m_ws.GroupCount);
    // Both files are written aside first; only then do both replace the old pair.
    const bool written = settingsFile.open(QIODevice::WriteOnly) &&
                         settingsFile.write(settings) == settings.size() &&
                         channelFile.open(QIODevice::WriteOnly) &&
                         channelFile.write(channels) == channels.size() && settingsFile.commit() &&
                         channelFile.commit();
    // The && chain stops at the first failing step; both files are then cancelled, and FileImage
    // keeps the snapshot taken above.
    if (!written) {
        qCWarning(lcData) << "cannot save" << datPath << settingsFile.errorString()
                          << channelFile.errorString();
        settingsFile.cancelWriting();
        channelFile.cancelWriting();
        prompts.tell(MessageTable::text(Message::FileError, m_ws.LanguageIndex));
        return false;
    }
    m_ws.Untitled = false;
    Q_EMIT m_ws.titleChanged();
    return true;
}

void DataFiles::LoadDefaultFile(const QString &datPath)
{
    QFile file(datPath);
    QByteArray bytes;
    if (file.exists() && file.open(QIODevice::ReadOnly))
        bytes = file.read(RadioSettings::kFileSize);
    // Any failure leaves the workspace without a file and only Snapshots, so the current
    // WorkingData counts as unchanged.
    if (bytes.size() != RadioSettings::kFileSize) {
        qCInfo(lcData) << "default file not read:" << datPath;
        Snapshot();
        return;
    }
    const RadioSettings settings = RadioSettings::fromBytes(bytes);
    if (!isLoadable(settings)) {
        qCWarning(lcData) << "default file out of range:" << datPath;
        Snapshot();
        return;
    }
    m_ws.FileImage.settings = settings;
    // Channels are read and applied only when band 0 group 1 has entries; otherwise FileImage
    // holds the file's settings while WorkingData stays as it was.
    if (m_ws.FileImage.settings.ChannelCount(0, 1) != 0) {
        ReadChannelFile(datPath);
        Apply();
    }
}

bool DataFiles::HasUnsavedChanges() const
{
    const Configuration &w = m_ws.WorkingData;
    const Configuration &f = m_ws.FileImage;
    const RadioSettings &ws = w.settings;
    const RadioSettings &fs = f.settings;

    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= m_ws.GroupCount; ++g) {
            // Returns at the first difference found. Once the counts are equal, both copies have
            // the same number of entries to match.
            if (ws.ChannelCount(b, g) != fs.ChannelCount(b, g))
                return true;
            const int count = f.channelCount(b, g);
            for (int k = 1; k <= count; ++k) {
                const ChannelEntry &fe = f.channels.at(b, k, g);
                // Channels may sit at other positions: look the partner up by number.
                const ChannelEntry *partner = nullptr;
                // Fast path for a channel at the same position. Otherwise every position is
                // searched: file position 2 with number 7 matches working position 5 if that holds
                // number 7. With duplicate numbers, the first match is used.
                if (w.channels.at(b, k, g).Number == fe.Number) {
                    partner = &w.channels.at(b, k, g);
                } else {
                    for (int p = 1; p <= count && !partner; ++p) {
                        if (w.channels.at(b, p, g).Number == fe.Number)
                            partner = &w.channels.at(b, p, g);
                    }
                }
                if (!partner || !sameEntry(*partner, fe))
                    return true;
            }
        }
    }

    // Identity differs only if it changed after the last Snapshot or Apply, since Snapshot stamps
    // it onto both copies.
    if (!(ws.FileIdentity == fs.FileIdentity))
        return true;

    const OptionWords &wo = ws.OptionFeatures;
    const OptionWords &fo = fs.OptionFeatures;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= m_ws.GroupCount; ++g) {
            // Group validity and the work channel of every band and group count as edits.
            if (wo.GroupValid(b, g) != fo.GroupValid(b, g) ||
                wo.WorkChannel(b, g) != fo.WorkChannel(b, g))
                return true;
        }
    }
    // Words 75 (FinMode) and 77 (CoarseMode) are edited in the option window too.
    for (int word : {0, 27, 28, 53, 75, 77}) {
        if (wo.word(word) != fo.word(word))
            return true;
    }
    // The public channel's roger beep and power (words 73, 74) are edited too.
    for (int word = int(OptionWord::ShowSqlLevel); word <= int(OptionWord::PublicPower); ++word) {
        if (wo.word(word) != fo.word(word))
            return true;
    }

    // Weather channels are numbered from 1 to kWeatherChannelCount.
    for (int k = 1; k <= RadioSettings::kWeatherChannelCount; ++k) {
        if (!sameWeather(ws.weather(k), fs.weather(k)))
            return true;
    }
    if (ws.RogerToneSets != fs.RogerToneSets)
        return true;

    // The settings the option window edits count too; the rest of the record
    // (band, current group and channel, RxComp, TxGate) is view state.
    return ws.VoxLevel != fs.VoxLevel || ws.VoxTime != fs.VoxTime || ws.MicType != fs.MicType ||
           ws.RxNrBypass != fs.RxNrBypass || ws.TxNrBypass != fs.TxNrBypass;
}
