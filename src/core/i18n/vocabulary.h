#pragma once

#include "core/i18n/textpair.h"

// Small shared word lists and captions.
namespace Vocabulary {

// Value-major: value 1 "OFF", value 2 "ON"; every other value is empty.
QString onOffName(int value, Language language);

// Language-major: level 1 "Low", 2 "Mid", 3 "High"; every other level is empty.
QString powerLevelName(Language language, int level);

const TextPair &fileNameLabel(); // "File Name" in the main window's title
const TextPair &notSaved();      // "(not saved)": data that belongs to no file yet
const TextPair &closeCaption();  // close buttons of the editors
const TextPair &helpCaption();

} // namespace Vocabulary
