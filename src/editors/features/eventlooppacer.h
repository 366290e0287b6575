#pragma once

#include "editors/features/playbackpacer.h"

// Waits on a monotonic clock and handles the application's events meanwhile.
class EventLoopPacer : public PlaybackPacer
{
public:
    void WaitTime(double seconds) override;
    void processPendingEvents() override;
};
