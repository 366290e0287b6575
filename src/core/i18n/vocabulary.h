#pragma once

#include "core/i18n/uitext.h"

// Small shared word lists and captions.
namespace Vocabulary {

// Value-major: value 1 "OFF", value 2 "ON"; every other value is empty.
QString onOffName(int value, Language language);

// Language-major: level 1 "Low", 2 "Mid", 3 "High"; every other level is empty.
QString powerLevelName(Language language, int level);

const UiText &fileNameLabel(); // "File Name" in the main window's title
const UiText &notSaved();      // "(not saved)": data that belongs to no file yet
const UiText &closeCaption();  // close buttons of the editors
const UiText &helpCaption();

} // namespace Vocabulary
