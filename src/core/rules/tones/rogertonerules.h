#pragma once

#include "core/data/rogertoneset.h"
#include "core/i18n/language.h"

#include <QList>
#include <QStringList>
#include <array>

struct Configuration;
struct RadioSettings;

// Which tone sets may be referred to, and keeping the references to them
// valid when a set stops being usable.
namespace RogerToneRules {

constexpr int kSets = 8;
// Channel references are checked in these groups only; groups 11 and 12 keep
// what they hold.
constexpr int kLastCheckedGroup = 10;

// n when set n (1..8) is usable; 0 for 0, for numbers outside 1..8 and for a
// set that is not usable.
int usableSet(const RadioSettings &settings, int n);
int usableSetCount(const RadioSettings &settings);

// What a roger-beep list offers: 0 (OFF) and the usable sets in order, and
// their texts, "OFF" and the set numbers.
QList<int> choosableSets(const RadioSettings &settings);
QStringList choiceEntries(const RadioSettings &settings, Language language);

// What clearing the references to sets no longer usable changed.
struct ClearedReferences
{
    int channels = 0;
    bool publicChannel = false;
};
// Clears every channel reference (groups 1..10 of both bands), the public
// channel's and the tone reference word that name a set no longer usable.
ClearedReferences clearUnusableReferences(Configuration &config);

// Switching a set's repeat to "Off" is refused while only one set is usable,
// whichever set that is.
bool refusesRecycleTimes(const RadioSettings &settings, int picked);

// Silencing every tone of the shown set is refused while only one set is
// usable. `lengths` are the length entries the set's lists would show.
bool refusesLengths(const RadioSettings &settings,
                    const std::array<int, RogerToneSet::kTones> &lengths);

} // namespace RogerToneRules
