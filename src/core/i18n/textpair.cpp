/*
 * Picks the English or Chinese member by language. None gives empty text, and any other value is
 * logged and also gives empty text.
 */
#include "core/i18n/textpair.h"

#include "core/support/logging.h"

QString TextPair::text(Language language) const
{
    switch (language) {
    case Language::None:
        return {};
    case Language::English:
        return english;
    case Language::Chinese:
        return chinese;
    }
    qCWarning(lcI18n) << "text requested for language slot" << languageSlot(language);
    return {};
}
