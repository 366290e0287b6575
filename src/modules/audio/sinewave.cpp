/*
 * Renders a mono sine, copied into every channel, as little-endian 16-bit or float samples at half
 * amplitude, with a linear fade over the first and last 5 ms.
 */
#include "modules/audio/sinewave.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace SineWave {

namespace {

constexpr double kAmplitude = 0.5;
constexpr int kFadeMs = 5;

} // namespace

QByteArray pcm(int sampleRate, int channels, Sample sample, int frequencyHz, int durationMs)
{
    const int rate = std::max(1, sampleRate);
    channels = std::max(1, channels);
    const qsizetype bytesPerSample = sample == Sample::Float ? sizeof(float) : sizeof(qint16);
    // Frames are truncated: 44100 Hz for 200 ms gives 8820, and a negative duration gives none.
    const qint64 frames = qint64(rate) * std::max(0, durationMs) / 1000;
    // At 44100 Hz the fade spans 220 frames. The floor of 1 keeps the divisions below finite.
    const qint64 fadeFrames = std::max<qint64>(1, qint64(rate) * kFadeMs / 1000);
    QByteArray out(qsizetype(frames * channels * bytesPerSample), '\0');
    char *at = out.data();
    for (qint64 i = 0; i < frames; ++i) {
        const double fade =
            std::min({1.0, double(i) / fadeFrames, double(frames - 1 - i) / fadeFrames});
        const double value =
            kAmplitude * fade * std::sin(2 * std::numbers::pi * frequencyHz * double(i) / rate);
        for (int c = 0; c < channels; ++c) {
            if (sample == Sample::Float)
                qToLittleEndian(float(value), at);
            else
                qToLittleEndian(qint16(std::lround(value * 32767)), at);
            at += bytesPerSample;
        }
    }
    return out;
}

} // namespace SineWave
