/*
 * Turns a LinkOutcome into the sentence shown for a transfer that did not complete, in the
 * reader's language. Each outcome kind selects one fixed text. Where the text has placeholders,
 * they are filled with the link's reason or the block counts. A wrong model and a stop reuse the
 * message table's and the safety messages' texts.
 */
#include "core/transfer/linkoutcometexts.h"

#include "core/i18n/messagetable.h"
#include "core/i18n/safetymessages.h"
#include "core/i18n/uitext.h"

using namespace Qt::StringLiterals;
using Kind = LinkOutcome::Kind;

namespace LinkOutcomeTexts {

namespace {

// %1 receives the outcome's reason as the link gave it.
const UiText kPortRefused = QJ_TR("LinkOutcomeTexts", "The port cannot be opened: %1");
const UiText kNoAnswer =
    QJ_TR("LinkOutcomeTexts",
          "The radio does not answer: check the cable, the port and that the radio is on.");
const UiText kCableLost = QJ_TR("LinkOutcomeTexts", "The connection to the radio was lost: %1");
const UiText kStoppedWriting =
    QJ_TR("LinkOutcomeTexts",
          "The radio stopped answering after block %1 of %2: it may hold a partly written "
          "configuration; write it again.");
const UiText kStoppedReading =
    QJ_TR("LinkOutcomeTexts",
          "The radio stopped answering after block %1 of %2. Nothing has been changed.");
const UiText kPartlyWritten =
    QJ_TR("LinkOutcomeTexts",
          "It may hold a partly written configuration (%1 of %2 blocks): write it again.");
const UiText kFirmware =
    QJ_TR("LinkOutcomeTexts",
          "The radio's firmware is not compatible with this release: nothing was transferred.");

} // namespace

QString told(const LinkOutcome &outcome, Language language, bool readBack)
{
    // Only StoppedAnswering and Stopped depend on whether the transfer was a write.
    const bool writing = outcome.transfer == TransferKind::Write;
    switch (outcome.kind) {
    case Kind::None:
    case Kind::Completed:
        return {};
    case Kind::PortRefused:
        return kPortRefused.text(language).arg(outcome.reason);
    case Kind::NoAnswer:
        return kNoAnswer.text(language);
    case Kind::CableLost: {
        QString text = kCableLost.text(language).arg(outcome.reason);
        // When the outcome reports a partly written radio, the second sentence is appended after a
        // space, with blocksDone as %1 and blocks as %2. For example, 12 and 40 give "(12 of 40
        // blocks)".
        if (outcome.partlyWritten())
            text +=
                u' ' + kPartlyWritten.text(language).arg(outcome.blocksDone).arg(outcome.blocks);
        return text;
    }
    case Kind::StoppedAnswering:
        // The write text warns of a partly written configuration, and the read text says nothing
        // was changed. Both take blocksDone, then blocks.
        return (writing ? kStoppedWriting : kStoppedReading)
            .text(language)
            .arg(outcome.blocksDone)
            .arg(outcome.blocks);
    case Kind::WrongModel:
        return MessageTable::text(Message::ModelWrong, language);
    case Kind::IncompatibleFirmware:
        return kFirmware.text(language);
    case Kind::Stopped:
        // A stopped write, a stopped verifying read and a stopped plain read each get their own
        // safety message. Writing is tested first, so readBack only matters for reads.
        return SafetyMessages::text(writing    ? SafetyMessage::WriteStopped
                                    : readBack ? SafetyMessage::VerifyStopped
                                               : SafetyMessage::ReadStopped,
                                    language);
    }
    // Reached when the kind matches none of the cases above; it gives nothing to tell.
    return {};
}

} // namespace LinkOutcomeTexts
