#pragma once

// The time between tones. Waiting keeps the window responsive: pending events
// are handled while it waits, so Stop, tab changes and edits work during
// playback.
class PlaybackPacer
{
public:
    virtual ~PlaybackPacer() = default;

    // Returns once at least `seconds` have passed since the call.
    virtual void WaitTime(double seconds) = 0;
    virtual void processPendingEvents() = 0;
};
