#pragma once

#include <QtGlobal>

// Where a transfer stands, in the direction it runs. The values are the ones the
// step variables have always had: 69 and 70 are the letters E and F.
enum class LinkStep : qint16 {
    Idle = 0,
    Programming = 1,    // programming request sent
    Identification = 3, // identification request sent
    Writing = 4,        // data frames being written
    Reading = 5,        // blocks being read
    Ending = 69,        // end request sent after a complete transfer
    Refused = 70,       // end request sent after a failed identification
};

// The transfer variables: steps, the block in progress and the retry counters.
struct LinkState
{
    static constexpr int kBlockLength = 16;
    static constexpr int kEndAddress = 9460; // the last block starts at 9456

    LinkStep readStep = LinkStep::Idle;
    LinkStep writeStep = LinkStep::Idle;
    int currentAddress = -kBlockLength;
    int blockLength = kBlockLength;
    int endAddress = kEndAddress;
    int programmingRetries = 0;    // automatic repeats of the programming request made
    int identificationRetries = 0; // automatic repeats of the identification request made
    int lastPercentage = 0;        // progress last shown
};
