#pragma once

#include "core/i18n/language.h"

// Qt's own texts (standard buttons, file dialogs) in the interface language:
// Qt's translation of that language (qtbase_<code>.qm) is installed while it
// is shown.
namespace QtTranslations {

// Installs Qt's translation of `language` in place of another; true when one
// is installed afterwards. Without the translation file Qt stays English.
bool apply(Language language);

} // namespace QtTranslations
