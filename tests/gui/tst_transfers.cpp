/*
 * Runs the main window against a simulated radio on a real pseudo-terminal, reading and writing
 * through the same menu and tool bar commands a user would. RadioSession builds the radio from the
 * program's data with a few changes, so a read visibly replaces what the program holds. Every
 * dialog goes through ScriptedPrompts: answers are queued before a command runs, prompts are
 * recorded for later checks, and observers look at the window or radio state at the moment a
 * prompt appears. A read returns when it has ended, while a write starts after its command
 * returns, so write() waits; fault switches on the simulator cover silence, wrong models, bad
 * checksums, altered bytes and missing CTCSS/DCS.
 */
#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/radio/image/imagelayout.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/simulator/demoradio.h"
#include "core/radio/simulator/ptyradio.h"
#include "core/radio/simulator/radiosimulator.h"
#include "core/safety/configurationdiff.h"
#include "core/session/session.h"
#include "core/transfer/transfercommands.h"
#include "gui/dialogs/progresswindow.h"
#include "gui/editors/optionfeatureswindow.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Exact prompt texts, CR LF line breaks included, that the tests compare prompts against.
const QString kReadDone = u"Read Data Completed."_s;
const QString kWriteDone = u"Write Data Completed."_s;
const QString kCheckConnection = u"Check Connection. Retry or Cancel?"_s;
const QString kCtcss = u"CTCSS/DCS Function is invalid,\r\nSome features will not work.\r\n"
                       u"No channel uses a CTCSS/DCS tone."_s;

// Serialises a whole configuration to JSON so two configurations can be compared as bytes with one
// QCOMPARE.
QByteArray jsonOf(const Configuration &config)
{
    return QJsonDocument(configurationToJson(config)).toJson();
}

// The program with a simulated radio on a real pseudo-terminal as COM200. The
// radio holds the shipped CB defaults with a few changes of its own, so a read
// visibly replaces the program's (HF) data.
struct RadioSession
{
    // The demo radio is built from session's link, so session must be declared first: members are
    // constructed in declaration order.
    GuiSession session;
    DemoRadio demo{session.ws->link};
    Configuration radioContents;

    explicit RadioSession(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom))
        : session(locale)
    {
        // Starts from the program's own data and changes the band and a few entries, so each later
        // check can tell the radio's data from the program's.
        radioContents = session.ws->document.data();
        radioContents.settings.Band = 0;
        radioContents.channels.at(0, 5, 2).Frequency.set("27005000");
        radioContents.channels.at(1, 3, 4).Busy = 1;
        radioContents.settings.OptionFeatures[OptionWord::Mon] = 7;
        QString error;
        // Without a running radio no test here means anything, so the whole run stops.
        if (!demo.start(radioContents, false, &error))
            qFatal("demo radio: %s", qPrintable(error));
        session.ws->link.ports.portNumber = 200;
        // Writes end as they always did; verification has tests of its own.
        session.window->action(MainCaptions::Entry::VerifyAfterWrite)->setChecked(false);
    }

    Session &ws() { return *session.ws; }
    MainWindow &window() { return *session.window; }
    ScriptedPrompts &prompts() { return session.prompts; }
    RadioSimulator &radio() { return demo.radio().radio(); }
    LinkEngine &engine() { return window().radioLink().engine(); }

    // Read from the radio through the menu command (it returns when the
    // transfer has ended).
    void read() { window().action(MainCaptions::Entry::ReadFromRadio)->trigger(); }
    // Write through the tool bar button; the transfer starts once the command
    // has returned, so wait for it to end.
    void write()
    {
        // A write ends with a prompt, so this waits, up to 20000 ms, for a prompt beyond those
        // already recorded and for writing to be over.
        const std::size_t before = prompts().prompts().size();
        window().toolButton(ToolButton::Write)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            prompts().prompts().size() > before && !window().transfers().isWriting(), 20000);
    }
    // Runs `hook` on every progress window as it opens (a write and its
    // verification have one each), with the engine of its transfer.
    void onEachProgressWindow(std::function<void(ProgressWindow &)> hook)
    {
        // The main window is the context, so the connection holds for as long as the window and
        // each progress window it announces reaches the hook.
        QObject::connect(&window(), &MainWindow::progressWindowLoaded, &window(),
                         [hook](ProgressWindow *w) { hook(*w); });
    }
    ProgressWindow *progressWindow() { return window().findChild<ProgressWindow *>(); }

    // Runs `hook` once the progress window is up: slots connected then run after
    // the window's own.
    void whenProgressWindowOpens(std::function<void()> hook)
    {
        // The continue question precedes the progress window; a zero-time single shot runs the
        // hook from the event loop once the window is up.
        prompts().setObserver([this, hook](const Prompt &p) {
            if (p.text.contains(u"Do you wish continue?"_s))
                QTimer::singleShot(0, &window(), hook);
        });
    }
};

} // namespace

class TstTransfers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeRead()
    {
        RadioSession s;
        // Ok answers the continue question; the completion notice then needs no queued answer.
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QCOMPARE(s.prompts().texts(),
                 (QStringList{u"Read data from radio.\r\nDo you wish continue?"_s, kReadDone}));
        QCOMPARE(s.prompts().prompts().front().buttons, PromptButtons::OkCancel);
        QCOMPARE(s.prompts().prompts().front().icon, PromptIcon::Question);
        QCOMPARE(s.prompts().prompts().back().buttons, PromptButtons::Ok);
        // The simulator's request count for one full read; a read that repeated or skipped blocks
        // would change it.
        QCOMPARE(s.radio().counters().readRequests, 592);

        Session &ws = s.ws();
        QCOMPARE(ws.document.data().settings.Band, 0);
        QCOMPARE(ws.profile.bandText, u"26.9650 - 27.4050 MHz"_s);
        QCOMPARE(ws.document.data().channels.at(0, 5, 2).Frequency.text(), u"27005000"_s);
        QCOMPARE(ws.document.data().channels.at(1, 3, 4).Busy, 1);
        QCOMPARE(ws.document.data().settings.OptionFeatures[OptionWord::Mon], 7);
        // A read leaves the data untitled, under the default name, with only the channel window
        // open, no progress window and the port closed.
        QCOMPARE(ws.document.path(), u"new.dat"_s);
        QVERIFY(ws.document.isUntitled());
        QCOMPARE(s.window().windowTitle(),
                 u"QJ6150[26.9650 - 27.4050 MHz][File Name:(not saved)[*]]"_s);
        QCOMPARE(s.window().openEditors().size(), 1);
        QCOMPARE(s.window().openEditors().front(), s.window().findEditor(Editor::ChannelWindow));
        QVERIFY(!s.progressWindow());
        QVERIFY(!s.window().radioLink().port().isOpen());

        // Save asks for a name, as for any untitled configuration.
        s.prompts().queueFileCancel();
        s.window().action(MainCaptions::Entry::Save)->trigger();
        QCOMPARE(s.prompts().fileRequests().size(), 1u);
        QCOMPARE(s.prompts().fileRequests().front().kind, FileRequest::Kind::Save);
    }

    // Undoing a read names the file the data came from again: title, and
    // Save goes to it without asking for a name; Redo names no file again.
    void undoOfAReadRestoresTheFile()
    {
        RadioSession s;
        const QString edited = s.session.tree.path(u"edited.dat"_s);
        // Saving as edited.dat first gives the document a file that the read then drops and the
        // Undo must bring back.
        s.prompts().queueFile(edited);
        s.window().action(MainCaptions::Entry::SaveAs)->trigger();
        QCOMPARE(s.ws().document.path(), edited);
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QVERIFY(s.ws().document.isUntitled());
        s.window().action(MainCaptions::Entry::Undo)->trigger();
        QCOMPARE(s.ws().document.path(), edited);
        QVERIFY(!s.ws().document.isUntitled());
        QVERIFY(s.window().windowTitle().endsWith(u"[File Name:edited.dat[*]]"_s));
        // Prompts are cleared so the file request check counts only this Save; Ok answers the
        // prompt it raises.
        s.prompts().clear();
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.window().action(MainCaptions::Entry::Save)->trigger();
        QVERIFY(s.prompts().fileRequests().empty());
        s.window().action(MainCaptions::Entry::Redo)->trigger();
        QVERIFY(s.ws().document.isUntitled());
        QVERIFY(s.window().windowTitle().endsWith(u"[File Name:(not saved)[*]]"_s));
    }

    // A read is one undo step: Undo brings back the data held before, band and
    // title included, and the channel window shows it.
    void readIsUndoneAsOneStep()
    {
        RadioSession s;
        const Configuration before = s.ws().document.data();
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QCOMPARE(s.ws().document.data().settings.Band, 0);
        QAction *undo = s.window().action(MainCaptions::Entry::Undo);
        QCOMPARE(undo->text(), u"&Undo Read from Radio"_s);
        undo->trigger();
        QVERIFY(s.ws().document.data() == before);
        QCOMPARE(s.ws().profile.bandText, u"25.6150 - 28.3050 MHz"_s);
        QCOMPARE(s.window().windowTitle(),
                 u"QJ6150[25.6150 - 28.3050 MHz][File Name:(not saved)[*]]"_s);
        auto *channels = s.window().findEditor(Editor::ChannelWindow);
        QVERIFY(channels);
        // The band selector must follow the undone band; index 1 matches the HF data held before
        // the read.
        QCOMPARE(channels->findChild<QComboBox *>(u"bandSelector"_s)->currentIndex(), 1);
    }

    void readingTwiceGivesTheSameConfiguration()
    {
        RadioSession s;
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        const QByteArray first = jsonOf(s.ws().document.data());
        // The simulator is reset between reads so the second read starts from a fresh radio.
        s.radio().reset();
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QCOMPARE(jsonOf(s.ws().document.data()), first);
        QCOMPARE(s.prompts().texts().count(kReadDone), 2);
    }

    // A read that does not complete leaves the configuration as it was.
    void incompleteReads_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        const QString ask = u"Read data from radio.\r\nDo you wish continue?"_s;
        QTest::newRow("silent radio, Cancel") << u"silent"_s << QStringList{ask, kCheckConnection};
        QTest::newRow("radio silent from block 50, Cancel")
            << u"blocks"_s << QStringList{ask, kCheckConnection};
        QTest::newRow("another model") << u"model"_s << QStringList{ask, u"Model type is wrong."_s};
        QTest::newRow("question declined") << u"declined"_s << QStringList{ask};
    }
    void incompleteReads()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, messages);
        RadioSession s;
        // A change only the program holds, so a read that applied anything would make the JSON
        // differ.
        s.ws().document.unrecorded().channels.at(1, 1, 1).Busy = 1;
        const QByteArray before = jsonOf(s.ws().document.data());
        if (fault == u"silent")
            s.radio().faults().silentFrom = RadioSimulator::Stage::Programming;
        if (fault == u"blocks") {
            s.radio().faults().silentFrom = RadioSimulator::Stage::Blocks;
            s.radio().faults().silentFromBlock = 50;
        }
        // The radio answers with another model name, which must stop the read with the model
        // notice.
        if (fault == u"model")
            s.radio().faults().model = QByteArrayLiteral("QJ999\0\0");
        // With no Ok queued, the continue question is not accepted and nothing is read.
        if (fault != u"declined")
            s.prompts().queueAnswer(PromptAnswer::Ok);
        bool progressShownAtNotice = true;
        s.prompts().setObserver([&](const Prompt &p) {
            // Records whether a progress window is visible when the model notice shows; the test
            // expects none.
            if (p.text == u"Model type is wrong."_s)
                progressShownAtNotice = s.progressWindow() && s.progressWindow()->isVisible();
        });
        s.read();
        QCOMPARE(s.prompts().texts(), messages);
        if (fault == u"silent") {
            // With no Retry queued, the connection prompt, RetryCancel without an icon, ends the
            // read as Cancel.
            QCOMPARE(s.prompts().prompts().back().buttons, PromptButtons::RetryCancel);
            QCOMPARE(s.prompts().prompts().back().icon, PromptIcon::None);
        }
        if (fault == u"model")
            QVERIFY(!progressShownAtNotice);
        // Whatever the fault, the data, its name, the closed port and the idle engine are as
        // before the read.
        QCOMPARE(jsonOf(s.ws().document.data()), before);
        QCOMPARE(s.ws().document.path(), u"new.dat"_s);
        QVERIFY(!s.window().radioLink().port().isOpen());
        QVERIFY(!s.engine().isActive());
    }

    void progressCountsUpWithoutRepeats()
    {
        RadioSession s;
        QStringList texts;
        s.whenProgressWindowOpens([&] {
            // The first entry is the label as the window opened; each progress report after that
            // adds one, giving 0% then 1% to 100%, each once.
            texts << s.progressWindow()->percentageLabel()->text();
            connect(&s.engine(), &LinkEngine::progressReported, s.progressWindow(),
                    [&] { texts << s.progressWindow()->percentageLabel()->text(); });
        });
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QStringList expected{u"0%"_s};
        for (int p = 1; p <= 100; ++p)
            expected << QString::number(p) + u'%';
        QCOMPARE(texts, expected);
    }

    void blockPromptOkStartsAgainFromZero()
    {
        RadioSession s;
        // Block 100 is answered with a bad checksum, which makes the read ask to check the
        // connection.
        s.radio().faults().badChecksumOnBlock = 100;
        QList<std::pair<int, QString>> atReset;
        s.whenProgressWindowOpens([&] {
            // Each reset records the bar value and label it leaves; one reset to 0 and 0% is
            // expected after Ok.
            connect(&s.engine(), &LinkEngine::progressReset, s.progressWindow(), [&] {
                atReset.append({s.progressWindow()->bar()->value(),
                                s.progressWindow()->percentageLabel()->text()});
            });
        });
        s.prompts().queueAnswer(PromptAnswer::Ok); // read
        s.prompts().queueAnswer(PromptAnswer::Ok); // block prompt
        s.read();
        QCOMPARE(s.prompts().texts(),
                 (QStringList{u"Read data from radio.\r\nDo you wish continue?"_s, kCheckConnection,
                              kReadDone}));
        QCOMPARE(s.prompts().prompts()[1].buttons, PromptButtons::OkCancel);
        QCOMPARE(s.prompts().prompts()[1].icon, PromptIcon::Question);
        QCOMPARE(atReset, (QList<std::pair<int, QString>>{{0, u"0%"_s}}));
        // Once the restarted read completes, the radio's data is applied as usual.
        QCOMPARE(s.ws().document.data().channels.at(0, 5, 2).Frequency.text(), u"27005000"_s);
    }

    void writeToARadioWithoutCtcss()
    {
        RadioSession s;
        s.radio().faults().ctcssDcs = false;
        Configuration &config = s.ws().document.unrecorded();
        // Two channels use a tone, so the warning must count 2 instead of giving the no-channel
        // text.
        config.channels.at(0, 1, 1).Cdt = 1;
        config.channels.at(1, 2, 1).Cdt = 2;
        const QString warning = u"CTCSS/DCS Function is invalid,\r\nSome features will not work."
                                u"\r\n2 channels use a CTCSS/DCS tone."_s;
        int blocksAtWarning = -1;
        s.prompts().setObserver([&](const Prompt &p) {
            if (p.text == warning)
                blocksAtWarning = s.radio().counters().writtenBlocks;
        });
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        QCOMPARE(
            s.prompts().texts(),
            (QStringList{u"Write data to radio.\r\nDo you wish continue?"_s, warning, kWriteDone}));
        QCOMPARE(s.prompts().prompts()[1].icon, PromptIcon::Exclamation);
        QCOMPARE(blocksAtWarning, 0);
        QCOMPARE(s.radio().counters().writtenBlocks, 592);
    }

    // Tone squelch, roger beep and power chosen in the windows reach the file
    // and the radio, and come back from both.
    void detailsChosenInTheWindowsSurviveFileAndRadio()
    {
        RadioSession s;
        MainWindow &w = s.window();
        QWidget *channels = w.findEditor(Editor::ChannelWindow);
        QVERIFY(channels);
        auto *grid = channels->findChild<QTableView *>(u"channelGrid"_s);
        // Row 1, column 1 of the grid is the channel the selectors below edit.
        grid->setCurrentIndex(grid->model()->index(1, 1)); // HF group A, channel 2
        const auto pick = [](QComboBox *list, const QString &text) {
            const int at = list->findText(text);
            QVERIFY2(at >= 0, qPrintable(text));
            list->setCurrentIndex(at);
        };
        const auto selector = [channels](const char *name) {
            return channels->findChild<QComboBox *>(QString::fromLatin1(name));
        };
        pick(selector("toneTypeSelector"), u"DCS"_s);
        pick(selector("dcsSelector"), u"D754N"_s);
        pick(selector("rogerSelector"), u"3"_s);
        pick(selector("powerSelector"), u"High"_s);
        auto *options = qobject_cast<OptionFeaturesWindow *>(w.openEditor(Editor::OptionFeatures));
        QVERIFY(options);
        pick(options->list(OptionControl::PublicRoger), u"2"_s);
        pick(options->list(OptionControl::PublicPower), u"Mid"_s);

        const auto channelTwo = [](const Configuration &config) {
            // Looks the channel up by its Number, since its position may differ after a file or
            // radio round trip; an empty ChannelEntry, returned when none matches, fails the
            // comparison.
            for (int p = 1; p <= config.channelCount(1, 1); ++p) {
                if (config.channels.at(1, p, 1).Number == 2)
                    return config.channels.at(1, p, 1);
            }
            return ChannelEntry{};
        };
        const auto publicWords = [](const Configuration &config) {
            const OptionWords &words = config.settings.OptionFeatures;
            return std::make_pair(words[OptionWord::PublicRoger], words[OptionWord::PublicPower]);
        };
        ChannelEntry expected = channelTwo(s.ws().document.data());
        // DCS gives Cdt 2, D754N index 103, roger 3 and High power 2; the public roger 2 and Mid
        // power store 2 and 1.
        QCOMPARE(expected.Cdt, 2);
        QCOMPARE(expected.DcsIndex, 103);
        QCOMPARE(expected.Roger, 3);
        QCOMPARE(expected.Power, 2);
        QCOMPARE(publicWords(s.ws().document.data()), std::make_pair(qint16(2), qint16(1)));

        const QString path = s.session.tree.path(u"edited.dat"_s);
        s.prompts().queueFile(path);
        w.action(MainCaptions::Entry::SaveAs)->trigger();
        // A second session opens the saved file, so the values are checked as read back from disk,
        // not as held in memory.
        auto reopened = s.session.tree.startSession();
        reopened->document.setFile(path, reopened->document.isUntitled());
        QVERIFY(reopened->dataFiles().OpenDataFile(s.prompts()));
        QVERIFY(channelTwo(reopened->document.data()) == expected);
        QCOMPARE(publicWords(reopened->document.data()), std::make_pair(qint16(2), qint16(1)));

        // On a busy machine a reply can come late: the connection prompt is
        // answered Retry, as a user would.
        s.prompts().setObserver([&s](const Prompt &p) {
            // Every RetryCancel prompt gets Retry queued as it appears, so a late reply does not
            // fail the write.
            if (p.buttons == PromptButtons::RetryCancel)
                s.prompts().queueAnswer(PromptAnswer::Retry);
        });
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        QCOMPARE(s.prompts().texts().back(), kWriteDone);
        // The program's values are cleared before the read brings the radio's.
        Configuration &held = s.ws().document.unrecorded();
        // Zeroing these fields in the program means only the radio's read can bring them back.
        for (int p = 1; p <= held.channelCount(1, 1); ++p) {
            ChannelEntry &entry = held.channels.at(1, p, 1);
            entry.Cdt = entry.DcsIndex = entry.Roger = entry.Power = 0;
        }
        held.settings.OptionFeatures[OptionWord::PublicRoger] = 0;
        held.settings.OptionFeatures[OptionWord::PublicPower] = 0;
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QCOMPARE(s.prompts().texts().back(), kReadDone);
        QVERIFY(channelTwo(s.ws().document.data()) == expected);
        QCOMPARE(publicWords(s.ws().document.data()), std::make_pair(qint16(2), qint16(1)));
    }

    // A completed read and a completed write each leave one backup set; a
    // backup folder that cannot be written does not stop the read. A count of
    // sets that is not a number keeps every one, and the status bar says so.
    void transfersAreBackedUp()
    {
        QTemporaryDir home;
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        // Backups land under XDG_DATA_HOME; a temporary home keeps them apart and the scope guard
        // restores the old value at any exit.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
        const QDir backups(home.filePath(u"QJ6150/backups"_s));

        RadioSession s;
        // A BackupCount that is not a number must not stop the read: every set is kept and the
        // status bar names the bad value.
        QVERIFY(s.ws().settings.ini.file().write(QString::fromLatin1(IniSettings::kSection),
                                                 u"BackupCount"_s, u"fifty"_s));
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QVERIFY(s.window().statusBar()->currentMessage().contains(u"BackupCount=fifty"_s));
        const QStringList read = backups.entryList({u"*-read.*"_s}, QDir::Files, QDir::Name);
        // Each read backup set holds three files matching *-read.*; the one in sorted position 1
        // reads back as a pair equal to the data now held.
        QCOMPARE(read.size(), 3);
        const auto held = DataFiles::readPair(backups.filePath(read.at(1)), Language::English);
        QVERIFY(held.error.isEmpty());
        QVERIFY(ConfigurationDiff::compare(held.config, s.ws().document.data(), Language::English)
                    .empty());

        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        QCOMPARE(backups.entryList({u"*-write.*"_s}).size(), 3);

        // read.at(0) is a file, so with the data home pointed at it no backup folder can be made
        // beneath it; the read must still complete.
        qputenv("XDG_DATA_HOME", QFile::encodeName(backups.filePath(read.at(0))));
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.read();
        QCOMPARE(s.prompts().texts().back(), kReadDone);
        QVERIFY(s.window().statusBar()->currentMessage().contains(u"could not be written"_s));
    }

    // Verify After Write (on by default, kept in the ini): the radio is read
    // back at once; a faithful radio is verified, one that keeps writes badly
    // is reported in the windows' terms and its answer kept as a backup.
    void verifyAfterWrite_data()
    {
        QTest::addColumn<int>("alteredAddress");
        QTest::newRow("faithful radio") << -1;
        // Address 3 is kept wrong by the radio, a byte that belongs to CB EU channel 1's CTCSS
        // tone.
        QTest::newRow("a byte kept wrong") << 3; // CB EU channel 1's CTCSS tone
    }
    void verifyAfterWrite()
    {
        QFETCH(int, alteredAddress);
        QTemporaryDir home;
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
        const QDir backups(home.filePath(u"QJ6150/backups"_s));

        RadioSession s;
        QAction *verify = s.window().action(MainCaptions::Entry::VerifyAfterWrite);
        QVERIFY(verify->isCheckable());
        verify->setChecked(true);
        s.radio().faults().alteredAddress = alteredAddress;
        const QByteArray held = jsonOf(s.ws().document.data());
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        // The full count of read requests shows the radio was read back after the write.
        QCOMPARE(s.radio().counters().readRequests, 592);
        const Prompt &told = s.prompts().prompts().back();
        // With verification the write's notice is joined with the verification result, so
        // kWriteDone is never shown alone.
        QVERIFY(!s.prompts().texts().contains(kWriteDone));
        if (alteredAddress < 0) {
            QCOMPARE(told.text,
                     kWriteDone + u"\r\nThe radio was verified: it holds what was written."_s);
            QCOMPARE(backups.entryList({u"*-verify.*"_s}).size(), 0);
        } else {
            QVERIFY(told.text.startsWith(kWriteDone + u"\r\nThe radio does not hold"_s));
            QCOMPARE(told.icon, PromptIcon::Exclamation);
            QVERIFY2(told.informativeText.contains(u"CB EU CH 1: CTCSS"_s),
                     qPrintable(told.informativeText));
            // A mismatch keeps the radio's answer as a verify backup set of three files; a
            // faithful radio leaves none.
            QCOMPARE(backups.entryList({u"*-verify.*"_s}).size(), 3);
        }
        QCOMPARE(backups.entryList({u"*-write.*"_s}).size(), 3);
        // A read back applies nothing: the program still holds what it wrote.
        QCOMPARE(jsonOf(s.ws().document.data()), held);

        // Triggering a checkable action toggles it, so this turns verification off and the ini
        // must now say so.
        verify->trigger(); // off, and kept
        QVERIFY(!s.ws().settings.ini.verifyAfterWrite());
    }

    void twoWritesSendIdenticalImages()
    {
        RadioSession s;
        s.ws().document.unrecorded().channels.at(1, 7, 3).Frequency.set("270650");
        LinkImage expected;
        // The image the program should send: a prepared image with the current data packed into
        // it.
        MemoryImage::PrepareImage(expected);
        MemoryImage::Pack(s.ws().document.data(), expected);

        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        const QByteArray first = s.radio().memory();
        QCOMPARE(first.left(LinkImage::kTransferredSize),
                 expected.bytes().left(LinkImage::kTransferredSize));
        // Zeroing the radio's memory and resetting it means the second write must send every byte
        // again for the two images to match.
        s.radio().memory().fill('\0');
        s.radio().reset();
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        QCOMPARE(s.radio().memory().left(LinkImage::kTransferredSize),
                 first.left(LinkImage::kTransferredSize));
        QCOMPARE(s.prompts().texts().count(kWriteDone), 2);
    }

    // What breaks the radio's rules is not written, the port not even opened,
    // unless "Write anyway" is chosen and then confirmed.
    void writeCheckedAgainstTheRadiosRules()
    {
        RadioSession s;
        // 999 is no TOT value the windows offer, so the write must be refused before the port is
        // opened.
        s.ws().document.unrecorded().settings.OptionFeatures[OptionWord::Tot] = 999;
        bool portOpenAtAQuestion = false;
        // Records whether the port is open at any prompt at all; it must never be.
        s.prompts().setObserver([&](const Prompt &) {
            portOpenAtAQuestion = portOpenAtAQuestion || s.window().radioLink().port().isOpen();
        });
        s.write();
        QCOMPARE(s.prompts().prompts().size(), 1u);
        const Prompt refused = s.prompts().prompts().front();
        QCOMPARE(refused.text,
                 u"The configuration breaks a rule of the radio; it was not written."_s);
        QCOMPARE(refused.informativeText,
                 u"TOT: 999 is not one of the values the windows offer (Off, 30s … 600s)"_s);
        QCOMPARE(refused.buttons, PromptButtons::WriteAnywayCancel);
        QCOMPARE(refused.icon, PromptIcon::Exclamation);
        QVERIFY(!portOpenAtAQuestion);
        QCOMPARE(s.radio().counters().programmingRequests, 0);

        // Write anyway, then Cancel at the second question: still nothing.
        s.prompts().clear();
        // Yes is Write anyway; the second WriteAnywayCancel prompt gets no answer queued, so still
        // nothing reaches the radio.
        s.prompts().queueAnswer(PromptAnswer::Yes);
        s.write();
        QCOMPARE(s.prompts().prompts().size(), 2u);
        QCOMPARE(s.prompts().prompts().back().buttons, PromptButtons::WriteAnywayCancel);
        QCOMPARE(s.radio().counters().programmingRequests, 0);

        // Write anyway twice: the write goes on as any other.
        s.prompts().clear();
        // Write anyway twice, then Ok to the continue question.
        for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Ok})
            s.prompts().queueAnswer(answer);
        s.write();
        QCOMPARE(s.prompts().texts().back(), kWriteDone);
        // The byte at the TOT address holds the low byte of 999, which is 231.
        QCOMPARE(quint8(s.radio().memory().at(ImageLayout::kTot)), quint8(999 & 0xFF));
    }

    // Cancel at the question (asked with the port open): nothing is sent and
    // nothing is counted or backed up.
    void cancelAtTheWriteQuestionPacksNothing()
    {
        RadioSession s;
        bool progressShown = false;
        s.onEachProgressWindow([&](ProgressWindow &) { progressShown = true; });
        // With no answer queued, the continue question is not accepted; no progress window opens
        // and no programming request is sent.
        s.write();
        QCOMPARE(s.prompts().texts(),
                 QStringList{u"Write data to radio.\r\nDo you wish continue?"_s});
        QVERIFY(!progressShown);
        QCOMPARE(s.radio().counters().programmingRequests, 0);
    }

    void chineseWriteWindow()
    {
        RadioSession s(QLocale(QLocale::Chinese, QLocale::China));
        // The CTCSS warning arrives while the progress window is up, which gives the observer a
        // moment to read its captions and layout.
        s.radio().faults().ctcssDcs = false; // a prompt in the middle of the transfer
        QString caption, label;
        bool labelLeftOfPercentage = false;
        s.prompts().setObserver([&](const Prompt &p) {
            if (p.text == kCtcss && s.progressWindow()) {
                ProgressWindow *w = s.progressWindow();
                caption = w->windowTitle();
                label = w->captionLabel()->text();
                // The caption must end left of the percentage, on the same row, and not overlap
                // the Cancel button.
                labelLeftOfPercentage =
                    w->captionLabel()->geometry().right() < w->percentageLabel()->x() &&
                    w->captionLabel()->y() == w->percentageLabel()->y() &&
                    !w->captionLabel()->geometry().intersects(w->cancelButton()->geometry());
            }
        });
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        QCOMPARE(caption, u"向对讲机写入数据"_s);
        QCOMPARE(label, u"完成进度:"_s);
        QVERIFY(labelLeftOfPercentage);
        QCOMPARE(s.prompts().texts().front(), u"向对讲机写入数据。\r\n是否继续？"_s);
        QCOMPARE(s.prompts().texts().back(), u"写入数据完成。"_s);
        QVERIFY(s.progressWindow() == nullptr);
    }

    // With a large font the caption moves right of the Cancel button rather
    // than under it, and stays whole within the window.
    void progressCaptionNeverUnderTheCancelButton()
    {
        RadioSession s;
        s.radio().faults().ctcssDcs = false; // a prompt in the middle of the transfer
        bool clear = false;
        s.prompts().setObserver([&](const Prompt &p) {
            if (p.text == kCtcss && s.progressWindow()) {
                ProgressWindow *w = s.progressWindow();
                QFont font = w->font();
                // Fonts are made 1.6 times larger and a progress value is set so the window lays
                // itself out again with the bigger text.
                font.setPointSizeF(font.pointSizeF() * 1.6);
                w->captionLabel()->setFont(font);
                w->percentageLabel()->setFont(font);
                w->SetProgressValue(40);
                const QRect caption = w->captionLabel()->geometry();
                clear = !caption.intersects(w->cancelButton()->geometry()) &&
                        caption.right() < w->percentageLabel()->x();
            }
        });
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.write();
        QVERIFY(clear);
    }

    // Esc and the title bar's close button leave the window up: the main
    // window stays blocked and the read completes.
    void progressWindowStaysUpUntilTheEnd()
    {
        RadioSession s;
        s.prompts().queueAnswer(PromptAnswer::Ok);
        bool stayedUp = false;
        connect(&s.engine(), &LinkEngine::progressReported, &s.window(), [&](int percentage) {
            // Acts once, at 10%, from the event loop so the key press and close do not run inside
            // the progress signal.
            if (percentage != 10 || !s.progressWindow())
                return;
            QTimer::singleShot(0, &s.window(), [&] {
                ProgressWindow *w = s.progressWindow();
                QTest::keyClick(w, Qt::Key_Escape);
                w->close();
                // After Esc and close, the window must still be visible and still the active modal
                // widget.
                stayedUp = w->isVisible() && QApplication::activeModalWidget() == w;
            });
        });
        s.read();
        QVERIFY(stayedUp);
        QCOMPARE(s.prompts().texts().back(), kReadDone);
        QCOMPARE(s.ws().document.data().settings.Band, 0);
    }

    // Cancel asks first; No lets the transfer finish, Yes ends it: a read
    // applies nothing, a stopped write says the radio needs writing again, and
    // a write stopped while it is read back says it was written.
    void cancelStopsTheTransferOnYes_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("lastText");
        QTest::newRow("read, not stopped") << false << false << false << kReadDone;
        QTest::newRow("read stopped")
            << false << false << true << u"The read was stopped. Nothing has been changed."_s;
        QTest::newRow("write stopped")
            << true << false << true
            << u"The write was stopped. The radio may now hold a partly written configuration: "
               u"write it again."_s;
        QTest::newRow("write stopped while it is verified")
            << true << true << true
            << u"The write is done; the check that reads the radio back was stopped, so what "
               u"the radio holds was not verified."_s;
    }
    void cancelStopsTheTransferOnYes()
    {
        QFETCH(bool, write);
        QFETCH(bool, verify);
        QFETCH(bool, stop);
        QFETCH(QString, lastText);
        RadioSession s;
        // Verification is set per row, overriding the fixture, which turns it off.
        s.window().action(MainCaptions::Entry::VerifyAfterWrite)->setChecked(verify);
        const QByteArray before = jsonOf(s.ws().document.data());
        s.prompts().queueAnswer(PromptAnswer::Ok);
        s.onEachProgressWindow([&](ProgressWindow &w) {
            // With Verify After Write, Cancel is clicked in the second window.
            const bool readingBack = w.windowTitle() == u"Verifying..."_s;
            // For a write, Cancel goes to the write window without verification and to the
            // Verifying window with it; a read always uses its one window.
            if (write && verify != readingBack)
                return;
            connect(&w.engine(), &LinkEngine::progressReported, &w, [&](int percentage) {
                if (percentage != 10 || !s.progressWindow())
                    return;
                QTimer::singleShot(0, &s.window(), [&] {
                    // The answer to the stop question is queued just before Cancel is clicked: Yes
                    // stops, No lets the transfer go on.
                    s.prompts().queueAnswer(stop ? PromptAnswer::Yes : PromptAnswer::No);
                    QCOMPARE(s.progressWindow()->cancelButton()->text(), u"&Cancel"_s);
                    s.progressWindow()->cancelButton()->click();
                });
            });
        });
        if (write)
            s.write();
        else
            s.read();
        // Waits, up to 20000 ms, for the engine to go idle and the write to end, since a write
        // runs after its command returns.
        QTRY_VERIFY_WITH_TIMEOUT(!s.engine().isActive() && !s.window().transfers().isWriting(),
                                 20000);
        const QStringList texts = s.prompts().texts();
        // Three prompts: the continue question, the stop question with Yes and No, and the closing
        // text for the row.
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(1), u"Stop the transfer?"_s);
        QCOMPARE(s.prompts().prompts().at(1).buttons, PromptButtons::YesNo);
        QCOMPARE(texts.back(), lastText);
        QVERIFY(!s.progressWindow());
        QVERIFY(!s.window().radioLink().port().isOpen());
        if (!write)
            QCOMPARE(jsonOf(s.ws().document.data()) == before, stop);
        // A write stopped without verification never wrote all blocks; with verification the write
        // had finished before Cancel, so all were written.
        if (write && stop && !verify)
            QVERIFY(s.radio().counters().writtenBlocks < 592);
        if (verify)
            QCOMPARE(s.radio().counters().writtenBlocks, 592);
    }
};

QTEST_MAIN(TstTransfers)
#include "tst_transfers.moc"
