/*
 * Drives a roger-beep playback as a chain of pacer callbacks. prepare resets the stop request and
 * captures a set's pass count and gap, play resets the indexes and calls advance, and each advance
 * skips or sounds tones until one takes time and then schedules itself again. Tones are read from
 * the shown set when their turn comes. A playback that has started ends through finish, which
 * clears the state and then calls the finished handler.
 */
#include "core/rules/tones/toneplayer.h"

#include "core/data/radiosettings.h"
#include "core/rules/tones/playbackpacer.h"
#include "core/rules/tones/toneoutput.h"

namespace {

// Tones this short or shorter are not played at all.
constexpr int kShortestMs = 4;
// Pitches at or below this are heard as silence.
constexpr int kLowestAudibleHz = 48;

} // namespace

// The output and pacer are held as pointers, so both must outlive the player or be replaced
// through setDevices.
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

bool TonePlayer::prepare(const RogerToneSet &set)
{
    m_stopRequested = false;
    m_passCount = set.RecycleTimes;
    m_gapMs = set.InterTime * 10;
    int totalMs = 0;
    for (const RogerTone &tone : set.Tones)
        totalMs += tone.LengthCode * 10;
    // Lengths are in 10 ms units, so a single tone of LengthCode 1 gives 10 ms and passes, while
    // all-zero lengths give 0 and fail.
    return totalMs > kShortestMs;
}

void TonePlayer::play(const RadioSettings &settings)
{
    // With a pass count of 0 or less nothing starts and the finished handler is not called.
    if (m_playing || m_passCount <= 0)
        return;
    m_settings = &settings;
    m_playing = true;
    m_pass = 0;
    m_nextTone = 0;
    m_inGap = false;
    advance();
}

void TonePlayer::advance()
{
    if (!m_playing)
        return;
    // Every scheduled step re-enters advance through this callback, which holds this player.
    const auto next = [this] {
        advance();
    };
    for (;;) {
        // The gap follows every pass, the last one included: with a pass count of 2, pass 0 plays,
        // its gap raises m_pass to 1, pass 1 plays, and its gap raises m_pass to 2, which ends the
        // playback.
        if (m_inGap) {
            m_inGap = false;
            m_nextTone = 0;
            // m_pass counts up to kPassWrap and then starts again at 0.
            if (++m_pass > kPassWrap)
                m_pass = 0;
            if (m_pass >= m_passCount)
                break;
        }
        // A stop is also honoured between passes: a set with nothing left to
        // sound would otherwise never see it and play on without end.
        if (m_nextTone == 0 && m_stopRequested)
            break;
        if (m_nextTone >= RogerToneSet::kTones) {
            m_inGap = true;
            m_pacer->schedule(m_gapMs, PlaybackPacer::Span::Silence, next);
            return;
        }
        // The index moves on before any check, so a skipped tone is not revisited.
        const RogerTone tone = m_settings->toneSet(m_shownSet).Tones[std::size_t(m_nextTone++)];
        const int durationMs = tone.LengthCode * 10;
        // Lengths of 0 or below take no time and are skipped within the same call.
        if (durationMs <= kShortestMs)
            continue;
        // Checked after a tone with a length is picked, so a requested stop ends the playback
        // before that tone sounds.
        if (m_stopRequested)
            break;
        const int frequencyHz = tone.FrequencyCode * 10;
        // FrequencyCode 5 gives 50 Hz and sounds; code 4 gives 40 Hz and is scheduled as silence
        // of the same length, so the timing of the set is kept.
        if (frequencyHz > kLowestAudibleHz) {
            m_output->startTone(frequencyHz, durationMs);
            m_pacer->schedule(durationMs, PlaybackPacer::Span::Tone, next);
        } else {
            m_pacer->schedule(durationMs, PlaybackPacer::Span::Silence, next);
        }
        return;
    }
    finish();
}

void TonePlayer::stopNow()
{
    m_stopRequested = true;
    if (!m_playing)
        return;
    // Cancelling first means no scheduled advance runs after this playback has finished.
    m_pacer->cancel();
    m_output->silence();
    finish();
}

void TonePlayer::finish()
{
    // m_playing is cleared before the handler runs, so the handler can start a new playback with
    // play.
    m_playing = false;
    m_settings = nullptr;
    if (m_finished)
        m_finished();
}

bool TonePlayer::canSound()
{
    return m_output->canSound();
}
