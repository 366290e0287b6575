/*
 * Builds the configuration's defaults. writeBuiltInDefaults fills the settings record field by
 * field: AppendChannel gives each band's groups one channel, and writeDefaultToneSets fills the
 * tone sets. LoadDefaultData then lays the band's default file from the program's Init folder over
 * those values. InitialiseAtStartup runs the two in that order, so a default file that cannot be
 * read leaves the built-in values in place. A loaded file enters the history either as a named
 * undo step or, at start-up, by replacing the configuration outright and clearing the history.
 */
#include "core/data/defaultdata.h"

#include "core/data/configurationdocument.h"
#include "core/data/datacontext.h"
#include "core/data/datafiles.h"
#include "core/support/logging.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString DefaultData::defaultFrequency(int group)
{
    static const std::array<QString, 6> frequencies{u"28.015000"_s, u"28.145000"_s, u"28.115000"_s,
                                                    u"28.085000"_s, u"28.055000"_s, u"28.025000"_s};
    if (!Model::isGroup(group))
        return {};
    // Groups repeat the six frequencies: group 12 gives index (12 - 1) % 6 = 5, "28.025000", and
    // group 7 gives index 0 again.
    return frequencies[std::size_t((group - 1) % 6)];
}

bool DefaultData::AppendChannel(Configuration &config, int number, int band, int group,
                                const QString &frequencyText)
{
    if (!Model::isBand(band) || !Model::isGroup(group))
        return false;
    // count is a reference into the settings, so the increment below records the new channel;
    // positions are 1-based, so a count of 0 puts the first channel at position 1.
    qint16 &count = config.settings.ChannelCount(band, group);
    // A negative count is refused as well as a full one, and both return before anything is
    // written.
    if (count < 0 || count >= Model::kPositions) {
        qCWarning(lcData) << "group full, channel not added:" << band << group << number;
        return false;
    }
    ++count;
    ChannelEntry &e = config.channels.at(band, count, group);
    e.Number = qint16(number);
    e.InUse = 1;
    // Entry text to stored digits: "28.015000" becomes "28015000".
    e.Frequency.setText(FrequencyPlan::FrequencyToStored(frequencyText));
    e.CtcIndex = 0;
    e.DcsIndex = 0;
    e.Busy = 0;
    e.HiCut = 0;
    e.Rep = 0;
    e.Roger = 0;
    e.Public = 0;
    // Cdt and Power keep what the position held.
    return true;
}

void DefaultData::writeDefaultToneSets(RadioSettings &settings)
{
    using Tones = std::initializer_list<RogerTone>;
    const auto write = [&settings](int set, Tones tones) {
        RogerToneSet &s = settings.toneSet(set);
        // Tones fill the set from index 0; entries past the list's length keep their earlier
        // values.
        std::size_t i = 0;
        for (const RogerTone &tone : tones)
            s.Tones[i++] = tone;
        s.RecycleTimes = 1;
        s.InterTime = 0;
    };
    write(1, {{210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}});
    write(2, {{80, 4},
              {0, 4},
              {80, 4},
              {0, 4},
              {80, 4},
              {0, 4},
              {80, 4},
              {0, 4},
              {80, 4},
              {0, 4},
              {80, 4},
              {0, 4},
              {80, 4},
              {0, 4}});
    write(3, {{170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}});
    write(4, {{64, 6}, {94, 6}, {134, 6}, {163, 6}, {192, 6}});
    write(5, {{150, 20}, {70, 20}, {150, 20}, {70, 20}, {150, 20}, {70, 20}});
}

void DefaultData::InitialiseAtStartup(const QDate &today)
{
    // The file is laid over the built-in values; if it cannot be read, LoadDefaultData returns
    // before changing anything and the built-in values stay.
    writeBuiltInDefaults(today);
    LoadDefaultData(Kind::New, Recording::NewHistory);
    DataFiles(m_doc, m_context).Snapshot();
}

void DefaultData::writeBuiltInDefaults(const QDate &today)
{
    m_doc.setFile(u"new.dat"_s, true);

    Configuration &config = m_doc.unrecorded();
    RadioSettings &s = config.settings;
    s.DataVersion.set("Z100");
    s.Band = 0;
    s.CurrentGroup = {1, 1};
    // Each count is zeroed before AppendChannel so that channel 1 lands at position 1 whatever the
    // record held.
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= ConfigurationDocument::kGroupCount; ++g) {
            s.CurrentChannel(b, g) = 1;
            s.ChannelCount(b, g) = 0;
            AppendChannel(config, 1, b, g, defaultFrequency(g));
        }
    }

    // Every weather channel gets the same record; only weather(1) is then marked in use.
    for (WeatherChannel &w : s.WeatherChannels)
        w = WeatherChannel{0, 155.0, 0, 1};
    s.weather(1).InUse = 1;

    OptionWords &o = s.OptionFeatures;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g) {
            o.GroupValid(b, g) = 1;
            o.WorkChannel(b, g) = 1;
        }
    }
    o.word(0) = 2;
    o.WorkGroup(0) = 1;
    o.WorkGroup(1) = 1;
    o.CurrentWeatherChannel() = 1;
    // The ranges are cleared before the single words are set, so a word set below keeps its value
    // even if it lies inside a cleared range.
    for (int w = int(OptionWord::ShowSqlLevel); w <= int(OptionWord::Asq); ++w)
        o.word(w) = 0;
    o[OptionWord::SwrProtect] = 1;
    o[OptionWord::ShowVswrOnTx] = 1;
    o[OptionWord::Mon] = 1;
    o[OptionWord::WeatherSqlLevel] = 5;
    for (int w = int(OptionWord::Tot); w <= int(OptionWord::RogerToneRef); ++w)
        o.word(w) = 0;
    o[OptionWord::BatteryMin] = 97;
    o[OptionWord::BatteryMax] = 168;
    o[OptionWord::SwrMax] = 160;

    FileIdentityRecord &id = s.FileIdentity;
    id.ModelText2.set(FileIdentityRecord::modelField(m_context.profile.modelName));
    // Flag 0 only for the CB band text, 1 for any other.
    id.BandFlag2 = qint16(FrequencyPlan::bandFlagOf(m_context.profile.bandText));
    id.LetterCode = FileIdentityRecord::kLetterCode;
    // yyyyMMdd gives exactly the eight characters the date field holds.
    id.CreationDate.set(today.toString(u"yyyyMMdd"_s).toLatin1());
    id.SoftwareVersion.set("V1.00");

    writeDefaultToneSets(s);
}

QString DefaultData::defaultFilePath(Kind kind) const
{
    const QString flag = QString::number(FrequencyPlan::bandFlagOf(m_context.profile.bandText));
    const QString name = kind == Kind::New ? u"_QJ615_New.dat"_s : u"_QJ615.dat"_s;
    // For the HF band (flag 1) and Kind::New this is <program folder>/Init/1_QJ615_New.dat.
    return QDir(m_context.settings.folders.program).filePath(u"Init/"_s + flag + name);
}

void DefaultData::LoadDefaultData(Kind kind, Recording recording)
{
    DataFiles files(m_doc, m_context);
    // A file that cannot be read changes neither the configuration nor its history.
    if (!files.ReadDefaultFile(defaultFilePath(kind)))
        return;
    if (recording == Recording::UndoStep) {
        m_doc.replace(files.Apply(), actionName(kind));
        return;
    }
    // Applied in place: the start keeps one copy of the configuration, not two.
    files.applyFileImage(m_doc.unrecorded());
    m_doc.clearHistory();
    // The whole configuration was replaced, so every open view must refresh.
    m_doc.notify(DocumentChange::everything());
}

UiText DefaultData::actionName(Kind kind)
{
    return kind == Kind::New ? QJ_TR("DefaultData", "New")
                             : QJ_TR("DefaultData", "Initial Setting");
}

void DefaultData::ResetGroupToDefault(Configuration &config, int band, int group)
{
    if (!Model::isGroup(group))
        return;
    // The channel is appended after any channels the group still holds; the band is checked only
    // inside AppendChannel, which also refuses a full group with a warning.
    AppendChannel(config, 1, band, group, defaultFrequency(group));
}
