#pragma once

#include "core/rules/tones/playbackpacer.h"
#include "core/rules/tones/toneoutput.h"

#include <QString>
#include <functional>
#include <vector>

// Stands in for the sound card and the clock: records every tone and silence
// of a playback instead of sounding it, and keeps the step scheduled until the
// test runs it, so a test can act while a set "plays" without waiting.
class RecordingToneOutput : public ToneOutput, public PlaybackPacer
{
public:
    struct Step
    {
        enum class Kind { Tone, Wait };
        Kind kind = Kind::Tone;
        int frequencyHz = 0; // 0 for a wait
        int durationMs = 0;

        friend bool operator==(const Step &, const Step &) = default;
    };

    static Step tone(int frequencyHz, int durationMs)
    {
        return {Step::Kind::Tone, frequencyHz, durationMs};
    }
    static Step wait(int durationMs) { return {Step::Kind::Wait, 0, durationMs}; }

    // Runs after each step is recorded, as if during that tone or wait.
    std::function<void(const Step &)> onStep;
    // As a computer without a sound device, when false.
    bool audible = true;
    bool canSound() override { return audible; }

    const std::vector<Step> &steps() const { return m_steps; }
    // "2100 Hz 100 ms, wait 100 ms, ..." for failure messages.
    static QString describe(const std::vector<Step> &steps);
    void clear() { m_steps.clear(); }

    void startTone(int frequencyHz, int durationMs) override;
    void schedule(int ms, Span span, std::function<void()> next) override;
    void cancel() override;

    bool hasPending() const { return bool(m_next); }
    // Runs the scheduled steps, each scheduling the next, until none is left.
    void runPending();

private:
    void record(const Step &step);

    std::vector<Step> m_steps;
    std::function<void()> m_next;
};
