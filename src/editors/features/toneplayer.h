#pragma once

struct RadioSettings;
struct RogerToneSet;
class PlaybackPacer;
class ToneOutput;

// Plays roger-beep tone sets and holds the playback state the tone designer
// shares with it: the shown set, the stop request, and the pass count and gap
// captured when a playback is prepared.
class TonePlayer
{
public:
    static constexpr int kPassWrap = 256;

    TonePlayer(ToneOutput &output, PlaybackPacer &pacer);

    // Sends the tones and waits elsewhere (tests record them).
    void setDevices(ToneOutput &output, PlaybackPacer &pacer);

    int shownSet() const { return m_shownSet; }
    // 1..8; other numbers are ignored.
    void setShownSet(int set);

    bool stopRequested() const { return m_stopRequested; }
    void requestStop() { m_stopRequested = true; }

    bool isPlaying() const { return m_playing; }
    int passCount() const { return m_passCount; }
    int gapMs() const { return m_gapMs; }

    // Clears the stop request and captures the set's pass count and gap; true
    // when the set's tones last more than 4 ms in all.
    bool PrepareTonePlay(const RogerToneSet &set);

    // Plays the shown set, reading each tone of `settings` when its turn comes,
    // so an edit or another tab takes effect for the tones still to come.
    // Returns after the captured number of passes, or at the next tone once a
    // stop was requested.
    void PlayToneSet(const RadioSettings &settings);

private:
    bool playPass(const RadioSettings &settings);

    ToneOutput *m_output;
    PlaybackPacer *m_pacer;
    int m_shownSet = 1;
    bool m_stopRequested = false;
    bool m_playing = false;
    int m_passCount = 0;
    int m_gapMs = 0;
};
