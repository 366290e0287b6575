/*
 * Checks a configuration against the radio's limits and turns each fault into text. check walks
 * every band and group, collecting channel faults (number, frequency and per-channel values),
 * numbers used twice, group and band settings, then the general settings, the roger tone sets and,
 * in file scope, the weather channels. It also adds a band fault when the band's radio groups hold
 * no channel or none is valid. Scope::Radio limits the walk to what reaches the radio, while
 * Scope::Files checks everything stored. A Fault holds only where and why; place, caption, reason
 * and text later build the words in the chosen language, with reason quoting the value lists the
 * windows offer.
 */
#include "core/rules/checks/radiorules.h"

#include "core/data/configuration.h"
#include "core/data/frequencyplan.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/i18n/uitext.h"
#include "core/i18n/vocabulary.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/options/entryboxrules.h"
#include "core/rules/options/optionfeaturecaptions.h"
#include "core/rules/options/optionfeaturerules.h"
#include "core/rules/options/weathercaptions.h"
#include "core/rules/tones/tonelists.h"
#include "core/rules/tones/tonetexts.h"

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace RadioRules {

namespace {

using RadioLimits::Field;
using RadioLimits::Record;

const UiText kNotOffered =
    QJ_TR("RadioRules", "%1 is not one of the values the windows offer (%2)");
const UiText kOutsideGroup = QJ_TR("RadioRules", "%1 is outside the group's channels (1 … %2)");
const UiText kNumberTwice = QJ_TR("RadioRules", "two channels of the group have the number %1");
const UiText kNoFrequency = QJ_TR("RadioRules", "the channel has no frequency");
const UiText kNotFrequency = QJ_TR("RadioRules", "\"%1\" is not a frequency");
const UiText kOutsidePlan =
    QJ_TR("RadioRules", "%1 MHz is not a frequency of the group's plan (%2)");
const UiText kPlanSegment = QJ_TR("RadioRules", "%1–%2 MHz every %3 kHz");
const UiText kNoChannel =
    QJ_TR("RadioRules", "the band has no channel; the radio needs at least one");
const UiText kNoValidGroup =
    QJ_TR("RadioRules", "no group of the band is valid; the radio needs at least one");

// In file scope every field counts; in radio scope only the fields RadioLimits says reach the
// radio for this band and group. The defaults serve the band and settings fields.
bool reaches(Scope scope, Field field, int band = 0, int group = 1)
{
    return scope == Scope::Files || RadioLimits::reachesRadio(field, band, group);
}

// The stored frequency as a write sends it: digits padded to the eight of
// hertz; nothing for a blank or erased text, or one that is not digits.
enum class Stored { Blank, NotDigits, Digits };
Stored readStored(const FixedText<8> &frequency, qint64 &hertz)
{
    const QString text = frequency.cleaned();
    // An empty text and the erased pattern both count as Blank, so neither is reported as not
    // being digits.
    if (text.isEmpty() || text == u"FFFFFFFF"_s)
        return Stored::Blank;
    const auto found = FrequencyPlan::storedHertz(frequency);
    if (!found)
        return Stored::NotDigits;
    hertz = *found;
    return Stored::Digits;
}

QString bandName(int band)
{
    // The band is named by the first word of its band list entry; a band outside the list gives an
    // empty name.
    return ChannelGroups::bandList().value(band).section(u' ', 0, 0);
}

QString groupPlace(int band, int group)
{
    const QString name = Groups::GroupNameOf(band, group);
    // A group without a name is shown by its number, for example "<band> 3".
    return bandName(band) + u' ' + (name.isEmpty() ? QString::number(group) : name);
}

std::optional<ChannelDetails::Field> detailOf(Field field)
{
    // A linear search over the channel detail fields in which the first detail mapped to `field`
    // wins; fields no detail shows give nullopt.
    for (ChannelDetails::Field detail : ChannelDetails::kFields) {
        if (ChannelDetails::radioField(detail) == field)
            return detail;
    }
    return std::nullopt;
}

// Only the option fields with a control of their own map to one; every other field gives nullopt,
// so that entriesOf and caption fall through to their other sources.
std::optional<OptionControl> controlOf(Field field)
{
    switch (field) {
    case Field::Mon:
        return OptionControl::Mon;
    case Field::Tot:
        return OptionControl::Tot;
    case Field::PublicBusy:
        return OptionControl::PublicBusy;
    case Field::PublicHiCut:
        return OptionControl::PublicHiCut;
    case Field::PublicRoger:
        return OptionControl::PublicRoger;
    case Field::PublicPower:
        return OptionControl::PublicPower;
    case Field::VoxLevel:
        return OptionControl::VoxLevel;
    case Field::VoxTime:
        return OptionControl::VoxTime;
    case Field::MicType:
        return OptionControl::MicType;
    case Field::RxNrBypass:
        return OptionControl::RxNrBypass;
    case Field::TxNrBypass:
        return OptionControl::TxNrBypass;
    case Field::FinMode:
        return OptionControl::FinMode;
    case Field::CoarseMode:
        return OptionControl::CoarseMode;
    case Field::SwrProtect:
        return OptionControl::SwrProtect;
    case Field::ShowSqlLevel:
        return OptionControl::ShowSqlLevel;
    case Field::ShowVolLevel:
        return OptionControl::ShowVolLevel;
    case Field::ShowMicLevel:
        return OptionControl::ShowMicLevel;
    case Field::ExtensionBand:
        return OptionControl::ExtensionBand;
    case Field::BeepTone:
        return OptionControl::BeepTone;
    case Field::Asq:
        return OptionControl::Asq;
    default:
        return std::nullopt;
    }
}

// The texts the windows show for the field's values, in list order; empty
// where no window lists them.
QStringList entriesOf(Field field, const RadioSettings &settings, Language language)
{
    const auto onOff = [language] {
        return QStringList{Vocabulary::onOffName(1, language), Vocabulary::onOffName(2, language)};
    };
    switch (field) {
    case Field::Roger:
    case Field::PublicRoger:
    case Field::RogerToneRef: {
        // Every set, whether or not it is usable now.
        QStringList sets{Vocabulary::onOffName(1, language)};
        for (int set = 1; set <= RadioLimits::of(field).values.highest; ++set)
            sets << QString::number(set);
        return sets;
    }
    case Field::SwrMax:
    case Field::BatteryMin:
    case Field::BatteryMax: {
        QStringList tenths;
        const RadioLimits::Values values = RadioLimits::of(field).values;
        // Each value from lowest to highest is shown as tenths text, one entry per value.
        for (int v = values.lowest; v <= values.highest; ++v)
            tenths << EntryBoxRules::tenthsText(qint16(v));
        return tenths;
    }
    case Field::RecycleTimes:
        return ToneLists::recycleEntries(language);
    case Field::InterTime:
        return ToneLists::interTimeEntries();
    case Field::FrequencyCode:
        return ToneLists::frequencyEntries(language);
    case Field::LengthCode:
        return ToneLists::lengthEntries();
    case Field::Bandwidth:
        return {WeatherCaptions::bandwidthName(0).text(language),
                WeatherCaptions::bandwidthName(1).text(language)};
    default:
        break;
    }
    // Channel detail fields take their lists from the channel details. Option controls take theirs
    // from the option rules, and fall back to on/off when those rules list nothing.
    if (const auto detail = detailOf(field))
        return ChannelDetails::entries(*detail, settings, language);
    if (const auto control = controlOf(field)) {
        const QStringList entries = OptionFeatureRules::listEntries(*control, language, settings);
        return entries.isEmpty() ? onOff() : entries;
    }
    const RadioLimits::Values values = RadioLimits::of(field).values;
    // A plain 0/1 field is shown as on/off.
    if (values.lowest == 0 && values.highest == 1)
        return onOff();
    // An empty list makes valuesText show the values as numbers.
    return {};
}

void add(std::vector<Fault> &faults, Fault fault)
{
    faults.push_back(std::move(fault));
}

// A value field of a setting, a group or a band; `values` where they are not the table's.
void checkValue(std::vector<Fault> &faults, Field field, qint16 value,
                const RadioLimits::Values &values, Fault at)
{
    // Values inside the limits add nothing.
    if (values.holds(value))
        return;
    // `at` is a copy, so the caller's location stays as it was for the next field.
    at.field = field;
    at.value = value;
    at.why = Why::NotOffered;
    add(faults, at);
}

} // namespace

std::vector<Fault> channelFaults(const ChannelEntry &entry, int band, int group, int position,
                                 Scope scope)
{
    std::vector<Fault> faults;
    // A null group is one the radio does not have; in radio scope it gets no checks at all.
    const bool radioGroup = RadioLimits::groupOf(band, group) != nullptr;
    if (!radioGroup && scope == Scope::Radio)
        return faults;
    Fault at;
    at.band = band;
    at.group = group;
    at.position = position;
    at.number = entry.Number;

    const RadioLimits::Values numbers = RadioLimits::valuesOf(Field::Number, band, group);
    if (!numbers.holds(entry.Number)) {
        Fault f = at;
        f.field = Field::Number;
        f.value = entry.Number;
        // In a radio group a bad number is reported as outside the group's channel range;
        // elsewhere it is reported as not offered.
        f.why = radioGroup ? Why::OutsideGroup : Why::NotOffered;
        add(faults, f);
    }

    qint64 hertz = 0;
    const Stored stored = readStored(entry.Frequency, hertz);
    Fault f = at;
    f.field = Field::Frequency;
    // The stored text is kept so that reason can quote it or read its hertz again.
    f.stored = entry.Frequency.cleaned();
    // Text that is not digits is always a fault, while a blank or off-plan frequency is one only
    // in radio groups. A frequency is off-plan when snapping it to the group's plan moves it.
    if (stored == Stored::NotDigits) {
        f.why = Why::NotFrequency;
        add(faults, f);
    } else if (radioGroup && stored == Stored::Blank) {
        f.why = Why::NoFrequency;
        add(faults, f);
    } else if (radioGroup && stored == Stored::Digits &&
               FrequencyPlan::SnapToPlan(hertz, FrequencyPlan::PlanOf(band, group)) != hertz) {
        f.why = Why::OutsidePlan;
        // Value 0 because reason builds the off-plan text from the stored text, not from `value`.
        f.value = 0;
        add(faults, f);
    }

    // Walks the channel fields by their enum order from InUse to Power. Frequency is skipped
    // because the checks above already cover it.
    for (int k = int(Field::InUse); k <= int(Field::Power); ++k) {
        const Field field = Field(k);
        if (field == Field::Frequency || !reaches(scope, field, band, group))
            continue;
        checkValue(faults, field, RadioLimits::valueOf(entry, field),
                   RadioLimits::valuesOf(field, band, group), at);
    }
    return faults;
}

std::vector<Fault> check(const Configuration &config, Scope scope)
{
    std::vector<Fault> faults;
    const RadioSettings &s = config.settings;
    for (int band = 0; band < Model::kBands; ++band) {
        int channels = 0;
        bool validGroup = false;
        // Radio scope walks only the groups the radio has, while file scope walks every group the
        // model stores.
        const int groups = scope == Scope::Radio ? RadioGroups::groupsOf(band) : Model::kGroups;
        for (int group = 1; group <= groups; ++group) {
            const bool radioGroup = RadioLimits::groupOf(band, group) != nullptr;
            const int count = config.channelCount(band, group);
            // The first position of each number is recorded, so numbers 5, 7, 5 at positions 1 to
            // 3 give one fault, at position 3, and a further 5 would give another.
            std::map<int, int> numbers; // number -> first position
            for (int p = 1; p <= count; ++p) {
                const ChannelEntry &entry = config.channels.at(band, p, group);
                for (Fault &fault : channelFaults(entry, band, group, p, scope))
                    add(faults, std::move(fault));
                // Numbers used twice are reported only in radio groups.
                if (!radioGroup)
                    continue;
                if (!numbers.emplace(entry.Number, p).second) {
                    Fault f;
                    f.field = Field::Number;
                    f.why = Why::NumberTwice;
                    f.band = band;
                    f.group = group;
                    f.position = p;
                    f.number = entry.Number;
                    f.value = entry.Number;
                    add(faults, f);
                }
            }
            // Only radio groups count toward the band's channels and valid group, so groups the
            // radio lacks cannot satisfy the band rules.
            if (radioGroup) {
                channels += count;
                validGroup = validGroup || s.OptionFeatures.GroupValid(band, group) == 1;
            }
            Fault at;
            at.band = band;
            at.group = group;
            for (Field field : {Field::GroupValid, Field::WorkChannel, Field::CurrentChannel}) {
                if (!reaches(scope, field, band, group))
                    continue;
                const qint16 value = RadioLimits::valueOf(s, field, band, group);
                // A work channel outside a radio group's range is reported as OutsideGroup, and
                // `continue` keeps checkValue from adding a second fault for the same value.
                if (field == Field::WorkChannel && radioGroup &&
                    !RadioLimits::valuesOf(field, band, group).holds(value)) {
                    Fault f = at;
                    f.field = field;
                    f.value = value;
                    f.why = Why::OutsideGroup;
                    add(faults, f);
                    continue;
                }
                checkValue(faults, field, value, RadioLimits::valuesOf(field, band, group), at);
            }
        }
        Fault at;
        at.band = band;
        for (Field field : {Field::WorkGroup, Field::CurrentGroup}) {
            if (!reaches(scope, field, band))
                continue;
            // The limits are copied so that allowing zero stays local to this check.
            RadioLimits::Values values = RadioLimits::valuesOf(field, band);
            // An open takes a CB work group of 0 as the first group.
            if (field == Field::WorkGroup && scope == Scope::Files && band == Model::kCbBand)
                values.zeroToo = true;
            checkValue(faults, field, RadioLimits::valueOf(s, field, band), values, at);
        }
        // `at` already carries the band; the reason and field are set again for each band fault.
        if (channels == 0) {
            at.why = Why::NoChannel;
            at.field = Field::Number;
            add(faults, at);
        }
        if (!validGroup) {
            at.why = Why::NoValidGroup;
            at.field = Field::GroupValid;
            add(faults, at);
        }
    }

    // Settings faults carry no place, so their text shows only the caption.
    const Fault none;
    // Walks the settings fields by their enum order from Band to TxNrBypass.
    for (int k = int(Field::Band); k <= int(Field::TxNrBypass); ++k) {
        const Field field = Field(k);
        if (reaches(scope, field))
            checkValue(faults, field, RadioLimits::valueOf(s, field), RadioLimits::of(field).values,
                       none);
    }
    for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
        // Each tone set starts with a fresh location. RecycleTimes and InterTime faults are
        // checked before `tone` is set and so keep tone 0.
        Fault at;
        at.index = set;
        const RogerToneSet &tones = s.toneSet(set);
        for (Field field : {Field::RecycleTimes, Field::InterTime})
            checkValue(faults, field, RadioLimits::valueOf(tones, field),
                       RadioLimits::of(field).values, at);
        for (int tone = 1; tone <= RogerToneSet::kTones; ++tone) {
            at.tone = tone;
            for (Field field : {Field::FrequencyCode, Field::LengthCode})
                checkValue(faults, field, RadioLimits::valueOf(tones, field, tone),
                           RadioLimits::of(field).values, at);
        }
    }
    // Weather channels are checked only in file scope.
    if (scope == Scope::Files) {
        for (int k = 1; k <= RadioSettings::kWeatherChannelCount; ++k) {
            Fault at;
            at.index = k;
            for (Field field : {Field::WeatherInUse, Field::ExtraSwitch, Field::Bandwidth})
                checkValue(faults, field, RadioLimits::valueOf(s.weather(k), field),
                           RadioLimits::of(field).values, at);
        }
    }
    return faults;
}

QString place(const Fault &fault, Language language)
{
    // Band faults are placed by the band's name alone.
    if (fault.why == Why::NoChannel || fault.why == Why::NoValidGroup)
        return bandName(fault.band);
    switch (RadioLimits::of(fault.field).record) {
    case Record::Channel:
        return groupPlace(fault.band, fault.group) + u" CH "_s + QString::number(fault.number);
    case Record::Group:
        return groupPlace(fault.band, fault.group);
    case Record::Band:
        return bandName(fault.band);
    case Record::Settings:
        // Settings have no place, so an empty text is returned.
        break;
    case Record::ToneSet:
        return ToneTexts::text(ToneTexts::kTab, language) + u' ' + QString::number(fault.index);
    case Record::Tone:
        // A tone fault names the tab, the set and the tone, as "<tab> 2, <tone name>".
        return ToneTexts::text(ToneTexts::kTab, language) + u' ' + QString::number(fault.index) +
               u", "_s + ToneTexts::text(ToneTexts::kFirstTone + fault.tone - 1, language);
    case Record::Weather:
        return WeatherCaptions::title().text(language) + u' ' + QString::number(fault.index);
    }
    return {};
}

QString caption(Field field, Language language)
{
    using ChannelCaptions::Entry;
    // Lookup order: the channel detail label, then the option caption, then the fixed captions
    // below, then the model's key.
    if (const auto detail = detailOf(field))
        return ChannelDetails::label(*detail, language);
    if (const auto control = controlOf(field)) {
        const QString text = OptionFeatureCaptions::caption(*control).text(language);
        const bool isPublic = field == Field::PublicBusy || field == Field::PublicHiCut ||
                              field == Field::PublicRoger || field == Field::PublicPower;
        // Public settings are prefixed by the public frame's caption so that they can be told
        // apart from their general namesakes.
        return isPublic ? OptionFeatureCaptions::publicFrame().text(language) + u": "_s + text
                        : text;
    }
    const QString battery = OptionFeatureCaptions::batteryFrame().text(language) + u' ';
    switch (field) {
    case Field::Number:
        return ChannelCaptions::text(Entry::NumberHeading, language);
    case Field::Frequency:
        return ChannelCaptions::text(Entry::FrequencyHeading, language);
    case Field::GroupValid:
        return ChannelCaptions::text(Entry::GroupValid, language);
    case Field::WorkChannel:
        return ChannelCaptions::text(Entry::WorkChannel, language);
    case Field::WorkGroup:
        return ChannelCaptions::text(Entry::WorkGroupLabel, language);
    case Field::SwrMax:
        return OptionFeatureCaptions::caption(OptionControl::SwrProtect).text(language) + u' ' +
               QString::fromLatin1(OptionFeatureCaptions::kSwrMaxLabel);
    case Field::BatteryMin:
        return battery + QString::fromLatin1(OptionFeatureCaptions::kBatteryMinLabel);
    case Field::BatteryMax:
        return battery + QString::fromLatin1(OptionFeatureCaptions::kBatteryMaxLabel);
    case Field::RecycleTimes:
        return ToneTexts::text(ToneTexts::kRecycleTimes, language);
    case Field::InterTime:
        return ToneTexts::text(ToneTexts::kInterTime, language);
    case Field::FrequencyCode:
        return ToneTexts::text(ToneTexts::kFrequencyHeading, language);
    case Field::LengthCode:
        return ToneTexts::text(ToneTexts::kLengthHeading, language);
    case Field::Bandwidth:
        return ChannelCaptions::text(Entry::BandwidthHeading, language);
    default:
        break;
    }
    // Fields no window shows go by the model's name.
    return RadioLimits::keyOf(field);
}

QString valuesText(Field field, int band, int group, const RadioSettings &settings,
                   Language language)
{
    const RadioLimits::Values values = RadioLimits::valuesOf(field, band, group);
    QStringList entries = entriesOf(field, settings, language);
    // Where no list matches the limits, the values are told by their numbers.
    if (entries.size() != values.count()) {
        entries.clear();
        for (int position = 0; position < values.count(); ++position)
            entries << QString::number(values.at(position));
    }
    constexpr qsizetype kListedInFull = 6;
    if (entries.size() <= kListedInFull)
        return entries.join(u", "_s);
    // A list that starts with a word before its numbers shows the word and the range.
    const auto isNumber = [](const QString &entry) {
        return !entry.isEmpty() && entry.front().isDigit();
    };
    // For example, ["Off", "1", …, "9"] is shown as "Off, 1 … 9". at(1) exists here because the
    // list has more than six entries.
    if (!isNumber(entries.front()) && isNumber(entries.at(1)))
        return entries.front() + u", "_s + entries.at(1) + u" … "_s + entries.back();
    return entries.front() + u" … "_s + entries.back();
}

QString reason(const Fault &fault, const RadioSettings &settings, Language language)
{
    switch (fault.why) {
    case Why::NotOffered:
        return kNotOffered.text(language)
            .arg(fault.value)
            .arg(valuesText(fault.field, fault.band, fault.group, settings, language));
    case Why::OutsideGroup:
        // The upper bound quoted is the group's channel count from RadioGroups.
        return kOutsideGroup.text(language)
            .arg(fault.value)
            .arg(RadioGroups::channelsOf(fault.band, fault.group));
    case Why::NumberTwice:
        return kNumberTwice.text(language).arg(fault.value);
    case Why::NoFrequency:
        return kNoFrequency.text(language);
    case Why::NotFrequency:
        return kNotFrequency.text(language).arg(fault.stored);
    case Why::OutsidePlan: {
        QStringList segments;
        for (const PlanSegment &segment : FrequencyPlan::PlanOf(fault.band, fault.group))
            segments << kPlanSegment.text(language).arg(FrequencyPlan::mhzText(segment.lowerHz),
                                                        FrequencyPlan::mhzText(segment.upperHz),
                                                        QString::number(segment.stepHz / 1000));
        FixedText<8> stored;
        // The stored text is put back into a fixed text so that its hertz can be read again; text
        // that is not digits shows as 0 MHz.
        stored.setText(fault.stored);
        return kOutsidePlan.text(language).arg(
            FrequencyPlan::mhzText(FrequencyPlan::storedHertz(stored).value_or(0)),
            segments.join(u", "_s));
    }
    case Why::NoChannel:
        return kNoChannel.text(language);
    case Why::NoValidGroup:
        return kNoValidGroup.text(language);
    }
    // Reached only for a reason value the switch does not list.
    return {};
}

QString text(const Fault &fault, const RadioSettings &settings, Language language)
{
    const QString where = place(fault, language);
    const QString why = reason(fault, settings, language);
    // Band faults skip the caption, since they concern no single field.
    if (fault.why == Why::NoChannel || fault.why == Why::NoValidGroup)
        return where + u": "_s + why;
    const QString field = caption(fault.field, language);
    // A fault without a place reads "caption: reason"; one with a place reads "place: caption:
    // reason".
    return (where.isEmpty() ? field : where + u": "_s + field) + u": "_s + why;
}

QStringList texts(const std::vector<Fault> &faults, const RadioSettings &settings,
                  Language language)
{
    QStringList lines;
    for (const Fault &fault : faults)
        lines << text(fault, settings, language);
    return lines;
}

} // namespace RadioRules
