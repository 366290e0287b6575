#pragma once

#include "core/i18n/language.h"

#include <QStringList>

// The entries of the tone designer's lists and how stored codes map to them.
namespace ToneLists {

QStringList recycleEntries(Language language);   // "Off", "1" .. "10"
QStringList interTimeEntries();                  // "0", "10" .. "2550"
QStringList frequencyEntries(Language language); // "None", "400" .. "2550"
QStringList lengthEntries();                     // "0", "10" .. "2550"

// The entry numbered `value`, or the first entry when there is none.
int entryFor(int value, int entryCount);

// The frequency entry of a code: "None" for 0 and for every code without an
// entry of its own (1..39, above 255, negative).
int frequencyEntryFor(int code);
// The code an entry stands for: 0 for "None", else the shown hertz / 10.
int frequencyCodeAt(int entry);

} // namespace ToneLists
