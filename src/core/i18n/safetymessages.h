#pragma once

#include "core/i18n/uitext.h"

// Messages of the guards that keep the user's data: a full group and a
// transfer being stopped.
enum class SafetyMessage {
    GroupFull,
    StopTransfer,
    ReadStopped,
    WriteStopped,
    VerifyStopped,
};

namespace SafetyMessages {

const UiText &entry(SafetyMessage message);
inline QString text(SafetyMessage message, Language language)
{
    return entry(message).text(language);
}

} // namespace SafetyMessages
