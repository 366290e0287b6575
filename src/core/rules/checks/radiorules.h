#pragma once

#include "core/data/radiolimits.h"
#include "core/i18n/language.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ChannelEntry;
struct Configuration;
struct RadioSettings;

// The radio's rules over a whole configuration, against its limits
// (RadioLimits): every fault is found and told in words. The windows keep
// these rules as they edit; the text format's load reports what breaks them,
// the CSV import and the Channel List paste refuse it, and a write to a radio
// checks them first (WriteCheck).
//
// The rules: every field holds a value of its list; a channel of a group the
// radio has holds a number of the group, one no other channel of the group
// holds, and a frequency of the group's plan; each band has a channel and a
// valid group.
namespace RadioRules {

enum class Scope {
    Radio, // what a write sends: the groups the radio has, the fields it keeps
    Files  // everything the data files keep
};

enum class Why {
    NotOffered,   // a value the field's list lacks
    OutsideGroup, // a channel number past the group's last channel
    NumberTwice,  // a channel number two channels of a group hold
    NoFrequency,  // a channel without a frequency (blank or erased)
    NotFrequency, // a frequency text that is not a number
    OutsidePlan,  // a frequency the group's plan does not hold
    NoChannel,    // a band without a channel
    NoValidGroup, // a band without a valid group
};

struct Fault
{
    RadioLimits::Field field = RadioLimits::Field::Number;
    Why why = Why::NotOffered;
    int band = 0;
    int group = 0;    // group fields and channels
    int position = 0; // a channel's position in its group (from 1)
    int number = 0;   // a channel's number
    int index = 0;    // a tone set or weather channel (from 1)
    int tone = 0;     // a tone of a set (from 1)
    int value = 0;    // the value, or the channel's number
    QString stored;   // a frequency as stored

    friend bool operator==(const Fault &, const Fault &) = default;
};

std::vector<Fault> check(const Configuration &config, Scope scope = Scope::Radio);

// The faults of one channel as it would stand in the band's group at
// `position`: its number, its frequency and its values (the rules that need
// the whole group, such as a number given twice, are check()'s).
std::vector<Fault> channelFaults(const ChannelEntry &entry, int band, int group, int position,
                                 Scope scope = Scope::Radio);

// Where the fault lies, in the windows' terms: "CB EU CH 12", "CB EU", "CB",
// "RB Tone 3", "" for a setting of the option window.
QString place(const Fault &fault, Language language);
// The field as the windows caption it: "Power", "TOT", "Work CHX".
QString caption(RadioLimits::Field field, Language language);
// Why it is a fault, the value included: "3 is not one of the values the
// windows offer (Low, Mid, High)".
QString reason(const Fault &fault, const RadioSettings &settings, Language language);
// The whole fault: "CB EU CH 12: Power: 3 is not one of ... (Low, Mid, High)".
QString text(const Fault &fault, const RadioSettings &settings, Language language);
QStringList texts(const std::vector<Fault> &faults, const RadioSettings &settings,
                  Language language);

// The field's values as the windows show them: "Low, Mid, High", "Off, 30s … 600s".
QString valuesText(RadioLimits::Field field, int band, int group, const RadioSettings &settings,
                   Language language);

} // namespace RadioRules
