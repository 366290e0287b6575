/*
 * Writes and reads one 14-byte weather channel at the caller's offset inside the settings image.
 * store and load use the same WeatherChannelLayout offsets in the same order.
 */
#include "core/data/weatherchannel.h"

#include "core/data/bytefields.h"

namespace {

// The 8-byte double starting at offset 2 ends at 10, where the extra switch begins.
static_assert(WeatherChannelLayout::kExtraSwitch ==
              WeatherChannelLayout::kFrequencyMHz + LittleEndian::kDoubleSize);
// The bandwidth word at 12 ends the 14-byte record exactly.
static_assert(WeatherChannelLayout::kBandwidth + LittleEndian::kWordSize ==
              WeatherChannelLayout::kSize);
} // namespace

void WeatherChannel::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    putI16(out, at + WeatherChannelLayout::kInUse, InUse);
    putF64(out, at + WeatherChannelLayout::kFrequencyMHz, FrequencyMHz);
    putI16(out, at + WeatherChannelLayout::kExtraSwitch, ExtraSwitch);
    putI16(out, at + WeatherChannelLayout::kBandwidth, Bandwidth);
}

WeatherChannel WeatherChannel::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    WeatherChannel w;
    w.InUse = getI16(in, at + WeatherChannelLayout::kInUse);
    w.FrequencyMHz = getF64(in, at + WeatherChannelLayout::kFrequencyMHz);
    w.ExtraSwitch = getI16(in, at + WeatherChannelLayout::kExtraSwitch);
    w.Bandwidth = getI16(in, at + WeatherChannelLayout::kBandwidth);
    return w;
}
