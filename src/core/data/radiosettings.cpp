#include "core/data/radiosettings.h"

#include "core/data/bytefields.h"

using namespace SettingsLayout;

namespace {
void putWords(QByteArray &out, qsizetype at, const BandGroupWords &words)
{
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        LittleEndian::putI16(out, at + 2 * i, words.atIndex(i));
}

BandGroupWords getWords(QByteArrayView in, qsizetype at)
{
    BandGroupWords words;
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        words.atIndex(i) = LittleEndian::getI16(in, at + 2 * i);
    return words;
}
} // namespace

QByteArray RadioSettings::toBytes() const
{
    using namespace LittleEndian;
    QByteArray out(kFileSize, '\0');
    putBytes(out, kDataVersion, DataVersion.raw());
    putI16(out, kBand, Band);
    putI16(out, kCurrentGroup, CurrentGroup[0]);
    putI16(out, kCurrentGroup + 2, CurrentGroup[1]);
    putWords(out, kCurrentChannel, CurrentChannel);
    putWords(out, kChannelCount, ChannelCount);
    for (int k = 0; k < kWeatherChannelCount; ++k)
        WeatherChannels[std::size_t(k)].store(out,
                                              kWeatherChannels + WeatherChannel::kFileSize * k);
    FileIdentity.store(out, kFileIdentity);
    for (int w = 0; w < OptionWords::kWords; ++w)
        putI16(out, kOptionFeatures + 2 * w, OptionFeatures.word(w));
    for (int s = 0; s < kToneSetCount; ++s)
        RogerToneSets[std::size_t(s)].store(out, kRogerToneSets + RogerToneSet::kFileSize * s);
    putI16(out, kVoxLevel, VoxLevel);
    putI16(out, kVoxTime, VoxTime);
    putI16(out, kRxComp, RxComp);
    putI16(out, kTxGate, TxGate);
    putI16(out, kMicType, MicType);
    putI16(out, kRxNrBypass, RxNrBypass);
    putI16(out, kTxNrBypass, TxNrBypass);
    return out;
}

RadioSettings RadioSettings::fromBytes(QByteArrayView in)
{
    Q_ASSERT(in.size() >= kFileSize);
    using namespace LittleEndian;
    RadioSettings s;
    s.DataVersion.setRaw(in.sliced(kDataVersion, 4));
    s.Band = getI16(in, kBand);
    s.CurrentGroup[0] = getI16(in, kCurrentGroup);
    s.CurrentGroup[1] = getI16(in, kCurrentGroup + 2);
    s.CurrentChannel = getWords(in, kCurrentChannel);
    s.ChannelCount = getWords(in, kChannelCount);
    for (int k = 0; k < kWeatherChannelCount; ++k)
        s.WeatherChannels[std::size_t(k)] =
            WeatherChannel::load(in, kWeatherChannels + WeatherChannel::kFileSize * k);
    s.FileIdentity = FileIdentityRecord::load(in, kFileIdentity);
    for (int w = 0; w < OptionWords::kWords; ++w)
        s.OptionFeatures.word(w) = getI16(in, kOptionFeatures + 2 * w);
    for (int t = 0; t < kToneSetCount; ++t)
        s.RogerToneSets[std::size_t(t)] =
            RogerToneSet::load(in, kRogerToneSets + RogerToneSet::kFileSize * t);
    s.VoxLevel = getI16(in, kVoxLevel);
    s.VoxTime = getI16(in, kVoxTime);
    s.RxComp = getI16(in, kRxComp);
    s.TxGate = getI16(in, kTxGate);
    s.MicType = getI16(in, kMicType);
    s.RxNrBypass = getI16(in, kRxNrBypass);
    s.TxNrBypass = getI16(in, kTxNrBypass);
    return s;
}
