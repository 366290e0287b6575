#pragma once

#include "core/i18n/uitext.h"

// Every text the channel import and export report, in both languages. The
// placeholders %1, %2, ... are filled by the caller.
enum class CsvMessage {
    At,        // "line %1, column %2: %3"
    AtHeading, // "line %1, column %2 (%3): %4"
    AtLine,    // "line %1: %2"
    TooLarge,  // %1 bytes
    NotUtf8,
    TooManyRecords, // %1 lines
    TooManyFields,  // %1 columns
    UnclosedQuote,
    TextAfterQuote,
    NoHeading,
    DuplicateHeading, // %1 heading
    MissingColumn,    // %1 heading
    ExtraValues,
    EmptyValue,       // %1 heading
    NotInList,        // %1 value, %2 heading, %3 accepted values
    ChannelOutside,   // %1 channel, %2 group, %3 highest channel
    NotFrequency,     // %1 value
    OutsidePlan,      // %1 MHz, %2 group, %3 plan
    DuplicateChannel, // %1 channel, %2 group, %3 first line
    ToneSetUnused,    // %1 set
    DcsPolarity,      // %1 polarity
    NeedsGroup,
    NoLowChannel,      // %1 group
    UnknownColumn,     // %1 heading
    Snapped,           // %1 MHz read, %2 MHz stored
    SwitchedOff,       // %1 group
    Tally,             // %1 group, %2 added, %3 changed, %4 as they were, %5 removed
    NotLocation,       // %1 value
    DuplicateLocation, // %1 location, %2 first line
    TooManyRows,       // %1 group, %2 channels, %3 rows
    ZeroBased,
    LocationMoved,       // %1 location, %2 group, %3 highest channel, %4 channel
    IgnoredColumns,      // %1 headings
    SendOnlyTone,        // %1 lines
    DuplexUnheld,        // %1 word
    OffsetUnheld,        // %1 MHz, %2 MHz
    ToneModeUnheld,      // %1 mode
    CrossModeUnheld,     // %1 cross mode
    TonesDiffer,         // %1 sent, %2 listened for
    CodesDiffer,         // %1 sent, %2 listened for
    PowerValue,          // %1 value
    SendOnlyToneLine,    // %1 line
    NotTone,             // %1 value, %2 lowest, %3 highest tone
    ToneNotHeld,         // %1 value, %2 count, %3 lowest, %4 highest, %5 nearest tone
    CodeNotHeld,         // %1 value, %2 count, %3 first, %4 last code
    DuplexWithoutOffset, // %1 duplex, %2 MHz
    GroupOfOtherBand,    // %1 group, %2 its band, %3 band asked for, %4 that band's groups
};

namespace CsvMessages {

const UiText &entry(CsvMessage message);
inline QString text(CsvMessage message, Language language)
{
    return entry(message).text(language);
}

} // namespace CsvMessages
