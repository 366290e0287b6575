#include "core/data/weatherchannel.h"

#include "core/data/bytefields.h"

void WeatherChannel::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    putI16(out, at + 0, InUse);
    putF64(out, at + 2, FrequencyMHz);
    putI16(out, at + 10, ExtraSwitch);
    putI16(out, at + 12, Bandwidth);
}

WeatherChannel WeatherChannel::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    WeatherChannel w;
    w.InUse = getI16(in, at + 0);
    w.FrequencyMHz = getF64(in, at + 2);
    w.ExtraSwitch = getI16(in, at + 10);
    w.Bandwidth = getI16(in, at + 12);
    return w;
}
