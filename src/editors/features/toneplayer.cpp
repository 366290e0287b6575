#include "editors/features/toneplayer.h"

#include "data/radiosettings.h"
#include "editors/features/playbackpacer.h"
#include "editors/features/toneoutput.h"

namespace {

// Tones this short or shorter are not played at all.
constexpr int kShortestMs = 4;
// Pitches at or below this are heard as silence.
constexpr int kLowestAudibleHz = 48;

} // namespace

TonePlayer::TonePlayer(ToneOutput &output, PlaybackPacer &pacer)
    : m_output(&output), m_pacer(&pacer)
{
}

void TonePlayer::setDevices(ToneOutput &output, PlaybackPacer &pacer)
{
    m_output = &output;
    m_pacer = &pacer;
}

void TonePlayer::setShownSet(int set)
{
    if (set >= 1 && set <= RadioSettings::kToneSetCount)
        m_shownSet = set;
}

bool TonePlayer::PrepareTonePlay(const RogerToneSet &set)
{
    m_stopRequested = false;
    m_passCount = set.RecycleTimes;
    m_gapMs = set.InterTime * 10;
    int totalMs = 0;
    for (const RogerTone &tone : set.Tones)
        totalMs += tone.LengthCode * 10;
    return totalMs > kShortestMs;
}

void TonePlayer::PlayToneSet(const RadioSettings &settings)
{
    if (m_passCount <= 0)
        return;
    m_playing = true;
    int pass = 0;
    do {
        // A stop is also honoured between passes: a set with nothing left to
        // sound would otherwise never see it and play on without end.
        if (m_stopRequested || !playPass(settings))
            break;
        m_pacer->WaitTime(m_gapMs / 1000.0);
        if (++pass > kPassWrap)
            pass = 0;
    } while (pass < m_passCount);
    m_playing = false;
}

bool TonePlayer::playPass(const RadioSettings &settings)
{
    for (int i = 0; i < RogerToneSet::kTones; ++i) {
        const RogerTone tone = settings.toneSet(m_shownSet).Tones[std::size_t(i)];
        const int durationMs = tone.LengthCode * 10;
        if (durationMs <= kShortestMs)
            continue;
        if (m_stopRequested)
            return false;
        const int frequencyHz = tone.FrequencyCode * 10;
        if (frequencyHz > kLowestAudibleHz)
            m_output->Beep(frequencyHz, durationMs);
        else
            m_pacer->WaitTime(tone.LengthCode / 100.0);
        m_pacer->processPendingEvents();
    }
    return true;
}
