#include "core/data/rogertoneset.h"

#include "core/data/bytefields.h"

namespace {
using L = RogerToneSetLayout;

static_assert(L::kRecycleTimes == L::toneOffset(RogerToneSet::kTones));
static_assert(L::kInterTime + LittleEndian::kWordSize == L::kSize);
} // namespace

void RogerToneSet::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    for (int i = 0; i < kTones; ++i) {
        const RogerTone &tone = Tones[std::size_t(i)];
        putI16(out, at + L::toneOffset(i) + L::kToneFrequencyCode, tone.FrequencyCode);
        putI16(out, at + L::toneOffset(i) + L::kToneLengthCode, tone.LengthCode);
    }
    putI16(out, at + L::kRecycleTimes, RecycleTimes);
    putI16(out, at + L::kInterTime, InterTime);
}

RogerToneSet RogerToneSet::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    RogerToneSet set;
    for (int i = 0; i < kTones; ++i) {
        RogerTone &tone = set.Tones[std::size_t(i)];
        tone.FrequencyCode = getI16(in, at + L::toneOffset(i) + L::kToneFrequencyCode);
        tone.LengthCode = getI16(in, at + L::toneOffset(i) + L::kToneLengthCode);
    }
    set.RecycleTimes = getI16(in, at + L::kRecycleTimes);
    set.InterTime = getI16(in, at + L::kInterTime);
    return set;
}
