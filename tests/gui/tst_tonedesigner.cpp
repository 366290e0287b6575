/*
 * Drives the roger-beep tone designer through a GuiSession whose tone playback goes to a
 * RecordingToneOutput, so each Play becomes a list of tone and wait steps that can be compared
 * whole. The Designer fixture opens the editor, gives direct access to the unrecorded settings and
 * picks list entries by their text, which runs the same change handlers a user's choice would. A
 * Play click records the first tone at once and runPending plays the rest, while onStep hooks act
 * between steps to stop, switch tabs or close the window. Other cases check captions, layout, what
 * is stored, which references a switched-off set clears, and the raw sine wave of the Qt output.
 */
#include "core/rules/tones/recordingtoneoutput.h"
#include "core/session/session.h"
#include "gui/common/toneplaybackservice.h"
#include "gui/common/twips.h"
#include "gui/editors/tonedesignerwindow.h"
#include "gui/editors/tonepreviewwidget.h"
#include "gui/shell/mainwindow.h"
#include "modules/audio/qttoneoutput.h"
#include "support/guisession.h"

#include <QAction>
#include <QAudioDevice>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMediaDevices>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using Step = RecordingToneOutput::Step;
using Steps = std::vector<Step>;

namespace {

// Short aliases so expected playback reads as tone(frequency, length) and wait(length) inside a
// Steps list.
constexpr auto tone = &RecordingToneOutput::tone;
constexpr auto wait = &RecordingToneOutput::wait;

// Counts the tone-set changes an open view hears of.
class RefreshCounter : public QWidget
{
public:
    // Counts only changes whose scope is Tones; any other document change leaves refreshes alone,
    // so the count shows how often the tone sets were announced.
    explicit RefreshCounter(ConfigurationDocument &document)
    {
        connect(&document, &ConfigurationDocument::changed, this,
                [this](const DocumentChange &change) {
                    if (change.scope == DocumentChange::Scope::Tones)
                        ++refreshes;
                });
    }
    int refreshes = 0;
};

// A session with the designer open, its playback going to a recorder.
struct Designer
{
    explicit Designer(Language language = Language::English)
    {
        s.ws->settings.language = language;
        // Both outputs of the service's player go to the recorder, so Play produces recorded steps
        // and no sound; player is kept for checking isPlaying and stopRequested.
        TonePlaybackService *service = s.window->findChild<TonePlaybackService *>();
        service->player().setDevices(recorder, recorder);
        player = &service->player();
        w = qobject_cast<ToneDesignerWindow *>(s.window->openEditor(Editor::ToneDesigner));
    }

    // The unrecorded settings are the live data; writes through them skip undo, which lets a test
    // prepare a state before acting through the window.
    RadioSettings &settings() { return s.ws->document.unrecorded().settings; }
    RogerToneSet &set(int n) { return settings().toneSet(n); }
    // Fails the test with the missing text as its message when the entry is absent, rather than
    // setting index -1.
    void pick(QComboBox *list, const QString &entry)
    {
        const int index = list->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        list->setCurrentIndex(index);
    }

    GuiSession s;
    RecordingToneOutput recorder;
    TonePlayer *player = nullptr;
    ToneDesignerWindow *w = nullptr;
};

} // namespace

// Lets QCOMPARE print two Steps lists in words when they differ; QTest releases the returned
// string with delete[], which matches the allocation qstrdup makes.
char *toString(const Steps &steps)
{
    return qstrdup(RecordingToneOutput::describe(steps).toUtf8().constData());
}

class TstToneDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Opening the designer a second way, from the tree, must reuse the open window: the editor is
    // counted once among the open editors.
    void opensFromTheEditMenuAndTheTree()
    {
        GuiSession s;
        QAction *entry = s.window->action(MainCaptions::Entry::RogerBeep);
        QVERIFY(entry->isVisible());
        entry->trigger();
        s.window->activateTreeItem(s.window->tree()->topLevelItem(0)->child(3));
        QWidget *w = s.window->findEditor(Editor::ToneDesigner);
        QVERIFY(qobject_cast<ToneDesignerWindow *>(w));
        QCOMPARE(s.window->openEditors().count(w), 1);
    }

    void showsTheFirstSet()
    {
        Designer d;
        // Nothing may be stored just by showing the first set; the copy taken before opening is
        // compared at the end.
        const RadioSettings before = d.settings();
        ToneDesignerWindow *w = d.w;
        QCOMPARE(w->windowTitle(), u"Roger Beep"_s);
        QCOMPARE(w->tabs()->count(), 8);
        QCOMPARE(w->tabs()->tabText(7), u"RB Tone 8"_s);
        QCOMPARE(w->tabs()->currentIndex(), 0);
        QCOMPARE(w->recycleList()->currentText(), u"1"_s);
        QCOMPARE(w->interTimeList()->currentText(), u"0"_s);
        QCOMPARE(w->frequencyList(1)->currentText(), u"2100"_s);
        QCOMPARE(w->lengthList(1)->currentText(), u"100"_s);
        QCOMPARE(w->frequencyList(2)->currentText(), u"None"_s);
        QCOMPARE(w->frequencyList(8)->currentText(), u"None"_s);
        QCOMPARE(w->lengthList(14)->currentText(), u"0"_s);
        QCOMPARE(w->toneLabel(14)->text(), u"Fourteenth Tone"_s);
        QCOMPARE(w->playButton()->text(), u"&Play"_s);
        QVERIFY(d.settings() == before);
    }

    void captionsInChinese()
    {
        Designer d(Language::Chinese);
        ToneDesignerWindow *w = d.w;
        QCOMPARE(w->windowTitle(), u"RB音"_s);
        QCOMPARE(w->tabs()->tabText(0), u"RB音 1"_s);
        QCOMPARE(w->labelOf(w->recycleList())->text(), u"循环次数"_s);
        QCOMPARE(w->recycleList()->itemText(0), u"关"_s);
        QCOMPARE(w->frequencyList(2)->currentText(), u"无"_s);
        QCOMPARE(w->stopButton()->text(), u"停止(&S)"_s);
        QCOMPARE(w->closeButton()->text(), u"关闭(&C)"_s);
        // Each label must sit 100 twips, converted to pixels for this window, left of its list:
        // label right edge plus gap equals the list's x, for the recycle, inter-time and all 14
        // frequency lists.
        const int gap = Twips::toPixelsX(100, *w);
        QList<QComboBox *> lists{w->recycleList(), w->interTimeList()};
        for (int tone = 1; tone <= 14; ++tone)
            lists << w->frequencyList(tone);
        for (QComboBox *list : lists) {
            const QLabel *label = w->labelOf(list);
            QCOMPARE(label->x() + label->width() + gap, list->x());
        }
    }

    void tabsShowTheirSets()
    {
        Designer d;
        // Switching tabs reloads every list from the chosen set; going back to tab 1 after tab 4
        // must show set 2 again, not what tab 4 left.
        d.w->tabs()->setCurrentIndex(1);
        QCOMPARE(d.w->frequencyList(1)->currentText(), u"800"_s);
        QCOMPARE(d.w->lengthList(14)->currentText(), u"40"_s);
        d.w->tabs()->setCurrentIndex(4);
        QCOMPARE(d.w->frequencyList(1)->currentText(), u"1500"_s);
        QCOMPARE(d.w->lengthList(1)->currentText(), u"200"_s);
        QCOMPARE(d.w->lengthList(7)->currentText(), u"0"_s);
        d.w->tabs()->setCurrentIndex(1);
        QCOMPARE(d.w->frequencyList(2)->currentText(), u"None"_s);
        QCOMPARE(d.w->lengthList(2)->currentText(), u"40"_s);
        // Set 2's first tone is stored as frequency code 80 and length code 4; it shows as 800 and
        // 40, and its second tone shows None with 40.
        QCOMPARE(d.set(2).Tones[0], (RogerTone{80, 4}));
    }

    // Values the lists cannot show are shown as the first entry and kept.
    void showingStoresNothing()
    {
        GuiSession s;
        // Recycle 50 and the tone {20, 300} are set behind the window's back, as values its lists
        // do not offer.
        RogerToneSet &set = s.ws->document.unrecorded().settings.toneSet(1);
        set.RecycleTimes = 50;
        set.Tones[0] = {20, 300};
        const RadioSettings before = s.ws->document.data().settings;
        auto *w = qobject_cast<ToneDesignerWindow *>(s.window->openEditor(Editor::ToneDesigner));
        QCOMPARE(w->recycleList()->currentText(), u"Off"_s);
        QCOMPARE(w->frequencyList(1)->currentText(), u"None"_s);
        QCOMPARE(w->lengthList(1)->currentText(), u"0"_s);
        // Shown as Off, None and 0, yet the stored values stay: the data after opening equals the
        // data before.
        QVERIFY(s.ws->document.data().settings == before);
    }

    void editsAreStored()
    {
        Designer d;
        // Displayed values are ten times the stored codes: 2550 stores 255, 400 stores frequency
        // code 40 and 70 stores length code 7.
        d.pick(d.w->interTimeList(), u"2550"_s);
        QCOMPARE(d.set(1).InterTime, 255);
        d.pick(d.w->frequencyList(3), u"None"_s);
        QCOMPARE(d.set(1).Tones[2].FrequencyCode, 0);
        d.pick(d.w->frequencyList(9), u"400"_s);
        QCOMPARE(d.set(1).Tones[8].FrequencyCode, 40);
        d.pick(d.w->lengthList(9), u"70"_s);
        QCOMPARE(d.set(1).Tones[8].LengthCode, 7);
        d.pick(d.w->recycleList(), u"10"_s);
        QCOMPARE(d.set(1).RecycleTimes, 10);
        // Tone 3 is now a gap in the preview: its width, no height.
        const auto bars = d.w->preview()->bars();
        // bars[2] belongs to tone 3, now None; bars[7] belongs to tone 9, the one given a
        // frequency.
        QCOMPARE(bars[2].tone, 3);
        QCOMPARE(bars[2].rect.height(), 0);
        QVERIFY(bars[2].rect.width() > 0);
        QCOMPARE(bars[7].tone, 9);
        QCOMPARE(bars[7].colour, TonePreview::BarColour::Red);
    }

    void theLastUsableSetCannotBeSwitchedOff()
    {
        Designer d;
        // With sets 2 to 5 switched off, set 1 is left as the last usable set here, so the
        // designer must refuse to make it unusable.
        for (int set = 2; set <= 5; ++set)
            d.set(set).RecycleTimes = 0;
        const RadioSettings before = d.settings();
        // Picking Off is undone at once: the list goes back to 1 and RecycleTimes stays 1.
        d.pick(d.w->recycleList(), u"Off"_s);
        QCOMPARE(d.w->recycleList()->currentText(), u"1"_s);
        // Silencing its tones one by one stops at the last one.
        for (int tone = 1; tone <= 6; ++tone)
            d.pick(d.w->lengthList(tone), u"0"_s);
        // Tones 1 to 6 could be silenced, but the seventh is the set's last length; picking 0 for
        // it is refused and the list returns to 100, code 10.
        d.pick(d.w->lengthList(7), u"0"_s);
        QCOMPARE(d.w->lengthList(7)->currentText(), u"100"_s);
        QCOMPARE(d.set(1).Tones[6].LengthCode, 10);
        QCOMPARE(d.set(1).RecycleTimes, 1);
        QVERIFY(d.set(1).isUsable());
        QCOMPARE(d.set(1).Tones[0].LengthCode, 0);
        // Putting the original tones back must make the whole settings equal to before, which
        // proves nothing but the lengths changed.
        d.set(1).Tones = before.toneSet(1).Tones;
        QVERIFY(d.settings() == before);
    }

    // A set switched off loses its references in groups 1..10 and the public
    // channel's; groups 11 and 12 keep theirs. The windows offering tone sets
    // are told, and so is the user, in the designer itself.
    void switchingASetOffClearsItsReferences()
    {
        GuiSession s;
        // The channel window is registered as a RefreshCounter, then all editors are closed and it
        // is opened again, so the open channel window counts tone changes.
        s.window->editors().add(Editor::ChannelWindow,
                                [&s] { return new RefreshCounter(s.ws->document); });
        s.window->CloseAllEditors();
        s.window->openChannelWindow();
        s.window->openEditor(Editor::OptionFeatures);
        Configuration &config = s.ws->document.unrecorded();
        // Set 3 is referenced from several places; the one reference to set 2 is a control that
        // must survive.
        config.channels.at(1, 1, 10).Roger = 3;
        config.channels.at(1, 1, 11).Roger = 3;
        config.channels.at(0, 1, 1).Roger = 3;
        config.channels.at(0, 2, 1).Roger = 2;
        config.settings.OptionFeatures[OptionWord::RogerToneRef] = 3;
        config.settings.OptionFeatures[OptionWord::PublicRoger] = 3;
        auto *w = qobject_cast<ToneDesignerWindow *>(s.window->openEditor(Editor::ToneDesigner));
        w->tabs()->setCurrentIndex(2);
        // Entry 0 of the recycle list is Off; choosing it on tab 3 switches set 3 off.
        w->recycleList()->setCurrentIndex(0);
        QCOMPARE(config.settings.toneSet(3).RecycleTimes, 0);
        QCOMPARE(config.channels.at(1, 1, 10).Roger, 0);
        QCOMPARE(config.channels.at(1, 1, 11).Roger, 3);
        QCOMPARE(config.channels.at(0, 1, 1).Roger, 0);
        QCOMPARE(config.channels.at(0, 2, 1).Roger, 2);
        QCOMPARE(config.settings.OptionFeatures[OptionWord::RogerToneRef], 0);
        QCOMPARE(config.settings.OptionFeatures[OptionWord::PublicRoger], 0);
        auto *channels =
            dynamic_cast<RefreshCounter *>(s.window->findEditor(Editor::ChannelWindow));
        QVERIFY(channels);
        // Switching off and clearing the references is announced to open views as one tone change.
        QCOMPARE(channels->refreshes, 1);
        const QString told =
            u"Roger beep 3 is off: 2 channels and the public channel no longer use it."_s;
        QCOMPARE(w->noticeLabel()->text(), told);
        QVERIFY(!w->noticeLabel()->isHidden());
        QCOMPARE(s.window->statusBar()->currentMessage(), told);

        // A set becomes usable again and unusable by its lengths: always allowed
        // while other sets are usable.
        w->tabs()->setCurrentIndex(7);
        // Three more tone changes follow on set 8, recycle on, a length on, that length back to 0,
        // so the counter goes from 1 to 4; none of them raises a prompt.
        w->recycleList()->setCurrentIndex(1);
        w->lengthList(1)->setCurrentIndex(1);
        QVERIFY(config.settings.toneSet(8).isUsable());
        w->lengthList(1)->setCurrentIndex(0);
        QVERIFY(!config.settings.toneSet(8).isUsable());
        QCOMPARE(channels->refreshes, 4);
        QVERIFY(s.prompts.prompts().empty());
    }

    void previewOfTheFourthSet()
    {
        Designer d;
        // Tab 3 shows set 4, whose five bars have equal widths, a common bottom and heights rising
        // from left to right.
        d.w->tabs()->setCurrentIndex(3);
        const auto bars = d.w->preview()->bars();
        QCOMPARE(bars.size(), 5u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars[i].rect.width(), bars[0].rect.width());
            QCOMPARE(bars[i].rect.bottom(), bars[0].rect.bottom());
            if (i > 0)
                QVERIFY(bars[i].rect.height() > bars[i - 1].rect.height());
        }
        // As painted: red, blue, red, blue, red from left to right, white above.
        const QImage image = d.w->preview()->grab().toImage();
        // The sample row lies 50 twips above the image's bottom edge and 3 pixels higher still,
        // inside every bar.
        const int y = image.height() - Twips::toPixelsY(50, *d.w) - 3;
        const QColor expected[] = {Qt::red, Qt::blue, Qt::red, Qt::blue, Qt::red};
        for (int i = 0; i < 5; ++i) {
            // The centre of column i of five equal columns: for an image 500 wide, x is 50, 150,
            // 250, 350 and 450.
            const int x = image.width() * (2 * i + 1) / 10;
            QCOMPARE(image.pixelColor(x, y), expected[i]);
        }
        // Near the top left, above the first bar, the background is white.
        QCOMPARE(image.pixelColor(image.width() / 10, 2), QColor(Qt::white));

        // A set without length draws nothing.
        d.w->tabs()->setCurrentIndex(5);
        // Tab 5 shows set 6, which has no length and so no bars.
        QVERIFY(d.w->preview()->bars().empty());
    }

    void playsTheShownSet()
    {
        Designer d;
        bool playDisabledWhilePlaying = true;
        // Checked before each recorded step: Play must stay disabled for the whole playback, and
        // is enabled again once it ends.
        d.recorder.onStep = [&d, &playDisabledWhilePlaying](const Step &) {
            playDisabledWhilePlaying &= !d.w->playButton()->isEnabled();
        };
        d.w->playButton()->click();
        d.recorder.runPending();
        // Set 1 as shown plays as four tones of 2100 and 100 with waits between them, and ends
        // with wait(0).
        QCOMPARE(d.recorder.steps(), (Steps{tone(2100, 100), wait(100), tone(2100, 100), wait(100),
                                            tone(2100, 100), wait(100), tone(2100, 100), wait(0)}));
        QVERIFY(playDisabledWhilePlaying);
        QVERIFY(d.w->playButton()->isEnabled());
        QVERIFY(!d.player->isPlaying());
    }

    // Without a sound device Play says so once, in the designer and the
    // status bar, and the playback keeps its time in silence.
    void playWithoutSoundSaysSoOnce()
    {
        Designer d;
        // The recorder reports itself as not audible, which is how a missing sound device reaches
        // the designer.
        d.recorder.audible = false;
        d.w->playButton()->click();
        d.recorder.runPending();
        QCOMPARE(d.s.window->statusBar()->currentMessage(),
                 u"No sound output: the roger beep plays silently."_s);
        QCOMPARE(d.w->noticeLabel()->text(), u"No sound output: the roger beep plays silently."_s);
        // After the status bar is cleared, a second Play must not set the message again, and no
        // dialog is ever shown.
        d.s.window->statusBar()->clearMessage();
        d.w->playButton()->click();
        d.recorder.runPending();
        QVERIFY(d.s.window->statusBar()->currentMessage().isEmpty());
        QVERIFY(d.s.prompts.prompts().empty());
    }

    void aSetWithoutLengthDoesNotPlay()
    {
        Designer d;
        // Set 6 has no length, so Play records nothing and the button stays enabled.
        d.w->tabs()->setCurrentIndex(5);
        d.w->playButton()->click();
        QVERIFY(d.recorder.steps().empty());
        QVERIFY(d.w->playButton()->isEnabled());
    }

    void stopDuringALongTone()
    {
        Designer d;
        // Length 2550 is the longest on offer; Stop is clicked as soon as the first step is
        // recorded, so that tone is the only step.
        d.pick(d.w->lengthList(1), u"2550"_s);
        d.recorder.onStep = [&d](const Step &) {
            d.w->stopButton()->click();
        };
        d.w->playButton()->click();
        d.recorder.runPending();
        QCOMPARE(d.recorder.steps(), Steps{tone(2100, 2550)});
        QVERIFY(d.w->playButton()->isEnabled());
    }

    void anotherTabDuringPlayback()
    {
        Designer d;
        // Set 5 gets two cycles and an inter-time so that, after the tab switch, playback has more
        // than one cycle to go.
        d.set(5).RecycleTimes = 2;
        d.set(5).InterTime = 50;
        d.recorder.onStep = [&d](const Step &step) {
            // Only the first tone of set 1 triggers the switch to tab 4; the steps after it come
            // from set 5, so playback follows the shown tab instead of stopping.
            if (step == tone(2100, 100))
                d.w->tabs()->setCurrentIndex(4);
        };
        d.w->playButton()->click();
        d.recorder.runPending();
        QCOMPARE(d.recorder.steps(),
                 (Steps{tone(2100, 100), tone(700, 200), tone(1500, 200), tone(700, 200),
                        tone(1500, 200), tone(700, 200), wait(0)}));
    }

    // Closing the designer while it plays stops the playback; the window may
    // be gone by the time the playback returns.
    void closingDuringPlaybackStopsIt()
    {
        Designer d;
        // A QPointer goes null when the window is deleted, so later steps do nothing once the
        // designer is gone.
        QPointer<ToneDesignerWindow> designer = d.w;
        d.recorder.onStep = [designer](const Step &) {
            if (!designer)
                return;
            qobject_cast<QMdiSubWindow *>(designer->parentWidget())->close();
            // Runs pending deleteLater calls now, so the window is really destroyed before the
            // recorder goes on.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        d.w->playButton()->click();
        d.recorder.runPending();
        QCOMPARE(d.recorder.steps(), Steps{tone(2100, 100)});
        QVERIFY(d.player->stopRequested());
        // After the close, the player was asked to stop, only the first tone was recorded and no
        // designer editor is left.
        QVERIFY(designer.isNull());
        QVERIFY(!d.s.window->findEditor(Editor::ToneDesigner));
    }

    // Playback runs from the clock, not inside the Play click: the commands
    // that replace the data (New, Open, Read via Close All Windows) and the
    // program's exit end it.
    void playbackEndsWithTheCommandsThatReplaceTheData_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Close All Windows") << 0;
        QTest::newRow("New") << 1;
        QTest::newRow("exit") << 2;
    }
    void playbackEndsWithTheCommandsThatReplaceTheData()
    {
        QFETCH(int, how);
        Designer d;
        // 200 cycles keep playback running long past the Play click, so it is still playing when
        // each command runs.
        d.set(1).RecycleTimes = 200;
        d.w->playButton()->click();
        QCOMPARE(d.recorder.steps(), Steps{tone(2100, 100)});
        QVERIFY(d.player->isPlaying());
        switch (how) {
        case 0:
            d.s.window->CloseAllEditors();
            break;
        case 1:
            // Answers the question the command asks with No, so the command goes on without
            // saving.
            d.s.prompts.queueAnswer(PromptAnswer::No);
            d.s.window->toolButton(ToolButton::New)->trigger();
            break;
        case 2:
            d.s.prompts.queueAnswer(PromptAnswer::No);
            QVERIFY(d.s.window->close());
            break;
        }
        QVERIFY(!d.player->isPlaying());
        // Running what was still pending after the command must add nothing to the one recorded
        // tone.
        d.recorder.runPending();
        QCOMPARE(d.recorder.steps().size(), 1u);
    }

    // Without a sound device a tone passes in silence; that is logged once.
    void soundOutputFailsSoftly()
    {
        QtToneOutput output;
        const bool noDevice = QMediaDevices::defaultAudioOutput().isNull();
        // Without a device the failure warning is expected once; the second tone must not log it
        // again.
        if (noDevice)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"roger-beep tones play silently"_s));
        output.startTone(1000, 30);
        output.startTone(1000, 20);
        output.silence();
        // The tones are played either way; only the failure report needs a machine with no audio
        // output.
        if (!noDevice)
            QSKIP("an audio output is present");
        QVERIFY(output.reportedFailure());
    }

    void sineWave()
    {
        QAudioFormat format;
        format.setSampleRate(8000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QByteArray pcm = QtToneOutput::sineWave(format, 1000, 100);
        // 8000 samples a second for 100 gives 800 samples, so the length is in milliseconds; Int16
        // makes two bytes each, 1600 in all.
        QCOMPARE(pcm.size(), 800 * 2);
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        // The wave starts at phase zero, so the first sample is 0, and its peak stays at or just
        // under 16384.
        QCOMPARE(samples[0], 0);
        const qint16 peak = *std::max_element(samples, samples + 800);
        QVERIFY(peak > 16000 && peak <= 16384);
    }
};

QTEST_MAIN(TstToneDesigner)
#include "tst_tonedesigner.moc"
