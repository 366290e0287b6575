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

// Where a tone set's fields lie in its 60-byte form in the settings file: the
// tones one after another, each its frequency code then its length code, then
// the recycle times and the inter time; all little-endian 16-bit words.
struct RogerToneSetLayout
{
    static constexpr qsizetype kSize = 60;

    static constexpr qsizetype kFirstTone = 0;
    static constexpr qsizetype kToneSize = 4;
    static constexpr qsizetype kToneFrequencyCode = 0; // within a tone
    static constexpr qsizetype kToneLengthCode = 2;    // within a tone
    static constexpr qsizetype kRecycleTimes = 56;
    static constexpr qsizetype kInterTime = 58;

    static constexpr qsizetype toneOffset(int tone) { return kFirstTone + kToneSize * tone; }
};

// A roger-beep tone set; 60 bytes in the settings file.
struct RogerToneSet
{
    static constexpr int kFileSize = RogerToneSetLayout::kSize;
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
