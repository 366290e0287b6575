#pragma once

#include "core/rules/tones/toneoutput.h"

#include <memory>

class QString;

// Sounds a sine tone on Windows' default audio output through the waveOut
// API, started and left to play while the program goes on. Without a usable
// output the tone's time passes in silence; that is reported once, in the log.
class WaveOutToneOutput : public ToneOutput
{
public:
    static constexpr int kSampleRate = 44100;

    WaveOutToneOutput();
    ~WaveOutToneOutput() override;

    void startTone(int frequencyHz, int durationMs) override;
    void silence() override;
    bool canSound() override;

    bool reportedFailure() const { return m_reported; }

private:
    struct Device;

    bool open();
    void failSoftly(const QString &reason);

    std::unique_ptr<Device> m_device;
    bool m_reported = false;
};
