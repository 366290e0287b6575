#pragma once

#include "core/data/bandgroup.h"
#include "core/data/bytefields.h"
#include "core/data/fileidentity.h"
#include "core/data/fixedtext.h"
#include "core/data/optionwords.h"
#include "core/data/rogertoneset.h"
#include "core/data/weatherchannel.h"

#include <array>

// Where the settings' fields lie in the settings file (.dat). Numbers are
// little-endian 16-bit words; a per-band word is kept band 0 first, a
// per-band-and-group block in BandGroupWords order.
struct RadioSettingsLayout
{
    static constexpr qsizetype kSize = 1238;

    static constexpr qsizetype kDataVersion = 0;
    static constexpr qsizetype kBand = 4;
    static constexpr qsizetype kCurrentGroup = 6;
    static constexpr qsizetype kCurrentChannel = 10;
    static constexpr qsizetype kChannelCount = 58;
    static constexpr qsizetype kWeatherChannels = 106;
    static constexpr qsizetype kFileIdentity = 554;
    static constexpr qsizetype kOptionFeatures = 588;
    static constexpr qsizetype kRogerToneSets = 744;
    static constexpr qsizetype kVoxLevel = 1224;
    static constexpr qsizetype kVoxTime = 1226;
    static constexpr qsizetype kRxComp = 1228;
    static constexpr qsizetype kTxGate = 1230;
    static constexpr qsizetype kMicType = 1232;
    static constexpr qsizetype kRxNrBypass = 1234;
    static constexpr qsizetype kTxNrBypass = 1236;

    static constexpr qsizetype bandOffset(qsizetype base, int band)
    {
        return base + LittleEndian::kWordSize * band;
    }
    static constexpr qsizetype bandGroupOffset(qsizetype base, int band, int group)
    {
        return base + LittleEndian::kWordSize * BandGroupWords::indexOf(band, group);
    }
};

// Everything of a configuration that is not a channel; 1238 bytes in the
// settings file (.dat), written and read field by field at fixed offsets.
struct RadioSettings
{
    static constexpr int kFileSize = RadioSettingsLayout::kSize;
    static constexpr int kWeatherChannelCount = 32;
    static constexpr int kToneSetCount = 8;

    FixedText<4> DataVersion;
    qint16 Band = 0; // 0 CB, 1 HF
    std::array<qint16, Model::kBands> CurrentGroup{};
    BandGroupWords CurrentChannel;
    BandGroupWords ChannelCount;
    std::array<WeatherChannel, kWeatherChannelCount> WeatherChannels{};
    FileIdentityRecord FileIdentity;
    OptionWords OptionFeatures;
    std::array<RogerToneSet, kToneSetCount> RogerToneSets{};
    qint16 VoxLevel = 0;
    qint16 VoxTime = 0;
    qint16 RxComp = 0;
    qint16 TxGate = 0;
    qint16 MicType = 0;
    qint16 RxNrBypass = 0;
    qint16 TxNrBypass = 0;

    // Weather channel k = 1..32 and tone set s = 1..8.
    WeatherChannel &weather(int k) { return WeatherChannels[std::size_t(k - 1)]; }
    const WeatherChannel &weather(int k) const { return WeatherChannels[std::size_t(k - 1)]; }
    RogerToneSet &toneSet(int s) { return RogerToneSets[std::size_t(s - 1)]; }
    const RogerToneSet &toneSet(int s) const { return RogerToneSets[std::size_t(s - 1)]; }

    QByteArray toBytes() const;
    // `bytes` must hold at least kFileSize bytes; only the first kFileSize are read.
    static RadioSettings fromBytes(QByteArrayView bytes);

    friend bool operator==(const RadioSettings &, const RadioSettings &) = default;
};
