/*
 * Builds the tone designer's list texts and converts between stored codes and list positions.
 * Lengths, gaps and frequencies are shown in tens of the stored code, and the frequency list has a
 * leading "None" entry, so its positions are offset by one from the codes.
 */
#include "core/rules/tones/tonelists.h"

#include "core/data/radiolimits.h"
#include "core/rules/tones/tonetexts.h"

namespace ToneLists {

namespace {

using RadioLimits::Field;

// The designer offers the values of the radio's limits.
constexpr int kLowestCode = RadioLimits::of(Field::FrequencyCode).values.lowest;
constexpr int kHighestCode = RadioLimits::of(Field::FrequencyCode).values.highest;

// The texts are 10 times each n from first to last; the list is empty when first is greater than
// last.
QStringList tens(int first, int last)
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries << QString::number(10 * n);
    return entries;
}

} // namespace

QStringList recycleEntries(Language language)
{
    QStringList entries{ToneTexts::text(ToneTexts::kOff, language)};
    for (int n = 1; n <= RadioLimits::of(Field::RecycleTimes).values.highest; ++n)
        entries << QString::number(n);
    return entries;
}

QStringList interTimeEntries()
{
    return tens(0, RadioLimits::of(Field::InterTime).values.highest);
}

QStringList frequencyEntries(Language language)
{
    return QStringList{ToneTexts::text(ToneTexts::kNone, language)} +
           tens(kLowestCode, kHighestCode);
}

QStringList lengthEntries()
{
    return tens(0, RadioLimits::of(Field::LengthCode).values.highest);
}

int entryFor(int value, int entryCount)
{
    // A value outside 0..entryCount-1, including a negative one, selects entry 0.
    return value >= 0 && value < entryCount ? value : 0;
}

int frequencyEntryFor(int code)
{
    // kLowestCode maps to entry 1, the first after "None", and each code above it to the next
    // entry.
    return code >= kLowestCode && code <= kHighestCode ? code - kLowestCode + 1 : 0;
}

int frequencyCodeAt(int entry)
{
    // Only the lower end is checked: an entry past the list gives a code above kHighestCode, and
    // any entry below 1 gives 0.
    return entry >= 1 ? entry + kLowestCode - 1 : 0;
}

} // namespace ToneLists
