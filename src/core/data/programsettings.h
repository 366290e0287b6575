#pragma once

#include "core/data/inisettings.h"
#include "core/i18n/language.h"
#include "core/i18n/languages.h"
#include "core/i18n/uitext.h"

#include <QString>
#include <optional>

// Where the program runs from.
struct ProgramFolders
{
    QString program;        // the release folder holding the executable
    QString base;           // the folder above it: settings ini and Version.ini
    QString executableName; // the executable's own file name, for starting other releases
};

// The settings ini, the program's folders and the interface language. The
// start procedure fills it in; the session owns it.
struct ProgramSettings
{
    ProgramFolders folders;
    IniSettings ini;
    Language language = Language::English;
    // The system's language, and the one the windows were last captioned in.
    Language systemLanguage = Language::English;
    Language appliedLanguage = Language::English;
    bool firstRun = false;
    // One line when the settings or the logs cannot be kept anywhere; the
    // front end says it once. Empty otherwise.
    QString stateNotice;

    QString text(const UiText &pair) const { return pair.text(language); }

    // Keeps the interface language for the next start, in the keys this and
    // earlier releases read (see Languages::fromStored).
    void storeLanguage() const
    {
        ini.setLanguageSlot(Languages::currentLanguageValue(language));
        ini.setInterfaceLanguage(Languages::info(language).code);
    }
    // The language kept by storeLanguage (or by an earlier release), if any.
    std::optional<Language> storedLanguage() const
    {
        const std::optional<qint16> slot = ini.languageSlot();
        return Languages::fromStored(ini.interfaceLanguage(),
                                     slot ? QString::number(*slot) : QString());
    }
};
