/*
 * Renders the data-safety guards' messages in a language from a fixed table built on first use.
 * The table is returned by reference for the rest of the run.
 */
#include "core/i18n/safetymessages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace SafetyMessages {

const UiText &entry(SafetyMessage message)
{
    // Entries follow the SafetyMessage enum's order, five for five, because entry() uses the value
    // itself as the index.
    static const std::array<UiText, 5> table{{
        QJ_TR("SafetyMessages",
              "This group is full. Clear one of its channels before adding another."),
        QJ_TR("SafetyMessages", "Stop the transfer?"),
        QJ_TR("SafetyMessages", "The read was stopped. Nothing has been changed."),
        QJ_TR("SafetyMessages",
              "The write was stopped. The radio may now hold a partly written configuration: "
              "write it again."),
        QJ_TR("SafetyMessages",
              "The write is done; the check that reads the radio back was stopped, so what the "
              "radio holds was not verified."),
    }};
    return table[static_cast<std::size_t>(message)];
}

} // namespace SafetyMessages
