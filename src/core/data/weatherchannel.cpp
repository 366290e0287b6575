#include "core/data/weatherchannel.h"

#include "core/data/bytefields.h"

namespace {
using L = WeatherChannelLayout;

static_assert(L::kExtraSwitch == L::kFrequencyMHz + LittleEndian::kDoubleSize);
static_assert(L::kBandwidth + LittleEndian::kWordSize == L::kSize);
} // namespace

void WeatherChannel::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    putI16(out, at + L::kInUse, InUse);
    putF64(out, at + L::kFrequencyMHz, FrequencyMHz);
    putI16(out, at + L::kExtraSwitch, ExtraSwitch);
    putI16(out, at + L::kBandwidth, Bandwidth);
}

WeatherChannel WeatherChannel::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    WeatherChannel w;
    w.InUse = getI16(in, at + L::kInUse);
    w.FrequencyMHz = getF64(in, at + L::kFrequencyMHz);
    w.ExtraSwitch = getI16(in, at + L::kExtraSwitch);
    w.Bandwidth = getI16(in, at + L::kBandwidth);
    return w;
}
