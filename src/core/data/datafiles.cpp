#include "core/data/datafiles.h"

#include "core/data/configurationdocument.h"
#include "core/data/datacontext.h"
#include "core/i18n/messagetable.h"
#include "core/support/logging.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

using namespace Qt::StringLiterals;

namespace {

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
    if (a.InUse == 1 && b.InUse == 1)
        return a.FrequencyMHz == b.FrequencyMHz && a.ExtraSwitch == b.ExtraSwitch &&
               a.Bandwidth == b.Bandwidth;
    return a.InUse == 0 && b.InUse == 0;
}

const TextPair kChannelFileIncomplete{
    u"The channel file is missing or shorter than its settings file needs. The channels it "
    "lacks kept their previous values."_s,
    u"信道文件缺失或比设置文件所需的短。缺少的信道保留了原来的值。"_s};

const TextPair kNotDataFileName{u"the name must end in .dat"_s, u"文件名必须以 .dat 结尾"_s};

} // namespace

bool DataFiles::isDataFileName(const QString &path)
{
    return path.endsWith(u".dat"_s, Qt::CaseInsensitive) && path.size() > 4 &&
           !path.endsWith(u"/.dat"_s);
}

QString DataFiles::companionPathOf(const QString &datPath)
{
    return datPath.left(std::max<qsizetype>(0, datPath.size() - 3)) + u"fre"_s;
}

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
    w.FileIdentity.BandFlag = qint16(FrequencyPlan::bandFlagOf(m_context.profile.bandText));
    w.FileIdentity.ModelText2.set(FileIdentityRecord::modelField(m_context.profile.modelName));
    w.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    m_doc.fileImage().settings = w;
    copyChannels(m_doc.data(), m_doc.fileImage());
}

Configuration DataFiles::Apply()
{
    Configuration working = m_doc.data();
    applyFileImage(working);
    return working;
}

void DataFiles::applyFileImage(Configuration &working)
{
    RadioSettings &w = working.settings;
    w = m_doc.fileImage().settings;
    w.CurrentGroup = {1, 1};
    if (w.OptionFeatures.WorkGroup(0) == 0)
        w.OptionFeatures.WorkGroup(0) = 1;
    const QString model = w.FileIdentity.modelName();
    m_context.profile.modelName = model.isEmpty() ? u"QJ615"_s : model;
    m_context.profile.setBandFromNumber(w.Band);
    copyChannels(m_doc.fileImage(), working);
}

bool DataFiles::ReadChannelFile(const QString &datPath)
{
    return readChannels(m_doc.fileImage(), datPath, ConfigurationDocument::kGroupCount);
}

bool DataFiles::readChannels(Configuration &config, const QString &datPath, int groupCount)
{
    qint64 needed = 0;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= groupCount; ++g)
            needed += config.channelCount(b, g);
    }
    needed *= ChannelEntry::kFileSize;
    // Only what the counts need is read, however large the file is.
    const SafeFile::ReadResult file = SafeFile::read(companionPathOf(datPath), needed);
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

bool DataFiles::OpenDataFile(const QString &path, PromptService &prompts)
{
    const Language language = m_context.settings.language;
    const auto refuse = [&](const QString &text, const QString &detail) {
        prompts.ask({text, PromptButtons::Ok, PromptIcon::None, detail});
        return false;
    };
    const auto fileError = [&](const QString &detail) {
        return refuse(MessageTable::text(Message::FileError, language), detail);
    };
    if (!isDataFileName(path))
        return fileError(path + u": "_s + kNotDataFileName.text(language));

    // A save of this pair that was interrupted is finished or undone first.
    const SafeFile::Output dat = SafeFile::resolveOutput(path);
    if (dat.error)
        return fileError(dat.error->text());
    if (dat.exists) {
        const SafeFile::Output fre = SafeFile::resolveOutput(companionPathOf(path));
        if (!fre.error) {
            if (const auto failure = PairedFileWriter(dat.path, fre.path).recover())
                return fileError(failure->text());
        }
    }

    const SafeFile::ReadResult file = SafeFile::read(path, RadioSettings::kFileSize);
    if (!file.ok())
        return fileError(file.error->text());

    FixedText<4> &fileVersion = m_doc.fileImage().settings.DataVersion;
    const FixedText<4> keptVersion = m_doc.data().settings.DataVersion;
    fileVersion.set(file.bytes.left(4));
    const QString version = fileVersion.text();

    if (!VersionManager::isVersionText(version)) {
        fileVersion = keptVersion;
        return refuse(VersionManager::unknownDataVersionText(language), path);
    }
    VersionManager &versions = m_context.versions;
    if (!versions.Compatible(VersionManager::softwareVersion(), version)) {
        const QString question =
            versions.VersionQuestion(VersionManager::softwareVersion(), version,
                                     VersionManager::OtherKind::DataFile, language);
        if (prompts.ask({question, PromptButtons::YesNo, PromptIcon::None, {}}) ==
            PromptAnswer::Yes)
            versions.StartRelease(version, m_context.settings.folders.base,
                                  m_context.settings.folders.executableName, prompts, language);
        fileVersion = keptVersion;
        return false;
    }
    if (file.size != RadioSettings::kFileSize) {
        fileVersion = keptVersion;
        return refuse(VersionManager::noSuchReleaseText(language),
                      path + u": "_s + QString::number(file.size) + u" bytes"_s);
    }
    if (file.bytes.size() != RadioSettings::kFileSize) {
        fileVersion = keptVersion;
        return fileError(path + u": the file changed while it was read"_s);
    }
    RadioSettings settings = RadioSettings::fromBytes(file.bytes);
    if (!isLoadable(settings)) {
        qCWarning(lcData) << "settings out of range in" << path;
        fileVersion = keptVersion;
        return fileError(path + u": band or channel counts out of range"_s);
    }

    settings.DataVersion.set(VersionManager::softwareVersion().toLatin1());
    m_doc.fileImage().settings = settings;
    const bool channelsComplete = ReadChannelFile(path);
    // An opened file starts a new history.
    const Configuration opened = Apply();
    m_doc.setFile(path, false);
    m_doc.reset(opened);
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
    if (!isDataFileName(datPath))
        return refuse(datPath + u": "_s + kNotDataFileName.text(language));
    const SafeFile::Output dat = SafeFile::resolveOutput(datPath);
    if (dat.error)
        return refuse(dat.error->text());
    const SafeFile::Output fre = SafeFile::resolveOutput(companionPathOf(datPath));
    if (fre.error)
        return refuse(fre.error->text());
    Snapshot();
    const QByteArray settings = m_doc.fileImage().settings.toBytes();
    const QByteArray channels =
        channelFileBytes(m_doc.fileImage(), ConfigurationDocument::kGroupCount);
    if (const auto failure = PairedFileWriter(dat.path, fre.path).write(settings, channels))
        return refuse(failure->text());
    m_doc.setFile(datPath, false);
    return true;
}

DataFiles::PairContents DataFiles::readPair(const QString &datPath, Language language)
{
    PairContents pair;
    const auto fail = [&](const QString &text, const QString &detail) {
        pair.error = text;
        pair.detail = detail;
        return pair;
    };
    const QString fileError = MessageTable::text(Message::FileError, language);
    if (!isDataFileName(datPath))
        return fail(fileError, datPath + u": "_s + kNotDataFileName.text(language));
    const SafeFile::Output dat = SafeFile::resolveOutput(datPath);
    if (dat.error)
        return fail(fileError, dat.error->text());
    const SafeFile::Output fre = SafeFile::resolveOutput(companionPathOf(datPath));
    if (dat.exists && !fre.error) {
        if (const auto failure = PairedFileWriter(dat.path, fre.path).recover())
            return fail(fileError, failure->text());
    }
    const SafeFile::ReadResult file = SafeFile::read(datPath, RadioSettings::kFileSize);
    if (!file.ok())
        return fail(fileError, file.error->text());
    if (!VersionManager::isVersionText(QString::fromLatin1(file.bytes.left(4))))
        return fail(VersionManager::unknownDataVersionText(language), datPath);
    if (file.size != RadioSettings::kFileSize || file.bytes.size() != RadioSettings::kFileSize)
        return fail(VersionManager::noSuchReleaseText(language),
                    datPath + u": "_s + QString::number(file.size) + u" bytes"_s);
    pair.config.settings = RadioSettings::fromBytes(file.bytes);
    if (!isLoadable(pair.config.settings))
        return fail(fileError, datPath + u": band or channel counts out of range"_s);
    pair.channelsComplete = readChannels(pair.config, datPath, Model::kGroups);
    return pair;
}

bool DataFiles::ReadDefaultFile(const QString &datPath)
{
    const SafeFile::ReadResult file = SafeFile::read(datPath, RadioSettings::kFileSize);
    const QByteArray &bytes = file.bytes;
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
    if (m_doc.fileImage().settings.ChannelCount(0, 1) == 0)
        return false;
    ReadChannelFile(datPath);
    return true;
}

bool DataFiles::HasUnsavedChanges() const
{
    const Configuration &w = m_doc.data();
    const Configuration &f = m_doc.fileImage();
    const RadioSettings &ws = w.settings;
    const RadioSettings &fs = f.settings;

    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= ConfigurationDocument::kGroupCount; ++g) {
            if (ws.ChannelCount(b, g) != fs.ChannelCount(b, g))
                return true;
            const int count = f.channelCount(b, g);
            for (int k = 1; k <= count; ++k) {
                const ChannelEntry &fe = f.channels.at(b, k, g);
                // Channels may sit at other positions: look the partner up by number.
                const ChannelEntry *partner = nullptr;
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

    if (!(ws.FileIdentity == fs.FileIdentity))
        return true;

    const OptionWords &wo = ws.OptionFeatures;
    const OptionWords &fo = fs.OptionFeatures;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= ConfigurationDocument::kGroupCount; ++g) {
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
