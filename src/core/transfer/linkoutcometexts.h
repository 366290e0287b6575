#pragma once

#include "core/i18n/language.h"
#include "core/radio/link/linkoutcome.h"

#include <QString>

// What a transfer that did not complete is told as: what happened and what
// to do, never a question the reader cannot answer where they read it.
namespace LinkOutcomeTexts {

// Empty for a completed transfer. `readBack` marks the read that verifies a write.
QString told(const LinkOutcome &outcome, Language language, bool readBack = false);

} // namespace LinkOutcomeTexts
