#pragma once

#include "core/radio/ports/transferkind.h"

#include <QString>

// How the last transfer of a link ended, in terms a person can act on: the
// front ends tell it in words instead of repeating a question the link asked.
struct LinkOutcome
{
    enum class Kind {
        None,                 // no transfer has ended yet
        Completed,            // every block, and the end request
        PortRefused,          // the port could not be opened
        NoAnswer,             // silent before the first block
        CableLost,            // the port broke down
        StoppedAnswering,     // silent (or refusing) after some blocks
        WrongModel,           // identified as another model
        IncompatibleFirmware, // identified with a firmware this release cannot use
        Stopped,              // the user stopped it
    };

    Kind kind = Kind::None;
    TransferKind transfer = TransferKind::Idle;
    int blocksDone = 0; // blocks the radio took or gave before it ended
    int blocks = 0;     // blocks of a whole transfer
    QString reason;     // the system's reason (a refused port, a lost cable)

    // A write that ended with part of the configuration in the radio.
    bool partlyWritten() const
    {
        return transfer == TransferKind::Write && kind != Kind::Completed && blocksDone > 0;
    }
};
