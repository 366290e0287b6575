/*
 * Writes and reads one roger-beep tone set inside a larger byte image, starting at the caller's
 * offset at. store and load visit the fourteen tones and then the two trailing words at the same
 * RogerToneSetLayout offsets.
 */
#include "core/data/rogertoneset.h"

#include "core/data/bytefields.h"

namespace {

// Fourteen tones of 4 bytes end at 56, where the recycle count begins.
static_assert(RogerToneSetLayout::kRecycleTimes ==
              RogerToneSetLayout::toneOffset(RogerToneSet::kTones));
static_assert(RogerToneSetLayout::kInterTime + LittleEndian::kWordSize ==
              RogerToneSetLayout::kSize);
} // namespace

void RogerToneSet::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    for (int i = 0; i < kTones; ++i) {
        const RogerTone &tone = Tones[std::size_t(i)];
        // Tone i's frequency code sits at at + 4 * i and its length code two bytes later, so tone
        // 13 uses 52 and 54.
        putI16(out, at + RogerToneSetLayout::toneOffset(i) + RogerToneSetLayout::kToneFrequencyCode,
               tone.FrequencyCode);
        putI16(out, at + RogerToneSetLayout::toneOffset(i) + RogerToneSetLayout::kToneLengthCode,
               tone.LengthCode);
    }
    putI16(out, at + RogerToneSetLayout::kRecycleTimes, RecycleTimes);
    putI16(out, at + RogerToneSetLayout::kInterTime, InterTime);
}

RogerToneSet RogerToneSet::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    RogerToneSet set;
    for (int i = 0; i < kTones; ++i) {
        RogerTone &tone = set.Tones[std::size_t(i)];
        tone.FrequencyCode = getI16(in, at + RogerToneSetLayout::toneOffset(i) +
                                            RogerToneSetLayout::kToneFrequencyCode);
        tone.LengthCode = getI16(in, at + RogerToneSetLayout::toneOffset(i) +
                                         RogerToneSetLayout::kToneLengthCode);
    }
    set.RecycleTimes = getI16(in, at + RogerToneSetLayout::kRecycleTimes);
    set.InterTime = getI16(in, at + RogerToneSetLayout::kInterTime);
    return set;
}
