#pragma once

#include "core/i18n/language.h"

#include <QString>

// The translation catalogues of the program's texts (translations/*.qm below
// the program's folder). A language's catalogue is loaded the first time one
// of its texts is asked for; in a run of the program that is the interface
// language only. English is the source: it has no catalogue.
namespace Catalogues {

// Where the compiled catalogues are; catalogues loaded from elsewhere are dropped.
void setFolder(const QString &folder);
QString folder();

// The text in `language`; the English source where the catalogue lacks it (or
// has no such catalogue).
QString translate(Language language, const char *context, const char *source);

// Whether a catalogue for `language` is in the folder (English always is).
bool available(Language language);

} // namespace Catalogues
