#pragma once

#include "core/i18n/uitext.h"

#include <QString>

// Texts of the roger-beep tone designer, looked up by id.
namespace ToneTexts {

constexpr int kMenuEntry = 10221;
constexpr int kTitle = 29000;
constexpr int kTab = 29001; // followed by a blank and the set number
constexpr int kRecycleTimes = 29002;
constexpr int kInterTime = 29003;
constexpr int kFrequencyHeading = 29004;
constexpr int kLengthHeading = 29005;
constexpr int kPlay = 29006;
constexpr int kStop = 29007;
constexpr int kFirstTone = 29100; // tones 1..14 are 29100..29113
constexpr int kOff = 29200;
constexpr int kNone = 29201;

// The Chinese text for Chinese, the English text for any other language; an
// unknown id gives an empty text.
// The caption of an id; the empty text for an id of none.
const UiText &caption(int id);
QString text(int id, Language language);

} // namespace ToneTexts
