#include "core/data/defaultdata.h"
#include "core/data/radiosettings.h"
#include "core/rules/tones/recordingtoneoutput.h"
#include "core/rules/tones/toneplayer.h"

#include <QTest>

using Step = RecordingToneOutput::Step;
using Steps = std::vector<Step>;

namespace {

constexpr auto tone = &RecordingToneOutput::tone;
constexpr auto wait = &RecordingToneOutput::wait;

// A player on the factory sets that records instead of sounding.
struct Playback
{
    Playback() { DefaultData::writeDefaultToneSets(settings); }

    // Prepares and plays set `set` as the designer's Play does.
    bool play(int set)
    {
        player.setShownSet(set);
        if (!player.prepare(settings.toneSet(set)))
            return false;
        player.play(settings);
        recorder.runPending();
        return true;
    }

    RadioSettings settings;
    RecordingToneOutput recorder;
    TonePlayer player{recorder, recorder};
};

} // namespace

char *toString(const Steps &steps)
{
    return qstrdup(RecordingToneOutput::describe(steps).toUtf8().constData());
}

class TstTonePlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFactorySet()
    {
        Playback p;
        QVERIFY(p.play(1));
        QCOMPARE(p.recorder.steps(), (Steps{tone(2100, 100), wait(100), tone(2100, 100), wait(100),
                                            tone(2100, 100), wait(100), tone(2100, 100), wait(0)}));
        QVERIFY(!p.player.isPlaying());
    }

    void preparing()
    {
        Playback p;
        p.player.requestStop();
        p.settings.toneSet(2).RecycleTimes = 3;
        p.settings.toneSet(2).InterTime = 25;
        QVERIFY(p.player.prepare(p.settings.toneSet(2)));
        QVERIFY(!p.player.stopRequested());
        QCOMPARE(p.player.passCount(), 3);
        QCOMPARE(p.player.gapMs(), 250);
        // Lengths of 0 in all: nothing to play.
        QVERIFY(!p.player.prepare(p.settings.toneSet(6)));
        // Fourteen of the longest tones add up beyond 16 bits.
        RogerToneSet longest;
        longest.Tones.fill({100, 2550});
        QVERIFY(p.player.prepare(longest));
    }

    void silencesAndSkippedTones()
    {
        Playback p;
        RogerToneSet &set = p.settings.toneSet(6);
        set.RecycleTimes = 1;
        set.Tones[0] = {0, 20};   // no frequency: a pause
        set.Tones[1] = {4, 20};   // 40 Hz: a pause too
        set.Tones[2] = {5, 20};   // 50 Hz sounds
        set.Tones[3] = {150, 0};  // no length: skipped
        set.Tones[4] = {-3, 10};  // a stored negative pitch is silence
        set.Tones[5] = {150, -2}; // a stored negative length is skipped
        QVERIFY(p.play(6));
        QCOMPARE(p.recorder.steps(),
                 (Steps{wait(200), wait(200), tone(50, 200), wait(100), wait(0)}));
    }

    void passesAndGap()
    {
        Playback p;
        p.settings.toneSet(4).RecycleTimes = 2;
        p.settings.toneSet(4).InterTime = 25;
        QVERIFY(p.play(4));
        const Steps pass{tone(640, 60),  tone(940, 60),  tone(1340, 60),
                         tone(1630, 60), tone(1920, 60), wait(250)};
        Steps both = pass;
        both.insert(both.end(), pass.begin(), pass.end());
        QCOMPARE(p.recorder.steps(), both);
    }

    void repeatOffPlaysNothing()
    {
        Playback p;
        p.settings.toneSet(1).RecycleTimes = 0;
        QVERIFY(p.play(1)); // playable, but no pass
        QVERIFY(p.recorder.steps().empty());
    }

    void stopTakesEffectAtTheNextTone()
    {
        Playback p;
        p.settings.toneSet(1).Tones[0].LengthCode = 255;
        p.recorder.onStep = [&p](const Step &) {
            p.player.requestStop();
        };
        QVERIFY(p.play(1));
        QCOMPARE(p.recorder.steps(), Steps{tone(2100, 2550)});
    }

    void stopDuringTheGapEndsBeforeTheNextPass()
    {
        Playback p;
        p.settings.toneSet(3).RecycleTimes = 3;
        p.settings.toneSet(3).InterTime = 10;
        p.recorder.onStep = [&p](const Step &step) {
            if (step == wait(100))
                p.player.requestStop();
        };
        QVERIFY(p.play(3));
        QCOMPARE(p.recorder.steps().size(), 8u); // seven tones and one gap
        QCOMPARE(p.recorder.steps().back(), wait(100));
    }

    // The tones come from the set shown when each tone's turn comes; the pass
    // count and gap stay those of the set that was started.
    void anotherSetShownDuringPlayback()
    {
        Playback p;
        p.settings.toneSet(5).RecycleTimes = 2;
        p.settings.toneSet(5).InterTime = 50;
        p.recorder.onStep = [&p](const Step &step) {
            if (step == tone(2100, 100))
                p.player.setShownSet(5);
        };
        QVERIFY(p.play(1));
        QCOMPARE(p.recorder.steps(),
                 (Steps{tone(2100, 100), tone(700, 200), tone(1500, 200), tone(700, 200),
                        tone(1500, 200), tone(700, 200), wait(0)}));
    }

    // More than 256 passes wrap the pass counter: the set plays until stopped.
    void manyPassesPlayUntilStopped()
    {
        Playback p;
        RogerToneSet &set = p.settings.toneSet(7);
        set.Tones[0] = {100, 1};
        set.RecycleTimes = 300;
        int tones = 0;
        p.recorder.onStep = [&](const Step &step) {
            if (step.kind == Step::Kind::Tone && ++tones == 350)
                p.player.requestStop();
        };
        QVERIFY(p.play(7));
        QCOMPARE(tones, 350);
    }

    // A stop must end even a playback whose set no longer sounds anything.
    void stopEndsAPlaybackWithNothingLeftToSound()
    {
        Playback p;
        RogerToneSet &set = p.settings.toneSet(7);
        set.Tones[0] = {100, 1};
        set.RecycleTimes = 300;
        int steps = 0;
        p.recorder.onStep = [&](const Step &) {
            if (++steps == 1) {
                set.Tones[0].LengthCode = 0; // edited while it plays
                p.player.requestStop();
            }
            // Were the stop not seen, this lets the playback end for the check below.
            if (steps == 1000)
                set.Tones[0].LengthCode = 1;
        };
        QVERIFY(p.play(7));
        QCOMPARE(p.recorder.steps(), (Steps{tone(1000, 10), wait(0)}));
    }

    // A playback only starts: each later step waits for its turn on the clock,
    // so nothing else can run inside it, and stopping ends it at once.
    void playbackIsScheduledNotRunInALoop()
    {
        Playback p;
        int finished = 0;
        p.player.setFinishedHandler([&finished] { ++finished; });
        p.player.setShownSet(1);
        QVERIFY(p.player.prepare(p.settings.toneSet(1)));
        p.player.play(p.settings);
        QCOMPARE(p.recorder.steps(), Steps{tone(2100, 100)});
        QVERIFY(p.player.isPlaying());
        QVERIFY(p.recorder.hasPending());
        p.player.play(p.settings); // no second playback beside the first
        QCOMPARE(p.recorder.steps().size(), 1u);

        p.player.stopNow();
        QVERIFY(!p.player.isPlaying());
        QVERIFY(!p.recorder.hasPending());
        QCOMPARE(finished, 1);
        p.recorder.runPending();
        QCOMPARE(p.recorder.steps().size(), 1u);
    }
};

QTEST_GUILESS_MAIN(TstTonePlayer)
#include "tst_toneplayer.moc"
