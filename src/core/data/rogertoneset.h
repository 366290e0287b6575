#pragma once

#include <QByteArray>
#include <array>

// One step of a roger beep: pitch in 10 Hz units (0 silence), length in 10 ms
// units (0 = step not used).
struct RogerTone
{
    qint16 FrequencyCode = 0;
    qint16 LengthCode = 0;

    friend bool operator==(const RogerTone &, const RogerTone &) = default;
};

// A roger-beep tone set; 60 bytes in the settings file.
struct RogerToneSet
{
    static constexpr int kFileSize = 60;
    static constexpr int kTones = 14;

    std::array<RogerTone, kTones> Tones{};
    qint16 RecycleTimes = 0; // passes, 0 off
    qint16 InterTime = 0;    // gap after each pass, 10 ms units

    // A set can be referred to when it plays at least once and has a tone.
    bool isUsable() const
    {
        if (RecycleTimes < 1)
            return false;
        for (const RogerTone &tone : Tones) {
            if (tone.LengthCode > 0)
                return true;
        }
        return false;
    }

    void store(QByteArray &out, qsizetype at) const;
    static RogerToneSet load(QByteArrayView in, qsizetype at);

    friend bool operator==(const RogerToneSet &, const RogerToneSet &) = default;
};
