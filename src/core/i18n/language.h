#pragma once

#include <QtGlobal>

// The interface language. Every two-language text has a slot per value; slot 0
// exists and is empty.
enum class Language : qint16 { None = 0, English = 1, Chinese = 2 };

constexpr int languageSlot(Language language)
{
    return static_cast<int>(language);
}

// 1 and 2 as stored in the settings ini; anything else is None.
constexpr Language languageFromNumber(int number)
{
    return number == 1 ? Language::English : number == 2 ? Language::Chinese : Language::None;
}
