#pragma once

#include "core/i18n/language.h"

#include <QString>

// A caption or message in both languages; slot 0 (no language) is empty.
struct TextPair
{
    QString english;
    QString chinese;

    // The text for the language; an index outside the three slots gives the
    // empty text and is logged as a fault of the caller.
    QString text(Language language) const;
    QString operator()(Language language) const { return text(language); }
};
