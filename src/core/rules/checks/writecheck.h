#pragma once

#include "core/i18n/language.h"

#include <QString>
#include <QStringList>

class PromptService;
struct Configuration;

// The check before a write to a radio: the configuration a write would send
// is held against the radio's rules (RadioRules), and one that breaks them is
// not sent unless the user insists. Every write path calls it before it opens
// a port: Write to Radio and Write to Group of Radios in the window, and the
// command line's write.
namespace WriteCheck {

// Every fault in words, one per line; empty when the radio may be written.
QStringList faultTexts(const Configuration &config, Language language);

// "The configuration breaks the radio's rules in 3 places; it was not written."
QString refusedText(qsizetype faults, Language language);

// For the windows: true at once for a configuration that keeps the rules.
// Otherwise the faults are listed with "Write anyway" and "Cancel", and
// "Write anyway" is asked a second time; true only when both say so.
bool mayWrite(const Configuration &config, PromptService &prompts, Language language);

} // namespace WriteCheck
