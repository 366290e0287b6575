/*
 * Converts RadioSettings to and from its fixed 1238-byte image in the settings file. toBytes and
 * fromBytes walk the same RadioSettingsLayout offsets in the same field order, so a change to one
 * must be mirrored in the other and in the layout. Scalar and per-band words go through the
 * LittleEndian helpers and the BandGroupWords blocks through the two local helpers. The nested
 * weather channels, file identity and tone sets each go through their own store and load at their
 * slot's offset.
 */
#include "core/data/radiosettings.h"

namespace {

// The fields follow one another without a gap.
static_assert(RadioSettingsLayout::kBand ==
              RadioSettingsLayout::kDataVersion + decltype(RadioSettings::DataVersion)::kSize);
// Each assert pins an offset to the previous field's offset plus its size, so a changed member
// size stops the build instead of shifting later fields.
static_assert(RadioSettingsLayout::kCurrentGroup ==
              RadioSettingsLayout::kBand + LittleEndian::kWordSize);
// The per-band words start at 6, and one 16-bit word per band must bring them to 10.
static_assert(RadioSettingsLayout::kCurrentChannel ==
              RadioSettingsLayout::bandOffset(RadioSettingsLayout::kCurrentGroup, Model::kBands));
static_assert(RadioSettingsLayout::kChannelCount ==
              RadioSettingsLayout::kCurrentChannel +
                  LittleEndian::kWordSize * BandGroupWords::kCount);
static_assert(RadioSettingsLayout::kWeatherChannels ==
              RadioSettingsLayout::kChannelCount +
                  LittleEndian::kWordSize * BandGroupWords::kCount);
// Thirty-two weather channels of 14 bytes from 106: 106 + 14 * 32 = 554.
static_assert(RadioSettingsLayout::kFileIdentity ==
              RadioSettingsLayout::kWeatherChannels +
                  WeatherChannel::kFileSize * RadioSettings::kWeatherChannelCount);
static_assert(RadioSettingsLayout::kOptionFeatures ==
              RadioSettingsLayout::kFileIdentity + FileIdentityRecord::kFileSize);
static_assert(RadioSettingsLayout::kRogerToneSets ==
              RadioSettingsLayout::kOptionFeatures + LittleEndian::kWordSize * OptionWords::kWords);
// Eight tone sets of 60 bytes from 744: 744 + 60 * 8 = 1224, where the VOX level starts.
static_assert(RadioSettingsLayout::kVoxLevel ==
              RadioSettingsLayout::kRogerToneSets +
                  RogerToneSet::kFileSize * RadioSettings::kToneSetCount);
// The last word ends the image exactly: 1236 + 2 = 1238.
static_assert(RadioSettingsLayout::kTxNrBypass + LittleEndian::kWordSize ==
              RadioSettingsLayout::kSize);

// Writes the block word by word in BandGroupWords index order, with word i at at + 2 * i.
void putWords(QByteArray &out, qsizetype at, const BandGroupWords &words)
{
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        LittleEndian::putI16(out, at + LittleEndian::kWordSize * i, words.atIndex(i));
}

// Mirror of putWords: it reads the same number of words from the same offsets into a default
// BandGroupWords.
BandGroupWords getWords(QByteArrayView in, qsizetype at)
{
    BandGroupWords words;
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        words.atIndex(i) = LittleEndian::getI16(in, at + LittleEndian::kWordSize * i);
    return words;
}
} // namespace

QByteArray RadioSettings::toBytes() const
{
    using namespace LittleEndian;
    // The image is sized to kFileSize and zero-filled before any field is written, so each put
    // writes at an offset inside the existing array.
    QByteArray out(kFileSize, '\0');
    putBytes(out, RadioSettingsLayout::kDataVersion, DataVersion.raw());
    putI16(out, RadioSettingsLayout::kBand, Band);
    // CurrentGroup holds one word per band, with band 0 first at offset 6.
    for (int b = 0; b < Model::kBands; ++b)
        putI16(out, RadioSettingsLayout::bandOffset(RadioSettingsLayout::kCurrentGroup, b),
               CurrentGroup[std::size_t(b)]);
    putWords(out, RadioSettingsLayout::kCurrentChannel, CurrentChannel);
    putWords(out, RadioSettingsLayout::kChannelCount, ChannelCount);
    // Channel k goes to 106 + 14 * k, so channel 0 fills bytes 106 to 119 and channel 31 ends at
    // 554.
    for (int k = 0; k < kWeatherChannelCount; ++k)
        WeatherChannels[std::size_t(k)].store(out, RadioSettingsLayout::kWeatherChannels +
                                                       WeatherChannel::kFileSize * k);
    FileIdentity.store(out, RadioSettingsLayout::kFileIdentity);
    for (int w = 0; w < OptionWords::kWords; ++w)
        putI16(out, RadioSettingsLayout::kOptionFeatures + LittleEndian::kWordSize * w,
               OptionFeatures.word(w));
    for (int s = 0; s < kToneSetCount; ++s)
        RogerToneSets[std::size_t(s)].store(out, RadioSettingsLayout::kRogerToneSets +
                                                     RogerToneSet::kFileSize * s);
    putI16(out, RadioSettingsLayout::kVoxLevel, VoxLevel);
    putI16(out, RadioSettingsLayout::kVoxTime, VoxTime);
    putI16(out, RadioSettingsLayout::kRxComp, RxComp);
    putI16(out, RadioSettingsLayout::kTxGate, TxGate);
    putI16(out, RadioSettingsLayout::kMicType, MicType);
    putI16(out, RadioSettingsLayout::kRxNrBypass, RxNrBypass);
    putI16(out, RadioSettingsLayout::kTxNrBypass, TxNrBypass);
    return out;
}

RadioSettings RadioSettings::fromBytes(QByteArrayView in)
{
    // The caller must pass at least kFileSize bytes. The assert checks this only where Q_ASSERT is
    // enabled, and every read below relies on it.
    Q_ASSERT(in.size() >= kFileSize);
    using namespace LittleEndian;
    RadioSettings s;
    // DataVersion takes the first four raw bytes as they are.
    s.DataVersion.setRaw(in.sliced(RadioSettingsLayout::kDataVersion, s.DataVersion.kSize));
    s.Band = getI16(in, RadioSettingsLayout::kBand);
    for (int b = 0; b < Model::kBands; ++b)
        s.CurrentGroup[std::size_t(b)] =
            getI16(in, RadioSettingsLayout::bandOffset(RadioSettingsLayout::kCurrentGroup, b));
    s.CurrentChannel = getWords(in, RadioSettingsLayout::kCurrentChannel);
    s.ChannelCount = getWords(in, RadioSettingsLayout::kChannelCount);
    for (int k = 0; k < kWeatherChannelCount; ++k)
        s.WeatherChannels[std::size_t(k)] = WeatherChannel::load(
            in, RadioSettingsLayout::kWeatherChannels + WeatherChannel::kFileSize * k);
    s.FileIdentity = FileIdentityRecord::load(in, RadioSettingsLayout::kFileIdentity);
    for (int w = 0; w < OptionWords::kWords; ++w)
        s.OptionFeatures.word(w) =
            getI16(in, RadioSettingsLayout::kOptionFeatures + LittleEndian::kWordSize * w);
    // Tone set t is read from 744 + 60 * t, in the same order toBytes writes the sets.
    for (int t = 0; t < kToneSetCount; ++t)
        s.RogerToneSets[std::size_t(t)] = RogerToneSet::load(
            in, RadioSettingsLayout::kRogerToneSets + RogerToneSet::kFileSize * t);
    s.VoxLevel = getI16(in, RadioSettingsLayout::kVoxLevel);
    s.VoxTime = getI16(in, RadioSettingsLayout::kVoxTime);
    s.RxComp = getI16(in, RadioSettingsLayout::kRxComp);
    s.TxGate = getI16(in, RadioSettingsLayout::kTxGate);
    s.MicType = getI16(in, RadioSettingsLayout::kMicType);
    s.RxNrBypass = getI16(in, RadioSettingsLayout::kRxNrBypass);
    s.TxNrBypass = getI16(in, RadioSettingsLayout::kTxNrBypass);
    return s;
}
