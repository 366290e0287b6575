#pragma once

// Where a roger-beep tone is sounded. A tone is started and the call returns
// at once; the playback's clock decides when the next step comes.
class ToneOutput
{
public:
    virtual ~ToneOutput() = default;

    // Starts a tone of `durationMs`; a tone still sounding ends first.
    virtual void startTone(int frequencyHz, int durationMs) = 0;
    // Ends the tone sounding, if any.
    virtual void silence() {}
    // Whether a tone can be heard at all (a sound device is there).
    virtual bool canSound() { return true; }
};
