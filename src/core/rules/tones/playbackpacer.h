#pragma once

#include <functional>

// The clock of a playback: each step of it is scheduled to run from the event
// loop once the time of the tone or pause before it has passed. Nothing waits
// in a loop, so no command can run in the middle of a step.
class PlaybackPacer
{
public:
    // What the time scheduled is spent on: a tone sounding, or silence (a
    // pause within the set or the gap between passes).
    enum class Span { Tone, Silence };

    virtual ~PlaybackPacer() = default;

    // Calls `next` once `ms` have passed (at the next turn of the event loop
    // for 0). A call replaces the one still scheduled.
    virtual void schedule(int ms, Span span, std::function<void()> next) = 0;
    // Drops the call still scheduled, if any.
    virtual void cancel() = 0;
};
