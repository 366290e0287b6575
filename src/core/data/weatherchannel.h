#pragma once

#include <QByteArray>

// Where a weather channel's fields lie in its 14-byte form in the settings
// file: little-endian 16-bit words, and the frequency as a little-endian IEEE
// double.
struct WeatherChannelLayout
{
    static constexpr qsizetype kSize = 14;

    static constexpr qsizetype kInUse = 0;
    static constexpr qsizetype kFrequencyMHz = 2;
    static constexpr qsizetype kExtraSwitch = 10;
    static constexpr qsizetype kBandwidth = 12;
};

// One of the 32 weather channels; 14 bytes in the settings file.
struct WeatherChannel
{
    static constexpr int kFileSize = WeatherChannelLayout::kSize;

    qint16 InUse = 0;
    double FrequencyMHz = 0.0;
    qint16 ExtraSwitch = 0;
    qint16 Bandwidth = 0; // 0 narrow, 1 wide

    void store(QByteArray &out, qsizetype at) const;
    static WeatherChannel load(QByteArrayView in, qsizetype at);

    friend bool operator==(const WeatherChannel &, const WeatherChannel &) = default;
};
