#pragma once

#include "core/data/bandgroup.h"

#include <QString>
#include <array>
#include <string_view>

struct ChannelEntry;
struct RadioSettings;
struct RogerToneSet;
struct WeatherChannel;

// One stretch of a channel plan: every frequency lowerHz + k x stepHz up to
// upperHz (both ends on the raster).
struct PlanSegment
{
    qint64 lowerHz = 0;
    qint64 upperHz = 0;
    qint64 stepHz = 5000;

    friend bool operator==(const PlanSegment &, const PlanSegment &) = default;
};

// The radio's limits, each declared once: what every group holds (its name,
// channels and frequency plan) and what every field of the configuration may
// hold. The JSON text, the CSV import, the windows' lists, the check before a
// write, the clamping of a read and the comparison's texts all read them here.
namespace RadioLimits {

// The national plans in hertz.
inline constexpr PlanSegment kStandardPlan{26'965'000, 27'405'000, 5'000};
inline constexpr PlanSegment kGermanPlan{26'565'000, 27'405'000, 5'000};
inline constexpr PlanSegment kPolishPlan{26'960'000, 27'405'000, 5'000};
inline constexpr PlanSegment kBritishPlan{27'601'250, 27'991'250, 10'000};
inline constexpr PlanSegment kHfPlan{25'615'000, 28'305'000, 5'000};

// A group the radio has.
struct GroupLimits
{
    int band = 0;
    int group = 1;
    std::u16string_view name;
    int channels = 40;
    // The frequencies it accepts: the union of its first `segments` segments.
    std::array<PlanSegment, 2> plan{};
    int segments = 1;
};

// CB EU CE UK PL I2 DE IN, then HF A to F, by band and group number. DE holds
// channels 41-80 at 26.565 - 26.955 MHz; UK has its own plan (27.60125 + k x
// 10 kHz) besides the common one; PL starts 5 kHz lower.
inline constexpr std::array<GroupLimits, 13> kGroups{{
    {0, 1, u"EU", 40, {kStandardPlan}, 1},
    {0, 2, u"CE", 40, {kStandardPlan}, 1},
    {0, 3, u"UK", 40, {kStandardPlan, kBritishPlan}, 2},
    {0, 4, u"PL", 40, {kPolishPlan}, 1},
    {0, 5, u"I2", 40, {kStandardPlan}, 1},
    {0, 6, u"DE", 80, {kGermanPlan}, 1},
    {0, 7, u"IN", 40, {kStandardPlan}, 1},
    {1, 1, u"A", 40, {kHfPlan}, 1},
    {1, 2, u"B", 40, {kHfPlan}, 1},
    {1, 3, u"C", 40, {kHfPlan}, 1},
    {1, 4, u"D", 40, {kHfPlan}, 1},
    {1, 5, u"E", 40, {kHfPlan}, 1},
    {1, 6, u"F", 40, {kHfPlan}, 1},
}};

// The radio's group in kGroups; -1 for a group only the files keep.
constexpr int groupIndexOf(int band, int group)
{
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        if (kGroups[i].band == band && kGroups[i].group == group)
            return int(i);
    }
    return -1;
}

// The radio's group; nullptr for a group only the files keep.
inline const GroupLimits *groupOf(int band, int group)
{
    const int index = groupIndexOf(band, group);
    return index < 0 ? nullptr : &kGroups[std::size_t(index)];
}

// The groups a band has; 0 for a band the radio does not have.
constexpr int groupCountOf(int band)
{
    int count = 0;
    for (const GroupLimits &limits : kGroups)
        count += limits.band == band ? 1 : 0;
    return count;
}

// The values a field may hold: lowest..highest, and 0 as well where a list
// offers "none" below its range (a roger-beep tone's pitch).
struct Values
{
    int lowest = 0;
    int highest = 0;
    bool zeroToo = false;

    constexpr bool holds(int value) const
    {
        return (value >= lowest && value <= highest) || (zeroToo && value == 0);
    }
    // The first value of the list.
    constexpr int first() const { return zeroToo && lowest > 0 ? 0 : lowest; }
    // How many values the list holds.
    constexpr int count() const { return highest - lowest + 1 + (zeroToo && lowest > 0 ? 1 : 0); }
    // The value `position` places into the list (0 = the first).
    constexpr int at(int position) const
    {
        return zeroToo && lowest > 0 ? (position == 0 ? 0 : lowest + position - 1)
                                     : lowest + position;
    }

    friend bool operator==(const Values &, const Values &) = default;
};

// Every field of the configuration that has limits, by the model's name. The
// option words follow OptionWord's order.
enum class Field : int {
    // a channel's
    Number,
    InUse,
    Frequency, // limited by its group's plan, not by Values
    CtcIndex,
    DcsIndex,
    Busy,
    HiCut,
    Rep,
    Cdt,
    Public,
    Roger,
    Power,
    // a group's
    GroupValid,
    WorkChannel,
    CurrentChannel,
    // a band's
    WorkGroup,
    CurrentGroup,
    // the settings record's
    Band,
    CurrentWeatherChannel,
    ShowSqlLevel, // option words 54..77
    ShowVolLevel,
    ShowMicLevel,
    ExtensionBand,
    TvSignalHold,
    BeepTone,
    Asq,
    SwrProtect,
    ShowVswrOnTx,
    Mon,
    WeatherSqlLevel,
    Tot,
    PublicSwitch,
    PublicBusy,
    PublicHiCut,
    RogerToneRef,
    BatteryMin,
    BatteryMax,
    SwrMax,
    PublicRoger,
    PublicPower,
    FinMode,
    FinStep,
    CoarseMode,
    VoxLevel,
    VoxTime,
    RxComp,
    TxGate,
    MicType,
    RxNrBypass,
    TxNrBypass,
    // a roger-beep tone set's, and one of its tones'
    RecycleTimes,
    InterTime,
    FrequencyCode,
    LengthCode,
    // a weather channel's
    WeatherInUse,
    ExtraSwitch,
    Bandwidth,
};

// Where a field lives: per channel, per group, per band, once in the
// settings, per tone set, per tone, per weather channel.
enum class Record { Channel, Group, Band, Settings, ToneSet, Tone, Weather };

// Whether the radio keeps the field (every write sends it) or only the files do.
enum class Reach { Radio, Files };

struct FieldLimits
{
    Field field;
    std::u16string_view key; // the model's name, also the text format's key
    Record record;
    Values values;
    Reach reach;
};

inline constexpr std::array<FieldLimits, std::size_t(Field::Bandwidth) + 1> kFields{{
    {Field::Number, u"Number", Record::Channel, {1, Model::kPositions}, Reach::Radio},
    {Field::InUse, u"InUse", Record::Channel, {0, 1}, Reach::Files},
    {Field::Frequency, u"Frequency", Record::Channel, {}, Reach::Radio},
    {Field::CtcIndex, u"CtcIndex", Record::Channel, {0, 37}, Reach::Radio},
    {Field::DcsIndex, u"DcsIndex", Record::Channel, {0, 103}, Reach::Radio},
    {Field::Busy, u"Busy", Record::Channel, {0, 1}, Reach::Radio},
    {Field::HiCut, u"HiCut", Record::Channel, {0, 1}, Reach::Radio},
    {Field::Rep, u"Rep", Record::Channel, {0, 2}, Reach::Radio},
    {Field::Cdt, u"Cdt", Record::Channel, {0, 2}, Reach::Radio},
    {Field::Public, u"Public", Record::Channel, {0, 1}, Reach::Radio},
    {Field::Roger, u"Roger", Record::Channel, {0, 8}, Reach::Radio},
    {Field::Power, u"Power", Record::Channel, {0, 2}, Reach::Radio},
    {Field::GroupValid, u"GroupValid", Record::Group, {0, 1}, Reach::Radio},
    {Field::WorkChannel, u"WorkChannel", Record::Group, {0, Model::kPositions}, Reach::Radio},
    {Field::CurrentChannel, u"CurrentChannel", Record::Group, {0, Model::kPositions}, Reach::Files},
    {Field::WorkGroup, u"WorkGroup", Record::Band, {1, Model::kGroups}, Reach::Radio},
    {Field::CurrentGroup, u"CurrentGroup", Record::Band, {0, Model::kGroups}, Reach::Files},
    {Field::Band, u"Band", Record::Settings, {0, Model::kBands - 1}, Reach::Radio},
    {Field::CurrentWeatherChannel,
     u"CurrentWeatherChannel",
     Record::Settings,
     {0, 31},
     Reach::Files},
    {Field::ShowSqlLevel, u"ShowSqlLevel", Record::Settings, {0, 1}, Reach::Radio},
    {Field::ShowVolLevel, u"ShowVolLevel", Record::Settings, {0, 1}, Reach::Radio},
    {Field::ShowMicLevel, u"ShowMicLevel", Record::Settings, {0, 1}, Reach::Radio},
    {Field::ExtensionBand, u"ExtensionBand", Record::Settings, {0, 1}, Reach::Radio},
    {Field::TvSignalHold, u"TvSignalHold", Record::Settings, {0, 1}, Reach::Files},
    {Field::BeepTone, u"BeepTone", Record::Settings, {0, 1}, Reach::Radio},
    {Field::Asq, u"Asq", Record::Settings, {0, 1}, Reach::Radio},
    {Field::SwrProtect, u"SwrProtect", Record::Settings, {0, 1}, Reach::Radio},
    {Field::ShowVswrOnTx, u"ShowVswrOnTx", Record::Settings, {0, 1}, Reach::Files},
    {Field::Mon, u"Mon", Record::Settings, {0, 32}, Reach::Radio},
    {Field::WeatherSqlLevel, u"WeatherSqlLevel", Record::Settings, {1, 9}, Reach::Files},
    {Field::Tot, u"Tot", Record::Settings, {0, 20}, Reach::Radio},
    {Field::PublicSwitch, u"PublicSwitch", Record::Settings, {0, 1}, Reach::Files},
    {Field::PublicBusy, u"PublicBusy", Record::Settings, {0, 1}, Reach::Radio},
    {Field::PublicHiCut, u"PublicHiCut", Record::Settings, {0, 1}, Reach::Radio},
    {Field::RogerToneRef, u"RogerToneRef", Record::Settings, {0, 8}, Reach::Files},
    {Field::BatteryMin, u"BatteryMin", Record::Settings, {90, 170}, Reach::Radio},
    {Field::BatteryMax, u"BatteryMax", Record::Settings, {90, 170}, Reach::Radio},
    {Field::SwrMax, u"SwrMax", Record::Settings, {12, 200}, Reach::Radio},
    {Field::PublicRoger, u"PublicRoger", Record::Settings, {0, 8}, Reach::Radio},
    {Field::PublicPower, u"PublicPower", Record::Settings, {0, 2}, Reach::Radio},
    {Field::FinMode, u"FinMode", Record::Settings, {0, 3}, Reach::Radio},
    {Field::FinStep, u"FinStep", Record::Settings, {0, 2}, Reach::Radio},
    {Field::CoarseMode, u"CoarseMode", Record::Settings, {0, 3}, Reach::Radio},
    {Field::VoxLevel, u"VoxLevel", Record::Settings, {0, 9}, Reach::Radio},
    {Field::VoxTime, u"VoxTime", Record::Settings, {0, 8}, Reach::Radio},
    {Field::RxComp, u"RxComp", Record::Settings, {0, 1}, Reach::Radio},
    {Field::TxGate, u"TxGate", Record::Settings, {0, 1}, Reach::Radio},
    {Field::MicType, u"MicType", Record::Settings, {0, 1}, Reach::Radio},
    {Field::RxNrBypass, u"RxNrBypass", Record::Settings, {0, 5}, Reach::Radio},
    {Field::TxNrBypass, u"TxNrBypass", Record::Settings, {0, 5}, Reach::Radio},
    {Field::RecycleTimes, u"RecycleTimes", Record::ToneSet, {0, 10}, Reach::Radio},
    {Field::InterTime, u"InterTime", Record::ToneSet, {0, 255}, Reach::Radio},
    {Field::FrequencyCode, u"FrequencyCode", Record::Tone, {40, 255, true}, Reach::Radio},
    {Field::LengthCode, u"LengthCode", Record::Tone, {0, 255}, Reach::Radio},
    {Field::WeatherInUse, u"InUse", Record::Weather, {0, 1}, Reach::Files},
    {Field::ExtraSwitch, u"ExtraSwitch", Record::Weather, {0, 1}, Reach::Files},
    {Field::Bandwidth, u"Bandwidth", Record::Weather, {0, 1}, Reach::Files},
}};

constexpr const FieldLimits &of(Field field)
{
    return kFields[std::size_t(field)];
}

constexpr bool inFieldOrder()
{
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (kFields[i].field != Field(i))
            return false;
    }
    return true;
}
static_assert(inFieldOrder(), "kFields lists every field once, in Field order");

// The option words 54..77 in word order, the first and the last.
inline constexpr Field kFirstOptionWord = Field::ShowSqlLevel;
inline constexpr Field kLastOptionWord = Field::CoarseMode;
inline constexpr int kFirstOptionWordIndex = 54;
// The option word of a field of kFirstOptionWord..kLastOptionWord.
constexpr int optionWordOf(Field field)
{
    return kFirstOptionWordIndex + int(field) - int(kFirstOptionWord);
}
constexpr bool isOptionWord(Field field)
{
    return int(field) >= int(kFirstOptionWord) && int(field) <= int(kLastOptionWord);
}

// The values of a field where it lies: a channel's number and a group's work
// channel end at the group's last channel (the model's 80 in a group only the
// files keep), the work group at the band's last group.
Values valuesOf(Field field, int band = 0, int group = 1);

// Whether a write sends the field of this band and group: a field the radio
// keeps, in a group it has (and of the band's words, the CB work group only).
bool reachesRadio(Field field, int band = 0, int group = 1);

// A field's stored value. `band` and `group` place group and band fields,
// `index` (from 1) a tone set, tone or weather channel.
qint16 &valueOf(ChannelEntry &entry, Field field);
qint16 valueOf(const ChannelEntry &entry, Field field);
qint16 &valueOf(RadioSettings &settings, Field field, int band = 0, int group = 1);
qint16 valueOf(const RadioSettings &settings, Field field, int band = 0, int group = 1);
qint16 &valueOf(RogerToneSet &set, Field field, int tone = 1);
qint16 valueOf(const RogerToneSet &set, Field field, int tone = 1);
qint16 &valueOf(WeatherChannel &weather, Field field);
qint16 valueOf(const WeatherChannel &weather, Field field);

// The field's name as a text.
QString keyOf(Field field);

} // namespace RadioLimits
