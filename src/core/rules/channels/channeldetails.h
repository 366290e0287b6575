#pragma once

#include "core/data/radiolimits.h"
#include "core/i18n/uitext.h"

#include <QList>
#include <QStringList>
#include <array>

struct ChannelEntry;
struct Configuration;
struct RadioSettings;

// The per-channel settings the detail panel shows for the grid's current row,
// and the roger-beep and power lists the public channel shares with it.
namespace ChannelDetails {

enum class Field { Rep, Public, Busy, HiCut, Cdt, CtcIndex, DcsIndex, Roger, Power };
inline constexpr std::array kFields{Field::Rep,      Field::Public, Field::Busy,
                                    Field::HiCut,    Field::Cdt,    Field::CtcIndex,
                                    Field::DcsIndex, Field::Roger,  Field::Power};

// The field as the radio's limits name it.
constexpr RadioLimits::Field radioField(Field field)
{
    switch (field) {
    case Field::Rep:
        return RadioLimits::Field::Rep;
    case Field::Public:
        return RadioLimits::Field::Public;
    case Field::Busy:
        return RadioLimits::Field::Busy;
    case Field::HiCut:
        return RadioLimits::Field::HiCut;
    case Field::Cdt:
        return RadioLimits::Field::Cdt;
    case Field::CtcIndex:
        return RadioLimits::Field::CtcIndex;
    case Field::DcsIndex:
        return RadioLimits::Field::DcsIndex;
    case Field::Roger:
        return RadioLimits::Field::Roger;
    case Field::Power:
        break;
    }
    return RadioLimits::Field::Power;
}

// "OFF", "ON" in the language: two-state settings, stored as their position.
QStringList onOffEntries(Language language);

// "OFF" and the numbers of the tone sets that are usable now.
QStringList rogerEntries(const RadioSettings &settings, Language language);
// "Low", "Mid", "High" in the language.
QStringList powerEntries(Language language);

// The selector entries in position order. Every list but the roger beep's
// stores its position; the roger beep's stores the set number shown (OFF 0).
QStringList entries(Field field, const RadioSettings &settings, Language language);
const UiText &labelText(Field field);
QString label(Field field, Language language);

// The value each position of the field's list stores.
QList<int> storedValues(Field field, const RadioSettings &settings);
// The position that shows `stored`; -1 for a value the list lacks.
int shownPosition(Field field, int stored, const RadioSettings &settings);
// The entry that shows `stored` ("High", "100.0", "D074N"); a value the list
// lacks is given as it is, in brackets ("(57)"), so that no text hides what is stored.
QString shownText(Field field, int stored, const RadioSettings &settings, Language language);

// The panel's caption for channel `number`.
QString caption(int number, Language language);

qint16 value(const ChannelEntry &entry, Field field);

// Stores the value of a chosen position into the channel numbered `row`;
// false when the group has no such channel or the list no such position
// (nothing is stored then).
bool store(Configuration &config, int band, int group, int row, Field field, int position);

// BUSY and HI-CUT are the channel's own only while Public is OFF (or not chosen).
constexpr bool ownBusyHiCut(int publicPosition)
{
    return publicPosition < 1;
}

// Whether a row can be chosen, given the tone type's position: the CTCSS tone
// only with CTCSS, the DCS code only with DCS; other rows always.
constexpr bool toneRowEnabled(Field field, int cdtPosition)
{
    if (field == Field::CtcIndex)
        return cdtPosition == 1;
    if (field == Field::DcsIndex)
        return cdtPosition == 2;
    return true;
}

} // namespace ChannelDetails
