#pragma once

#include "i18n/textpair.h"

// Messages of the guards that keep the user's data: a full group, a transfer
// being stopped, a switch of release with unsaved edits.
enum class SafetyMessage {
    GroupFull,
    StopTransfer,
    ReadStopped,
    WriteStopped,
    TransferRunning,
};

namespace SafetyMessages {

const TextPair &entry(SafetyMessage message);
inline QString text(SafetyMessage message, Language language)
{
    return entry(message).text(language);
}

} // namespace SafetyMessages
