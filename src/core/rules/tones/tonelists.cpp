#include "core/rules/tones/tonelists.h"

#include "core/rules/tones/tonetexts.h"

namespace ToneLists {

namespace {

constexpr int kLowestCode = 40;
constexpr int kHighestCode = 255;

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
    for (int n = 1; n <= 10; ++n)
        entries << QString::number(n);
    return entries;
}

QStringList interTimeEntries()
{
    return tens(0, 255);
}

QStringList frequencyEntries(Language language)
{
    return QStringList{ToneTexts::text(ToneTexts::kNone, language)} +
           tens(kLowestCode, kHighestCode);
}

QStringList lengthEntries()
{
    return tens(0, 255);
}

int entryFor(int value, int entryCount)
{
    return value >= 0 && value < entryCount ? value : 0;
}

int frequencyEntryFor(int code)
{
    return code >= kLowestCode && code <= kHighestCode ? code - kLowestCode + 1 : 0;
}

int frequencyCodeAt(int entry)
{
    return entry >= 1 ? entry + kLowestCode - 1 : 0;
}

} // namespace ToneLists
