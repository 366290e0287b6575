#pragma once

#include "core/i18n/language.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

// The interface languages: one line each in the table of languages.cpp, and a
// catalogue translations/qj6150_<code>.ts (English is the source and has none).
namespace Languages {

struct Info
{
    Language language = Language::None;
    QString code;    // "de", "zh_CN": the catalogue's and Qt's own translations' suffix
    QString ownName; // "Deutsch": how the language names itself, on every system
};

// Every language offered, in the order the Language dialog lists them.
const std::vector<Info> &all();
// The entry of a language; English's for None or a language of no entry.
const Info &info(Language language);
// "de", "de_DE", "de-AT", "zh_CN", "ZH-cn": the language that code names, if
// one is offered ("zh" alone is Chinese too).
std::optional<Language> fromCode(const QString &code);
// The language of a system locale when there is a catalogue for it; English
// otherwise.
Language forLocale(const QLocale &locale);

// Section "language" of the settings ini keeps the choice in two keys:
// CurrentLanguage, which earlier releases read too (1 English, 2 Chinese; every
// other language is kept as 1, so that such a release starts in English), and
// InterfaceLanguage, the code, which this release reads first while the two
// agree (an earlier release that switched the language changed only the first).
int currentLanguageValue(Language language);
std::optional<Language> fromStored(const QString &interfaceLanguage,
                                   const QString &currentLanguage);

} // namespace Languages
