/*
 * Turns the text of the option window's SWR and battery boxes into stored values. The text is read
 * as a number, clamped to the field's limits in volts and rewritten with one decimal. The stored
 * tenths are then taken from that rewritten text, so the box and the store agree.
 */
#include "core/rules/options/entryboxrules.h"

#include "core/data/radiolimits.h"
#include "core/support/numbertext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EntryBoxRules {

namespace {

QString clampedText(const QString &text, double lowest, double highest, const QString &fallback)
{
    const auto value = NumberText::toDouble(text);
    if (!value)
        return fallback;
    return NumberText::fixed(std::clamp(*value, lowest, highest), 1);
}

qint16 tenths(const QString &text)
{
    // Scales to tenths and rounds half to even: "16.8" gives 168, and a text that is not a number
    // gives 0.
    return qint16(NumberText::roundHalfEven(NumberText::toDouble(text).value_or(0.0) * 10));
}

// A field's limits, stored in tenths, as the box shows them.
double lowestShown(RadioLimits::Field field)
{
    return RadioLimits::of(field).values.lowest / 10.0;
}
double highestShown(RadioLimits::Field field)
{
    return RadioLimits::of(field).values.highest / 10.0;
}

} // namespace

QString tenthsText(qint16 stored)
{
    return NumberText::fixed(stored / 10.0, 1);
}

SwrEntry commitSwrMax(const QString &text)
{
    using RadioLimits::Field;
    SwrEntry entry;
    entry.text = clampedText(text, lowestShown(Field::SwrMax), highestShown(Field::SwrMax),
                             NumberText::fixed(highestShown(Field::SwrMax), 1));
    entry.SwrMax = tenths(entry.text);
    return entry;
}

BatteryEntries commitBattery(BatteryBox edited, const QString &lowerText, const QString &upperText)
{
    BatteryEntries entries{lowerText, upperText};
    // Only the edited box is clamped; the other box's text is taken as it stands.
    QString &box = edited == BatteryBox::Lower ? entries.lower : entries.upper;
    using RadioLimits::Field;
    // Both boxes share one range, from BatteryMin's lowest value to BatteryMax's highest.
    box = clampedText(box, lowestShown(Field::BatteryMin), highestShown(Field::BatteryMax),
                      NumberText::fixed(lowestShown(Field::BatteryMin), 1));
    const double lower = NumberText::toDouble(entries.lower).value_or(0.0);
    const double upper = NumberText::toDouble(entries.upper).value_or(0.0);
    // Example: lower "14.0" and upper edited to "12.0". The texts swap, so BatteryMin is 120 and
    // BatteryMax is 140.
    if (upper < lower)
        std::swap(entries.lower, entries.upper);
    entries.BatteryMin = tenths(entries.lower);
    entries.BatteryMax = tenths(entries.upper);
    return entries;
}

} // namespace EntryBoxRules
