#pragma once

#include "core/i18n/language.h"

// Qt's own texts (standard buttons, file dialogs) in the interface language:
// Qt's Chinese translation is installed while the interface is Chinese.
namespace QtTranslations {

// Installs or removes Qt's Chinese translation to match `language`; true when
// it is installed afterwards. Without the translation file Qt stays English.
bool apply(Language language);

} // namespace QtTranslations
