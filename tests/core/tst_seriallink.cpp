/*
 * Runs the program's real serial transfer path against the demo radio on a pseudo-terminal.
 * RadioLink's port opens the device as COM200, while the simulator on the other end answers from a
 * memory filled with pattern(). PtyRig wires the pieces together: a completed read applies the
 * image to the session's document, and the outcome of each transfer is appended to ended.
 * ScriptedPrompts records every prompt shown and answers from a queue. The tests cover clean
 * transfers, round trips, faults the simulator injects mid-transfer, ports that cannot be opened,
 * and the text that explains a refused port.
 */
#include "core/data/defaultdata.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/image/readcompletion.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/simulator/demoradio.h"
#include "core/radio/simulator/ptyradio.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The connection prompt shown when a reply is missing or spoiled; its buttons depend on the fault.
const QString kCheckConnection = u"Check Connection. Retry or Cancel?"_s;
// The critical prompt shown when the port cannot be opened.
const QString kCannotOpen = u"Cannot Open Communication Port."_s;

// Fills the whole simulated memory with bytes that vary with their offset: i = 1 gives 13, and i =
// 512 gives (6656 + 1) % 253 = 79. A block that lands at the wrong offset therefore fails the
// comparison.
QByteArray pattern()
{
    QByteArray bytes(RadioSimulator::kMemorySize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 13 + i / 512) % 253);
    return bytes;
}

// The program's real serial path against the demo radio on a pseudo-terminal,
// chosen as COM200 the way a user chooses it.
struct PtyRig
{
    TestTree tree;
    std::unique_ptr<Session> ws;
    ScriptedPrompts prompts;
    std::unique_ptr<DemoRadio> demo;
    std::unique_ptr<RadioLink> link;
    // One entry per transferEnded signal, holding its success flag, in order.
    QList<bool> ended;

    // The demo radio is started on the session's link before the memory is filled and port 200 is
    // chosen, and the RadioLink is built last, on that same link. A missing pseudo-terminal stops
    // the whole test program.
    explicit PtyRig(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom))
    {
        tree.installReleaseData();
        ws = tree.startSession(locale);
        demo = std::make_unique<DemoRadio>(ws->link);
        QString error;
        if (!demo->start(ws->document.data(), false, &error))
            qFatal("no pseudo-terminal: %s", qPrintable(error));
        radio().memory() = pattern();
        ws->link.ports.portNumber = 200;
        link = std::make_unique<RadioLink>(ws->link, prompts);
        // Without this, a completed read would stay in the engine's image and never reach the
        // document that readWriteReadKeepsTheConfiguration inspects.
        QObject::connect(&engine(), &LinkEngine::readCompleted, &engine(), [this] {
            ReadCompletion::ApplyReadImage(ws->document, ws->profile, engine().image());
        });
        QObject::connect(&engine(), &LinkEngine::transferEnded, &engine(),
                         [this](TransferKind, bool success) { ended << success; });
    }

    LinkEngine &engine() { return link->engine(); }
    RadioSimulator &radio() { return demo->radio().radio(); }

    // A whole transfer as a command runs it; false when it did not end in time.
    bool run(TransferKind kind, const QByteArray &toWrite = pattern())
    {
        // A transfer that is refused at the start has already ended, so this counts as ending in
        // time; the caller checks the prompts instead.
        if (!engine().BeginTransfer(kind))
            return true;
        MemoryImage::PrepareImage(engine().image());
        // For a write, the image holds the first kTransferredSize bytes of toWrite, starting at
        // block 0.
        if (kind == TransferKind::Write)
            engine().image().setBlock(0, toWrite.first(LinkImage::kTransferredSize));
        // The spy exists before StartLink, so an end signalled from inside StartLink is still
        // caught.
        QSignalSpy spy(&engine(), &LinkEngine::transferEnded);
        engine().StartLink();
        // The wait is skipped when the engine is already inactive. Otherwise the spy waits up to
        // 120 s for transferEnded.
        return !engine().isActive() || spy.wait(120'000);
    }

    bool closedAndIdle() const
    {
        // Idle means no transfer is recorded on the session link, the port is closed and no reply
        // timer is still running.
        return ws->link.transfer == TransferKind::Idle && !link->port().isOpen() &&
               !link->port().isReplyTimerActive();
    }
};

} // namespace

// The serial adapter end to end: a real pseudo-terminal opened by QSerialPort,
// the simulated radio on its other side.
class TstSerialLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeTransfers_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<bool>("byteByByte");
        QTest::newRow("read") << TransferKind::Read << false;
        QTest::newRow("write") << TransferKind::Write << false;
        QTest::newRow("read, replies a byte at a time") << TransferKind::Read << true;
    }
    // The byteByByte row makes the simulator send each reply a byte at a time, so the link must
    // assemble replies from partial reads.
    void completeTransfers()
    {
        QFETCH(TransferKind, kind);
        QFETCH(bool, byteByByte);
        PtyRig rig;
        rig.radio().faults().byteByByte = byteByByte;
        // The radio's memory is zeroed before a write, so matching the pattern afterwards proves
        // the bytes travelled over the link.
        if (kind == TransferKind::Write)
            rig.radio().memory().fill('\0');
        QVERIFY(rig.run(kind));
        QCOMPARE(rig.ended, QList<bool>{true});
        QCOMPARE(rig.prompts.texts(),
                 QStringList{kind == TransferKind::Read ? u"Read Data Completed."_s
                                                        : u"Write Data Completed."_s});
        if (kind == TransferKind::Read)
            QCOMPARE(rig.engine().image().bytes().first(9472), pattern().first(9472));
        else
            QCOMPARE(rig.radio().memory().first(9472), pattern().first(9472));
        // Exactly one end request reaches the radio per transfer.
        QCOMPARE(rig.radio().counters().endRequests, 1);
        QVERIFY(rig.closedAndIdle());
        // The port opens again for the next transfer.
        QVERIFY(rig.run(TransferKind::Read));
        QCOMPARE(rig.ended, (QList<bool>{true, true}));
    }

    // Reading twice gives the same configuration, CB group 3's 50 Hz included;
    // writing what was read and reading it back changes nothing.
    void readWriteReadKeepsTheConfiguration()
    {
        // CB group 3 is filled with 40 channels, 10 kHz apart from 27601250. Channel 40 is
        // 27601250 + 39 × 10000 = 27991250, whose trailing digits the check below requires to
        // survive.
        PtyRig rig;
        rig.ws->profile.setBandFromNumber(0);
        rig.ws->defaults().LoadDefaultData(DefaultData::Kind::New);
        Configuration radio = rig.ws->document.data();
        for (int c = 1; c <= 40; ++c) {
            ChannelEntry &e = radio.channels.at(0, c, 3);
            e.Number = qint16(c);
            e.InUse = 1;
            e.Frequency.setText(QString::number(27601250 + 10000 * (c - 1)));
        }
        radio.settings.ChannelCount(0, 3) = 40;
        LinkImage image;
        MemoryImage::PrepareImage(image);
        // The configuration is packed into an image and loaded straight into the simulated memory,
        // so the first read starts from known contents.
        MemoryImage::Pack(radio, image);
        rig.radio().memory() = image.bytes();

        QVERIFY(rig.run(TransferKind::Read));
        const Configuration first = rig.ws->document.data();
        QCOMPARE(first.channels.at(0, 40, 3).Frequency.text(), u"27991250"_s);
        QVERIFY(rig.run(TransferKind::Read));
        QCOMPARE(rig.ws->document.data().settings, first.settings);
        QCOMPARE(rig.ws->document.data().channels, first.channels);

        MemoryImage::PrepareImage(image);
        MemoryImage::Pack(first, image);
        // Writes back what was read, then reads again; both settings and channels must equal those
        // of the first read.
        QVERIFY(rig.run(TransferKind::Write, image.bytes()));
        QVERIFY(rig.run(TransferKind::Read));
        QCOMPARE(rig.ws->document.data().settings, first.settings);
        QCOMPARE(rig.ws->document.data().channels, first.channels);
        QCOMPARE(rig.ended, (QList<bool>{true, true, true, true}));
    }

    void pulledCable_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("read, Cancel") << TransferKind::Read << PromptAnswer::Cancel;
        QTest::newRow("write, Cancel") << TransferKind::Write << PromptAnswer::Cancel;
        QTest::newRow("read, OK with the adapter gone") << TransferKind::Read << PromptAnswer::Ok;
    }
    // The device disappears mid-transfer: the block prompt comes at once, with
    // the reason, and the transfer ends; nothing waits on the dead port.
    void pulledCable()
    {
        QFETCH(TransferKind, kind);
        QFETCH(PromptAnswer, answer);
        PtyRig rig;
        // The simulator disconnects at block 300. The queued answer is given to the first prompt.
        rig.radio().faults().disconnectAtBlock = 300;
        rig.prompts.queueAnswer(answer);
        QVERIFY(rig.run(kind));
        QCOMPARE(rig.ended, QList<bool>{false});
        const auto &shown = rig.prompts.prompts();
        QVERIFY(!shown.empty());
        QCOMPARE(shown.front().text, kCheckConnection);
        QCOMPARE(shown.front().buttons, PromptButtons::OkCancel);
        // The prompt's detail starts with the port name and its device in parentheses.
        QVERIFY2(shown.front().informativeText.startsWith(u"COM200 ("_s),
                 qPrintable(shown.front().informativeText));
        // Answering OK retries on a port that is gone, which gives the critical "cannot open"
        // prompt. Cancel ends with the single prompt.
        if (answer == PromptAnswer::Ok) {
            QCOMPARE(shown.size(), size_t(2));
            QCOMPARE(shown.back(), (Prompt{kCannotOpen, PromptButtons::Ok, PromptIcon::Critical,
                                           u"COM200 is not present on this computer."_s}));
        } else {
            QCOMPARE(shown.size(), size_t(1));
        }
        QVERIFY(rig.closedAndIdle());
        // Once the cable is pulled, the demo radio device is cleared from the session link.
        QVERIFY(rig.ws->link.demoRadioDevice.isEmpty());
    }

    // Noise in front of a reply spoils that reply only; OK in the block prompt
    // restarts the read and it completes.
    void garbageOnTheLine()
    {
        PtyRig rig;
        // The simulator sends the 21 garbage bytes before block 40's reply, spoiling that reply
        // only.
        rig.radio().faults().garbageBeforeBlock = 40;
        rig.radio().faults().garbage = QByteArray("\x06PW\x06\x02IIIIIIIIIIIIIIII", 21);
        rig.prompts.queueAnswer(PromptAnswer::Ok);
        QVERIFY(rig.run(TransferKind::Read));
        // One connection prompt, answered OK, restarts the read. The programming request is sent
        // once per attempt, hence 2.
        QCOMPARE(rig.prompts.texts(), (QStringList{kCheckConnection, u"Read Data Completed."_s}));
        QCOMPARE(rig.engine().image().bytes().first(9472), pattern().first(9472));
        QCOMPARE(rig.radio().counters().programmingRequests, 2);
    }

    // The 300 ms reply timer on the real clock: the programming request twice,
    // then the connection prompt.
    void silentRadio()
    {
        PtyRig rig;
        // The radio answers nothing from the programming stage on, so the request times out, is
        // sent a second time and times out again.
        rig.radio().faults().silentFrom = RadioSimulator::Stage::Programming;
        QVERIFY(rig.run(TransferKind::Write));
        QCOMPARE(rig.radio().counters().programmingRequests, 2);
        // This prompt offers Retry or Cancel; its detail is empty.
        QCOMPARE(rig.prompts.prompts(),
                 (std::vector<Prompt>{
                     {kCheckConnection, PromptButtons::RetryCancel, PromptIcon::None, {}}}));
        QCOMPARE(rig.ended, QList<bool>{false});
        QVERIFY(rig.closedAndIdle());
    }

    void refusedPort_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("no port chosen") << 0 << QString() << english << kCannotOpen
                                        << u"COM0 is not present on this computer."_s;
        QTest::newRow("absent port") << 7 << QString() << english << kCannotOpen
                                     << u"COM7 is not present on this computer."_s;
        QTest::newRow("absent port, Chinese")
            << 7 << QString() << QLocale(QLocale::Chinese, QLocale::China)
            << u"无法打开通信端口。"_s << u"本机上没有 COM7。"_s;
        // The device override points at a path that does not exist. Only the path and the
        // separator are checked, because the system's message follows them.
        QTest::newRow("device gone") << 200 << u"/dev/qj6150-no-such-device"_s << english
                                     << kCannotOpen << u"/dev/qj6150-no-such-device: "_s;
    }
    void refusedPort()
    {
        QFETCH(int, port);
        QFETCH(QString, device);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        PtyRig rig(locale);
        // With the demo stopped, the chosen port number or device override alone decides whether
        // the port opens.
        rig.demo->stop();
        rig.ws->link.ports.portNumber = qint16(port);
        rig.link->port().setDeviceOverride(device);
        // The open fails inside BeginTransfer, so no transfer starts, the session stays Idle and
        // transferEnded is never emitted.
        QVERIFY(!rig.engine().BeginTransfer(TransferKind::Read));
        QCOMPARE(rig.ws->link.transfer, TransferKind::Idle);
        QCOMPARE(rig.prompts.prompts().size(), size_t(1));
        const Prompt &shown = rig.prompts.prompts().front();
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.buttons, PromptButtons::Ok);
        QCOMPARE(shown.icon, PromptIcon::Critical);
        QVERIFY2(shown.informativeText.startsWith(reason), qPrintable(shown.informativeText));
        QVERIFY(rig.ended.isEmpty());
    }

    // A port the system refuses: unusable by this user, or taken by another program.
    void refusalReasons()
    {
        const QString absent = u"/dev/qj6150-absent"_s;
        // The same PermissionError gives two texts. For a device path that does not exist, it
        // reads as permission denied with advice about the dialout group. For an existing file the
        // process can open, it reads as in use by another program.
        QCOMPARE(SerialLink::refusalReason(u"COM33"_s, absent, QSerialPort::PermissionError,
                                           u"Permission denied"_s, Language::English),
                 u"COM33 (/dev/qj6150-absent): permission denied. The user must be a member of "
                 "the group \"dialout\" that owns the device (log in again after joining it)."_s);
        QTemporaryFile usable;
        QVERIFY(usable.open());
        QCOMPARE(SerialLink::refusalReason(u"COM33"_s, usable.fileName(),
                                           QSerialPort::PermissionError, {}, Language::English),
                 u"COM33 ("_s + usable.fileName() + u") is in use by another program."_s);
    }
};

QTEST_GUILESS_MAIN(TstSerialLink)
#include "tst_seriallink.moc"
