#include "core/data/radiosettings.h"

namespace {
using L = RadioSettingsLayout;
constexpr qsizetype kWord = LittleEndian::kWordSize;

// The fields follow one another without a gap.
static_assert(L::kBand == L::kDataVersion + decltype(RadioSettings::DataVersion)::kSize);
static_assert(L::kCurrentGroup == L::kBand + kWord);
static_assert(L::kCurrentChannel == L::bandOffset(L::kCurrentGroup, Model::kBands));
static_assert(L::kChannelCount == L::kCurrentChannel + kWord * BandGroupWords::kCount);
static_assert(L::kWeatherChannels == L::kChannelCount + kWord * BandGroupWords::kCount);
static_assert(L::kFileIdentity == L::kWeatherChannels + WeatherChannel::kFileSize *
                                                            RadioSettings::kWeatherChannelCount);
static_assert(L::kOptionFeatures == L::kFileIdentity + FileIdentityRecord::kFileSize);
static_assert(L::kRogerToneSets == L::kOptionFeatures + kWord * OptionWords::kWords);
static_assert(L::kVoxLevel ==
              L::kRogerToneSets + RogerToneSet::kFileSize * RadioSettings::kToneSetCount);
static_assert(L::kTxNrBypass + kWord == L::kSize);

void putWords(QByteArray &out, qsizetype at, const BandGroupWords &words)
{
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        LittleEndian::putI16(out, at + kWord * i, words.atIndex(i));
}

BandGroupWords getWords(QByteArrayView in, qsizetype at)
{
    BandGroupWords words;
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        words.atIndex(i) = LittleEndian::getI16(in, at + kWord * i);
    return words;
}
} // namespace

QByteArray RadioSettings::toBytes() const
{
    using namespace LittleEndian;
    QByteArray out(kFileSize, '\0');
    putBytes(out, L::kDataVersion, DataVersion.raw());
    putI16(out, L::kBand, Band);
    for (int b = 0; b < Model::kBands; ++b)
        putI16(out, L::bandOffset(L::kCurrentGroup, b), CurrentGroup[std::size_t(b)]);
    putWords(out, L::kCurrentChannel, CurrentChannel);
    putWords(out, L::kChannelCount, ChannelCount);
    for (int k = 0; k < kWeatherChannelCount; ++k)
        WeatherChannels[std::size_t(k)].store(out,
                                              L::kWeatherChannels + WeatherChannel::kFileSize * k);
    FileIdentity.store(out, L::kFileIdentity);
    for (int w = 0; w < OptionWords::kWords; ++w)
        putI16(out, L::kOptionFeatures + kWord * w, OptionFeatures.word(w));
    for (int s = 0; s < kToneSetCount; ++s)
        RogerToneSets[std::size_t(s)].store(out, L::kRogerToneSets + RogerToneSet::kFileSize * s);
    putI16(out, L::kVoxLevel, VoxLevel);
    putI16(out, L::kVoxTime, VoxTime);
    putI16(out, L::kRxComp, RxComp);
    putI16(out, L::kTxGate, TxGate);
    putI16(out, L::kMicType, MicType);
    putI16(out, L::kRxNrBypass, RxNrBypass);
    putI16(out, L::kTxNrBypass, TxNrBypass);
    return out;
}

RadioSettings RadioSettings::fromBytes(QByteArrayView in)
{
    Q_ASSERT(in.size() >= kFileSize);
    using namespace LittleEndian;
    RadioSettings s;
    s.DataVersion.setRaw(in.sliced(L::kDataVersion, s.DataVersion.kSize));
    s.Band = getI16(in, L::kBand);
    for (int b = 0; b < Model::kBands; ++b)
        s.CurrentGroup[std::size_t(b)] = getI16(in, L::bandOffset(L::kCurrentGroup, b));
    s.CurrentChannel = getWords(in, L::kCurrentChannel);
    s.ChannelCount = getWords(in, L::kChannelCount);
    for (int k = 0; k < kWeatherChannelCount; ++k)
        s.WeatherChannels[std::size_t(k)] =
            WeatherChannel::load(in, L::kWeatherChannels + WeatherChannel::kFileSize * k);
    s.FileIdentity = FileIdentityRecord::load(in, L::kFileIdentity);
    for (int w = 0; w < OptionWords::kWords; ++w)
        s.OptionFeatures.word(w) = getI16(in, L::kOptionFeatures + kWord * w);
    for (int t = 0; t < kToneSetCount; ++t)
        s.RogerToneSets[std::size_t(t)] =
            RogerToneSet::load(in, L::kRogerToneSets + RogerToneSet::kFileSize * t);
    s.VoxLevel = getI16(in, L::kVoxLevel);
    s.VoxTime = getI16(in, L::kVoxTime);
    s.RxComp = getI16(in, L::kRxComp);
    s.TxGate = getI16(in, L::kTxGate);
    s.MicType = getI16(in, L::kMicType);
    s.RxNrBypass = getI16(in, L::kRxNrBypass);
    s.TxNrBypass = getI16(in, L::kTxNrBypass);
    return s;
}
