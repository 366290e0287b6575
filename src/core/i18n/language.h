#pragma once

#include <QtGlobal>

// The interface language. English and Chinese keep the numbers earlier
// releases stored; the others follow the table of languages (languages.cpp).
// None asks for no language: its texts are empty.
enum class Language : qint16 {
    None = 0,
    English = 1,
    Chinese = 2,
    German = 3,
    Polish = 4,
    Italian = 5,
    French = 6,
    Spanish = 7,
    Dutch = 8,
};

constexpr int languageSlot(Language language)
{
    return static_cast<int>(language);
}

// 1 and 2 as stored in the settings ini; anything else is None.
constexpr Language languageFromNumber(int number)
{
    return number == 1 ? Language::English : number == 2 ? Language::Chinese : Language::None;
}
