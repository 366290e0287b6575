#pragma once

#include "i18n/language.h"

#include <QStringList>
#include <array>

struct ChannelEntry;
struct Configuration;

// The per-channel settings the detail panel shows for the grid's current row.
// A selector's position is the stored value; Cdt, CtcIndex, DcsIndex, Roger
// and Power have no row and are never touched.
namespace ChannelDetails {

enum class Field { Rep, Public, Busy, HiCut };
inline constexpr std::array kFields{Field::Rep, Field::Public, Field::Busy, Field::HiCut};

// "OFF", "ON" in the language: two-state settings, stored as their position.
QStringList onOffEntries(Language language);

// The selector entries in position order: REP "OFF", "+", "-"; the others
// "OFF", "ON" in the language.
QStringList entries(Field field, Language language);
QString label(Field field, Language language);

// The panel's caption for channel `number`.
QString caption(int number, Language language);

qint16 value(const ChannelEntry &entry, Field field);

// Stores a chosen position into the channel numbered `row`; false when the
// group has no such channel (nothing is stored then).
bool store(Configuration &config, int band, int group, int row, Field field, int position);

// BUSY and HI-CUT are the channel's own only while Public is OFF (or not chosen).
constexpr bool ownBusyHiCut(int publicPosition)
{
    return publicPosition < 1;
}

} // namespace ChannelDetails
