#pragma once

#include <QByteArray>

// One of the 32 weather channels; 14 bytes in the settings file.
struct WeatherChannel
{
    static constexpr int kFileSize = 14;

    qint16 InUse = 0;
    double FrequencyMHz = 0.0;
    qint16 ExtraSwitch = 0;
    qint16 Bandwidth = 0; // 0 narrow, 1 wide

    void store(QByteArray &out, qsizetype at) const;
    static WeatherChannel load(QByteArrayView in, qsizetype at);

    friend bool operator==(const WeatherChannel &, const WeatherChannel &) = default;
};
