/*
 * Implements the lookups that sit beside the limits tables. valuesOf narrows a field's table range
 * to where the field lies. reachesRadio decides whether a write sends a field. The valueOf
 * overloads map a Field to the qint16 member that stores it in a channel, the settings record, a
 * roger tone set or a weather channel. The const overloads call the mutable ones and return a
 * copy. Static asserts tie the tables' upper bounds to RadioSettings' counts, and the option
 * fields to OptionWord's order, so a change on either side stops compilation.
 */
#include "core/data/radiolimits.h"

#include "core/data/channelentry.h"
#include "core/data/radiosettings.h"
#include "core/data/tonecodes.h"

namespace RadioLimits {

namespace {

// The lists the tables must match.
static_assert(of(Field::Roger).values.highest == RadioSettings::kToneSetCount);
static_assert(of(Field::PublicRoger).values.highest == RadioSettings::kToneSetCount);
static_assert(of(Field::RogerToneRef).values.highest == RadioSettings::kToneSetCount);
static_assert(optionWordOf(kLastOptionWord) == int(OptionWord::CoarseMode));
static_assert(optionWordOf(Field::Tot) == int(OptionWord::Tot));
static_assert(of(Field::CurrentWeatherChannel).values.highest ==
              RadioSettings::kWeatherChannelCount - 1);

} // namespace

Values valuesOf(Field field, int band, int group)
{
    // Only some fields are narrowed. A channel number or work channel in a radio group ends at
    // that group's channel count, 80 in DE and 40 elsewhere; in a group only the files keep, the
    // table's Model::kPositions stays. The work group ends at the band's group count: 7 for CB, 6
    // for HF.
    Values values = of(field).values;
    switch (field) {
    case Field::Number:
    case Field::WorkChannel:
        if (const GroupLimits *limits = groupOf(band, group))
            values.highest = limits->channels;
        break;
    case Field::WorkGroup:
        if (groupCountOf(band) > 0)
            values.highest = groupCountOf(band);
        break;
    case Field::CtcIndex:
        // Index ranges are left as they are; the debug asserts check that the table's 0..37 counts
        // 38 values, the size of the CTCSS list, and likewise 104 values for DCS.
        Q_ASSERT(values.count() == ToneCodes::ctcssTones().size());
        break;
    case Field::DcsIndex:
        Q_ASSERT(values.count() == ToneCodes::dcsCodes().size());
        break;
    default:
        break;
    }
    return values;
}

bool reachesRadio(Field field, int band, int group)
{
    // A field that only the files keep never reaches the radio, whatever its group.
    if (of(field).reach != Reach::Radio)
        return false;
    switch (of(field).record) {
    case Record::Channel:
    case Record::Group:
        return groupOf(band, group) != nullptr;
    case Record::Band:
        return band == Model::kCbBand; // the radio keeps the CB work group only
    // Settings, tone-set, tone and weather fields that the radio keeps always reach it, whatever
    // band and group are passed.
    default:
        return true;
    }
}

qint16 &valueOf(ChannelEntry &entry, Field field)
{
    switch (field) {
    case Field::Number:
        return entry.Number;
    case Field::InUse:
        return entry.InUse;
    case Field::CtcIndex:
        return entry.CtcIndex;
    case Field::DcsIndex:
        return entry.DcsIndex;
    case Field::Busy:
        return entry.Busy;
    case Field::HiCut:
        return entry.HiCut;
    case Field::Rep:
        return entry.Rep;
    case Field::Cdt:
        return entry.Cdt;
    case Field::Public:
        return entry.Public;
    case Field::Roger:
        return entry.Roger;
    default:
        break;
    }
    // Every field not listed above falls through to Power; the assert catches another field only
    // in debug builds.
    Q_ASSERT(field == Field::Power);
    return entry.Power;
}

qint16 valueOf(const ChannelEntry &entry, Field field)
{
    // const_cast is only used to reuse the mapping; the result is returned by value, so nothing is
    // written through the const entry.
    return valueOf(const_cast<ChannelEntry &>(entry), field);
}

qint16 &valueOf(RadioSettings &s, Field field, int band, int group)
{
    OptionWords &words = s.OptionFeatures;
    // Option-word fields are mapped by arithmetic before the switch, e.g. Tot: 54 + (30 - 19) =
    // 65, so the switch lists only the remaining fields.
    if (isOptionWord(field))
        return words.word(optionWordOf(field));
    switch (field) {
    case Field::GroupValid:
        return words.GroupValid(band, group);
    case Field::WorkChannel:
        return words.WorkChannel(band, group);
    case Field::CurrentChannel:
        return s.CurrentChannel(band, group);
    case Field::WorkGroup:
        return words.WorkGroup(band);
    case Field::CurrentGroup:
        // A band that is not a model band falls back to index 0, so CurrentGroup of such a band
        // uses the CB entry.
        return s.CurrentGroup[std::size_t(Model::isBand(band) ? band : 0)];
    case Field::Band:
        return s.Band;
    case Field::CurrentWeatherChannel:
        return words.CurrentWeatherChannel();
    case Field::VoxLevel:
        return s.VoxLevel;
    case Field::VoxTime:
        return s.VoxTime;
    case Field::RxComp:
        return s.RxComp;
    case Field::TxGate:
        return s.TxGate;
    case Field::MicType:
        return s.MicType;
    case Field::RxNrBypass:
        return s.RxNrBypass;
    default:
        break;
    }
    Q_ASSERT(field == Field::TxNrBypass);
    return s.TxNrBypass;
}

qint16 valueOf(const RadioSettings &settings, Field field, int band, int group)
{
    return valueOf(const_cast<RadioSettings &>(settings), field, band, group);
}

qint16 &valueOf(RogerToneSet &set, Field field, int tone)
{
    // A tone number outside 1..kTones selects the first tone. RecycleTimes and InterTime belong to
    // the set and ignore `tone`.
    RogerTone &t = set.Tones[std::size_t(tone >= 1 && tone <= RogerToneSet::kTones ? tone - 1 : 0)];
    switch (field) {
    case Field::RecycleTimes:
        return set.RecycleTimes;
    case Field::InterTime:
        return set.InterTime;
    case Field::FrequencyCode:
        return t.FrequencyCode;
    default:
        break;
    }
    Q_ASSERT(field == Field::LengthCode);
    return t.LengthCode;
}

qint16 valueOf(const RogerToneSet &set, Field field, int tone)
{
    return valueOf(const_cast<RogerToneSet &>(set), field, tone);
}

qint16 &valueOf(WeatherChannel &weather, Field field)
{
    switch (field) {
    case Field::WeatherInUse:
        return weather.InUse;
    case Field::ExtraSwitch:
        return weather.ExtraSwitch;
    default:
        break;
    }
    Q_ASSERT(field == Field::Bandwidth);
    return weather.Bandwidth;
}

qint16 valueOf(const WeatherChannel &weather, Field field)
{
    return valueOf(const_cast<WeatherChannel &>(weather), field);
}

QString keyOf(Field field)
{
    // WeatherInUse's key is "InUse", the same text as the channel field's, so a key alone does not
    // identify a field.
    const std::u16string_view key = of(field).key;
    return QString::fromUtf16(key.data(), qsizetype(key.size()));
}

} // namespace RadioLimits
