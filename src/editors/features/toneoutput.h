#pragma once

// Where a roger-beep tone is sounded: returns once the tone has ended.
class ToneOutput
{
public:
    virtual ~ToneOutput() = default;

    virtual void Beep(int frequencyHz, int durationMs) = 0;
};
