#pragma once

#include <QByteArray>

// A sine tone as little-endian PCM samples, with short fades so that it starts
// and ends without a click. Shared by the sound outputs of every system.
namespace SineWave {

enum class Sample { Int16, Float };

QByteArray pcm(int sampleRate, int channels, Sample sample, int frequencyHz, int durationMs);

} // namespace SineWave
