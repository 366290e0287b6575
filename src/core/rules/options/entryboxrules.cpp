#include "core/rules/options/entryboxrules.h"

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
    return qint16(NumberText::roundHalfEven(NumberText::toDouble(text).value_or(0.0) * 10));
}

} // namespace

QString tenthsText(qint16 stored)
{
    return NumberText::fixed(stored / 10.0, 1);
}

SwrEntry commitSwrMax(const QString &text)
{
    SwrEntry entry;
    entry.text = clampedText(text, 1.2, 20.0, u"20.0"_s);
    entry.SwrMax = tenths(entry.text);
    return entry;
}

BatteryEntries commitBattery(BatteryBox edited, const QString &lowerText, const QString &upperText)
{
    BatteryEntries entries{lowerText, upperText};
    QString &box = edited == BatteryBox::Lower ? entries.lower : entries.upper;
    box = clampedText(box, 9.0, 17.0, u"9.0"_s);
    const double lower = NumberText::toDouble(entries.lower).value_or(0.0);
    const double upper = NumberText::toDouble(entries.upper).value_or(0.0);
    if (upper < lower)
        std::swap(entries.lower, entries.upper);
    entries.BatteryMin = tenths(entries.lower);
    entries.BatteryMax = tenths(entries.upper);
    return entries;
}

} // namespace EntryBoxRules
