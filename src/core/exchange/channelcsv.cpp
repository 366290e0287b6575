#include "core/exchange/channelcsv.h"

#include "core/data/frequencyplan.h"
#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/exchange/channelcsvcells.h"
#include "core/exchange/channelcsvimporter.h"
#include "core/exchange/csvmessages.h"
#include "core/exchange/csvtable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ChannelCsv {

namespace {

QStringList qjRow(int band, int group, const ChannelEntry &e)
{
    return {kBands.at(band),
            groupName(band, group),
            QString::number(e.Number),
            frequencyCell(e, 3),
            wordOf(kToneTypes, e.Cdt),
            wordOf(ToneCodes::ctcssTones(), e.CtcIndex),
            wordOf(ToneCodes::dcsCodes(), e.DcsIndex),
            wordOf(kRep, e.Rep),
            wordOf(kOnOff, e.Public),
            wordOf(kOnOff, e.Busy),
            wordOf(kOnOff, e.HiCut),
            wordOf(kRoger, e.Roger),
            wordOf(kPower, e.Power)};
}

// The radio keeps no mode per channel (it is chosen on the radio). A channel
// with a tone squelch or a repeater shift is FM, which those work with; any
// other has its band's usual mode: FM on CB, USB on the 10-metre band.
QString chirpMode(int band, const ChannelEntry &e)
{
    if (e.Cdt != 0 || e.Rep != 0 || band == Model::kCbBand)
        return u"FM"_s;
    return u"USB"_s;
}

// The raster of the plan stretch the channel lies in, in kHz with two
// decimals ("5.00", "10.00" in UK's own plan); the group's first one for a
// frequency outside its plan.
QString chirpStep(int band, int group, const ChannelEntry &e)
{
    const GroupPlan plan = FrequencyPlan::PlanOf(band, group);
    qint64 step = plan.empty() ? FrequencyPlan::kRasterHz : plan.front().stepHz;
    if (const auto hertz = storedHertz(e.Frequency)) {
        const auto in = std::find_if(plan.begin(), plan.end(), [&](const PlanSegment &segment) {
            return *hertz >= segment.lowerHz && *hertz <= segment.upperHz;
        });
        if (in != plan.end())
            step = in->stepHz;
    }
    return QString::number(double(step) / 1000.0, 'f', 2);
}

QStringList chirpRow(int band, int group, const ChannelEntry &e)
{
    // The tone columns carry the channel's tone and code even while its tone
    // type is off, as the radio keeps them.
    const QString tone = ToneCodes::ctcssTones().value(e.CtcIndex, u"88.5"_s);
    const QString code = ToneCodes::dcsCodes().value(e.DcsIndex, u"D023N"_s).mid(1, 3);
    const QString toneMode = e.Cdt == 1 ? u"TSQL"_s : e.Cdt == 2 ? u"DTCS"_s : QString();
    const QString duplex = e.Rep == 1 ? u"+"_s : e.Rep == 2 ? u"-"_s : QString();
    const qint64 offset = e.Rep == 1 || e.Rep == 2 ? kRepeaterShiftHz : 0;
    // Watts, as that programmer reads only watts; a level no list holds gets
    // the nearest one.
    const QString watts = kPowerWatts.at(std::clamp<qsizetype>(e.Power, 0, kPowerWatts.size() - 1));
    return {QString::number(e.Number),
            QString(),
            frequencyCell(e, 6),
            duplex,
            mhzText(offset, 6),
            toneMode,
            tone,
            tone,
            code,
            u"NN"_s,
            code,
            u"Tone->Tone"_s,
            chirpMode(band, e),
            chirpStep(band, group, e),
            QString(),
            watts,
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

} // namespace

QByteArray exportChannels(const Configuration &config, Format format, Selection selection,
                          Language language)
{
    std::vector<QStringList> records;
    const std::vector<Heading> &headings = format == Format::Qj ? qjHeadings() : chirpHeadings();
    QStringList names;
    for (const Heading &h : headings)
        names << (h.caption.isEmpty() ? h.name : h.caption.text(language));
    records.push_back(names);
    if (format == Format::Chirp && !(selection.band && selection.group))
        return CsvTable::write(records, u',');
    for (int band = 0; band < Model::kBands; ++band) {
        if (selection.band && *selection.band != band)
            continue;
        for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
            if (selection.group && *selection.group != group)
                continue;
            for (const ChannelEntry *e : entriesByNumber(config, band, group))
                records.push_back(format == Format::Qj ? qjRow(band, group, *e)
                                                       : chirpRow(band, group, *e));
        }
    }
    return CsvTable::write(records, u',');
}

ImportResult importChannels(const Configuration &base, QByteArrayView bytes, Format format,
                            Selection selection, Language language, Mode mode)
{
    return Importer(base, format, selection, language, mode).run(bytes);
}

Format layoutOf(QByteArrayView bytes)
{
    const CsvTable::Table table = CsvTable::read(bytes);
    const bool generic =
        !table.problem && !table.records.empty() && !table.records.front().fields.isEmpty() &&
        table.records.front().fields.front().trimmed().compare(u"Location"_s,
                                                               Qt::CaseInsensitive) == 0;
    return generic ? Format::Chirp : Format::Qj;
}

QString tallyText(const GroupTally &tally, Language language)
{
    return CsvMessages::text(CsvMessage::Tally, language)
        .arg(kBands.value(tally.band) + u' ' + groupName(tally.band, tally.group))
        .arg(tally.added)
        .arg(tally.changed)
        .arg(tally.unchanged + tally.kept)
        .arg(tally.removed);
}

UiText importActionName()
{
    return QJ_TR("ChannelCsv", "Import Channels");
}

} // namespace ChannelCsv
