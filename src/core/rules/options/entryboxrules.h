#pragma once

#include <QString>

// How the option window's three entry boxes commit: the SWR threshold and the
// battery-voltage window, each shown in volts (or ratio) with one decimal and
// stored in tenths.
namespace EntryBoxRules {

// The text a box shows for a stored value in tenths ("16.8" for 168).
QString tenthsText(qint16 stored);

struct SwrEntry
{
    QString text;
    qint16 SwrMax = 0;
};

// Clamps to 1.2 .. 20.0; a text that is not a number becomes "20.0".
SwrEntry commitSwrMax(const QString &text);

enum class BatteryBox { Lower, Upper };

struct BatteryEntries
{
    QString lower;
    QString upper;
    qint16 BatteryMin = 0;
    qint16 BatteryMax = 0;
};

// Clamps the edited box to 9.0 .. 17.0 (a text that is not a number becomes
// "9.0"); then, when the upper limit has fallen below the lower one, the two
// texts change places. Both limits are stored from the resulting texts.
BatteryEntries commitBattery(BatteryBox edited, const QString &lowerText, const QString &upperText);

} // namespace EntryBoxRules
