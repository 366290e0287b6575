/*
 * Holds every report text of the channel CSV import and export in one fixed table, and returns the
 * entry for a CsvMessage value. The inline text() in the header then picks the wanted language
 * from that entry. Callers fill the placeholders, for instance with QString::arg, so the %1, %2 …
 * of each entry must match what the enum's comment lists for that message.
 */
#include "core/exchange/csvmessages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace CsvMessages {

// Returns a reference into a function-local static table. C++ builds it once, on the first call,
// with thread-safe initialization, and it lives until the program ends, so a caller may keep the
// reference.
const UiText &entry(CsvMessage message)
{
    // The entries run in the enum's order, one per enumerator, 47 in all. A new message needs its
    // enumerator and its entry at the same position; otherwise every later text moves onto the
    // wrong message.
    static const std::array<UiText, 47> table{{
        QJ_TR("CsvMessages", "line %1, column %2: %3"),
        QJ_TR("CsvMessages", "line %1, column %2 (%3): %4"),
        QJ_TR("CsvMessages", "line %1: %2"),
        QJ_TR("CsvMessages", "the file is larger than %1 bytes"),
        QJ_TR("CsvMessages",
              "the file is not UTF-8 text: save it from the spreadsheet as \"CSV UTF-8\" (or as "
              "Unicode text, which keeps its byte-order mark) and import it again"),
        QJ_TR("CsvMessages", "the file has more than %1 lines"),
        QJ_TR("CsvMessages", "a line has more than %1 columns"),
        QJ_TR("CsvMessages", "a quoted value is not closed"),
        QJ_TR("CsvMessages", "text follows a closing quote"),
        QJ_TR("CsvMessages", "the file has no heading line"),
        QJ_TR("CsvMessages", "the column %1 appears twice"),
        QJ_TR("CsvMessages", "the column %1 is missing"),
        QJ_TR("CsvMessages", "more values than headings"),
        QJ_TR("CsvMessages", "%1 is empty"),
        QJ_TR("CsvMessages", "\"%1\" is not a %2 value (%3)"),
        QJ_TR("CsvMessages", "channel %1 is outside group %2 (1..%3)"),
        QJ_TR("CsvMessages", "\"%1\" is not a frequency in MHz"),
        QJ_TR("CsvMessages", "%1 MHz is outside the plan of group %2 (%3)"),
        QJ_TR("CsvMessages", "channel %1 of group %2 appears again (first on line %3)"),
        QJ_TR("CsvMessages", "roger-beep tone set %1 is not in use"),
        QJ_TR("CsvMessages", "DCS polarity %1 is not supported (only N)"),
        QJ_TR("CsvMessages", "this format holds one group: choose the band and the group"),
        QJ_TR("CsvMessages",
              "group %1 would have no channel numbered 40 or less, and no other group of the "
              "band has one"),
        QJ_TR("CsvMessages", "unknown column \"%1\" ignored"),
        QJ_TR("CsvMessages", "%1 MHz is not on the channel raster: %2 MHz taken"),
        QJ_TR("CsvMessages", "group %1 has no channel numbered 40 or less now and is switched off"),
        QJ_TR("CsvMessages", "%1: %2 added, %3 changed, %4 left as they were, %5 removed"),
        QJ_TR("CsvMessages", "\"%1\" is not a channel number"),
        QJ_TR("CsvMessages", "Location %1 appears again (first on line %2)"),
        QJ_TR(
            "CsvMessages",
            "group %1 holds %2 channels and the file has %3 rows: this is the first that does not "
            "fit"),
        QJ_TR("CsvMessages",
              "the Locations start at 0: every row moves up by one (Location 0 is channel 1)"),
        QJ_TR("CsvMessages", "Location %1 is outside group %2 (1..%3): channel %4 taken"),
        QJ_TR("CsvMessages", "columns the radio has no field for were ignored: %1"),
        QJ_TR("CsvMessages",
              "Tone sends the tone only; the radio's tone squelch also listens for it (lines %1)"),
        QJ_TR("CsvMessages", "Duplex \"%1\" is not something the radio holds (empty, + or -)"),
        QJ_TR("CsvMessages",
              "an offset of %1 MHz does not match the radio's repeater shift of %2 MHz"),
        QJ_TR("CsvMessages", "the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)"),
        QJ_TR("CsvMessages",
              "the radio cannot hold Cross mode \"%1\": it sends and listens for one tone or one "
              "code (Tone->Tone, DTCS->DTCS, Tone-> or DTCS->)"),
        QJ_TR("CsvMessages",
              "sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways"),
        QJ_TR("CsvMessages",
              "sends code %1 and listens for code %2: the radio uses one code both ways"),
        QJ_TR("CsvMessages",
              "\"%1\" is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)"),
        QJ_TR("CsvMessages",
              "Tone sends the tone only; the radio's tone squelch also listens for it (line %1)"),
        QJ_TR("CsvMessages", "\"%1\" is not a CTCSS tone in Hz (%2 … %3)"),
        QJ_TR("CsvMessages",
              "\"%1\" is not one of the radio's %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz"),
        QJ_TR("CsvMessages", "\"%1\" is not one of the radio's %2 DCS codes (%3 … %4)"),
        QJ_TR("CsvMessages",
              "Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the "
              "radio's repeater shift of %2 MHz"),
        QJ_TR("CsvMessages", "group %1 is a %2 group; the %3 groups are %4"),
    }};
    // The enumerator's value is the index: At is 0, so AtLine reads the third entry, "line %1:
    // %2".
    return table[static_cast<std::size_t>(message)];
}

} // namespace CsvMessages
