#include "core/data/rogertoneset.h"

#include "core/data/bytefields.h"

void RogerToneSet::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    for (int i = 0; i < kTones; ++i) {
        putI16(out, at + 4 * i, Tones[std::size_t(i)].FrequencyCode);
        putI16(out, at + 4 * i + 2, Tones[std::size_t(i)].LengthCode);
    }
    putI16(out, at + 56, RecycleTimes);
    putI16(out, at + 58, InterTime);
}

RogerToneSet RogerToneSet::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    RogerToneSet set;
    for (int i = 0; i < kTones; ++i) {
        set.Tones[std::size_t(i)].FrequencyCode = getI16(in, at + 4 * i);
        set.Tones[std::size_t(i)].LengthCode = getI16(in, at + 4 * i + 2);
    }
    set.RecycleTimes = getI16(in, at + 56);
    set.InterTime = getI16(in, at + 58);
    return set;
}
