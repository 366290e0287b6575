#pragma once

#include "core/i18n/uitext.h"

// The program's message-box texts and a few shared captions, used exactly as
// they stand in both languages.
enum class Message {
    AllDataCleared,
    DataFile,
    FileError,
    CannotOpenPort,
    ConfirmRead,
    ConfirmWrite,
    UnsavedChanges,
    FileOverwrite,
    CheckConnection,
    ModelWrong,
    OkCaption,
    CancelCaption,
    FrequencyOutOfRange,
    // Faults of stored data met while a group is shown.
    StoredFrequencyNotNumber,
    ChannelBeyondRows,
    ChannelsBeyondRows,
    CurrentChannelOutOfRange,
    StoredBandNotValid,
};

namespace MessageTable {

const UiText &entry(Message message);
inline QString text(Message message, Language language)
{
    return entry(message).text(language);
}

// The completion message of a transfer: kind 1 read, 2 write; empty otherwise.
QString completion(int transferKind, Language language);

} // namespace MessageTable
