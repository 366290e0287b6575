#pragma once

#include <functional>

struct RadioSettings;
struct RogerToneSet;
class PlaybackPacer;
class ToneOutput;

// Plays roger-beep tone sets and holds the playback state the tone designer
// shares with it: the shown set, the stop request, and the pass count and gap
// captured when a playback is prepared. A playback is a sequence of steps,
// each scheduled on the pacer when the one before has had its time.
class TonePlayer
{
public:
    static constexpr int kPassWrap = 256;

    TonePlayer(ToneOutput &output, PlaybackPacer &pacer);

    // Sends the tones and schedules the steps elsewhere (tests record them).
    void setDevices(ToneOutput &output, PlaybackPacer &pacer);

    int shownSet() const { return m_shownSet; }
    // 1..8; other numbers are ignored.
    void setShownSet(int set);

    bool stopRequested() const { return m_stopRequested; }
    // The playback ends at its next step.
    void requestStop() { m_stopRequested = true; }
    // Ends a playback at once: nothing more is scheduled or sounded.
    void stopNow();

    bool isPlaying() const { return m_playing; }
    bool canSound();
    int passCount() const { return m_passCount; }
    int gapMs() const { return m_gapMs; }

    // Runs when a playback has ended, however it ended.
    void setFinishedHandler(std::function<void()> handler) { m_finished = std::move(handler); }

    // Clears the stop request and captures the set's pass count and gap; true
    // when the set's tones last more than 4 ms in all.
    bool prepare(const RogerToneSet &set);

    // Starts playing the shown set and returns at once. Each tone is read from
    // `settings` (which must outlive the playback) when its turn comes, so an
    // edit or another tab takes effect for the tones still to come. The
    // playback ends after the captured number of passes, or at the next step
    // once a stop was requested. Nothing starts while a playback runs.
    void play(const RadioSettings &settings);

private:
    // Runs the steps due now up to the next one that takes time.
    void advance();
    void finish();

    ToneOutput *m_output;
    PlaybackPacer *m_pacer;
    const RadioSettings *m_settings = nullptr;
    std::function<void()> m_finished;
    int m_shownSet = 1;
    bool m_stopRequested = false;
    bool m_playing = false;
    int m_passCount = 0;
    int m_gapMs = 0;
    int m_pass = 0;
    int m_nextTone = 0;   // index of the next tone of the pass
    bool m_inGap = false; // the pass's tones are done; its gap is scheduled
};
