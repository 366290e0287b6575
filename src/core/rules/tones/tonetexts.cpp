/*
 * Maps text ids of the tone designer to translatable UiText entries, and picks a language for
 * them, with Language::None read as English.
 */
#include "core/rules/tones/tonetexts.h"

#include "core/i18n/uitext.h"

#include <map>

using namespace Qt::StringLiterals;

namespace ToneTexts {

const UiText &caption(int id)
{
    // Built once, on the first call, and shared by every later lookup.
    static const std::map<int, UiText> table{
        {kMenuEntry, QJ_TR("ToneTexts", "&Roger Beep")},
        {kTitle, QJ_TR("ToneTexts", "Roger Beep")},
        {kTab, QJ_TR("ToneTexts", "RB Tone")},
        {kRecycleTimes, QJ_TR("ToneTexts", "Recycle Times")},
        {kInterTime, QJ_TR("ToneTexts", "Inter Time[ms]")},
        {kFrequencyHeading, QJ_TR("ToneTexts", "Frequency[Hz]")},
        {kLengthHeading, QJ_TR("ToneTexts", "Tone Long[ms]")},
        {kPlay, QJ_TR("ToneTexts", "&Play")},
        {kStop, QJ_TR("ToneTexts", "&Stop")},
        {kFirstTone + 0, QJ_TR("ToneTexts", "First Tone")},
        {kFirstTone + 1, QJ_TR("ToneTexts", "Second Tone")},
        {kFirstTone + 2, QJ_TR("ToneTexts", "Third Tone")},
        {kFirstTone + 3, QJ_TR("ToneTexts", "Fourth Tone")},
        {kFirstTone + 4, QJ_TR("ToneTexts", "Fifth Tone")},
        {kFirstTone + 5, QJ_TR("ToneTexts", "Sixth Tone")},
        {kFirstTone + 6, QJ_TR("ToneTexts", "Seventh Tone")},
        {kFirstTone + 7, QJ_TR("ToneTexts", "Eighth Tone")},
        {kFirstTone + 8, QJ_TR("ToneTexts", "Ninth Tone")},
        {kFirstTone + 9, QJ_TR("ToneTexts", "Tenth Tone")},
        {kFirstTone + 10, QJ_TR("ToneTexts", "Eleventh Tone")},
        {kFirstTone + 11, QJ_TR("ToneTexts", "Twelfth Tone")},
        {kFirstTone + 12, QJ_TR("ToneTexts", "Thirteenth Tone")},
        {kFirstTone + 13, QJ_TR("ToneTexts", "Fourteenth Tone")},
        {kOff, QJ_TR("ToneTexts", "Off")},
        {kNone, QJ_TR("ToneTexts", "None")},
    };
    const auto it = table.find(id);
    // A static empty UiText lets an unknown id still return a reference that stays valid.
    static const UiText none;
    return it == table.end() ? none : it->second;
}

QString text(int id, Language language)
{
    // The tone designer's own table has no empty slot: no language is English.
    return caption(id).text(language == Language::None ? Language::English : language);
}

} // namespace ToneTexts
