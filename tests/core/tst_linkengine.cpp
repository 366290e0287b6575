/*
 * Tests the link engine against a simulated radio running in the same process. They cover how
 * replies are classified, full reads and writes, reply timeouts with their automatic repeats and
 * prompts, the model and firmware checks, and the end request. Rig builds a started session, a
 * simulated radio, an in-process line bound to it, scripted prompts and the engine, and records
 * the engine's signals and prompts in one ordered event list. Each test sets radio faults and
 * queues prompt answers before calling Rig::start. It then checks the frames sent and their
 * simulated send times, the prompts shown, the progress percentages and the transferEnded results.
 */
#include "core/i18n/messagetable.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/linkframes.h"
#include "core/radio/link/replyclassifier.h"
#include "core/radio/simulator/inprocesslink.h"
#include "core/radio/simulator/radiosimulator.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = ReplyClassifier::Kind;

namespace {

const QString kCheckConnection = u"Check Connection. Retry or Cancel?"_s;
const QString kReadCompleted = u"Read Data Completed."_s;
const QString kWriteCompleted = u"Write Data Completed."_s;
const QString kModelWrong = u"Model type is wrong."_s;
const QByteArray kProgram = "PROGRAM";
// The identification request is the single byte 0x02; the explicit length keeps the array at
// exactly one byte.
const QByteArray kStx("\x02", 1);
const QByteArray kEnd = "END";

// Shown when the programming or identification request goes unanswered after its one automatic
// repeat (Retry restarts from the programming request).
const Prompt kConnectionPrompt{kCheckConnection, PromptButtons::RetryCancel, PromptIcon::None, {}};
// Shown when a block request or written block gets no valid reply; OK restarts the whole transfer
// and Cancel ends it.
const Prompt kBlockPrompt{kCheckConnection, PromptButtons::OkCancel, PromptIcon::Question, {}};

QByteArray pattern()
{
    // Values stay below 251, and adding i / 256 gives each 256-byte page a different shift: for i
    // = 300, (2100 + 1) % 251 = 93.
    QByteArray bytes(RadioSimulator::kMemorySize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 256) % 251);
    return bytes;
}

// A started workspace (Version.ini pairs Z100 with Z100) whose engine talks to
// a simulated radio in process. Everything the engine tells its windows is
// recorded in order.
struct Rig
{
    TestTree tree;
    // Created by tree.start in the constructor; the engine is built after it because it needs
    // ws->link.
    std::unique_ptr<Session> ws;
    RadioSimulator radio;
    // Declared after radio so the radio exists when the line is bound to it.
    InProcessLink line{radio};
    ScriptedPrompts prompts;
    // Declared last among the collaborators, so it is destroyed before the prompts, line, radio
    // and session it refers to.
    std::unique_ptr<LinkEngine> engine;
    // Signal names and prompt texts in emission order, so tests can check that the window closes
    // before the completion prompt and the ended signal.
    QStringList events;
    QList<int> percentages;
    // One entry per transferEnded signal: the transfer kind and whether it succeeded.
    QList<std::pair<TransferKind, bool>> ended;

    explicit Rig(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom))
    {
        tree.installReleaseData();
        ws = tree.start(locale);
        engine = std::make_unique<LinkEngine>(ws->link, line, prompts);
        // Gives reads a known, non-uniform content to compare the image against.
        radio.memory() = pattern();
        // Each connection uses the engine as its context, so the lambdas stop being called once
        // the engine is destroyed.
        QObject::connect(engine.get(), &LinkEngine::progressReported, engine.get(),
                         [this](int p) { percentages << p; });
        QObject::connect(engine.get(), &LinkEngine::progressReset, engine.get(),
                         [this] { events << u"reset"_s; });
        QObject::connect(engine.get(), &LinkEngine::closeProgressWindow, engine.get(),
                         [this] { events << u"close window"_s; });
        QObject::connect(engine.get(), &LinkEngine::readCompleted, engine.get(),
                         [this] { events << u"read completed"_s; });
        QObject::connect(engine.get(), &LinkEngine::transferEnded, engine.get(),
                         [this](TransferKind kind, bool success) {
                             ended.push_back({kind, success});
                             events << u"ended"_s;
                         });
        // Tests that install their own observer replace this one and must record prompt events
        // themselves if they check events.
        prompts.setObserver([this](const Prompt &p) { events << u"prompt: "_s + p.text; });
    }

    // A transfer as a command starts it, run until nothing is pending.
    bool start(TransferKind kind)
    {
        // A refused start, such as a port that will not open, sends nothing and leaves the rest of
        // start undone.
        if (!engine->BeginTransfer(kind))
            return false;
        // The image is prepared only after BeginTransfer has succeeded and before StartLink sends
        // the first request.
        MemoryImage::PrepareImage(engine->image());
        if (kind == TransferKind::Write)
            engine->image().setBlock(0, pattern().first(LinkImage::kTransferredSize));
        engine->StartLink();
        // Drives the simulated line, including its reply timer, until it has nothing pending, and
        // returns its result.
        return line.run();
    }

    QList<QByteArray> framesSent() const
    {
        QList<QByteArray> frames;
        for (const auto &sent : line.sent())
            frames << sent.frame;
        return frames;
    }
    // Simulated send times of every copy of one frame, used to check 300 ms repeat spacing.
    QList<qint64> timesOf(const QByteArray &frame) const
    {
        QList<qint64> times;
        for (const auto &sent : line.sent()) {
            if (sent.frame == frame)
                times << sent.atMs;
        }
        return times;
    }
    int countStartingWith(char first) const
    {
        int n = 0;
        for (const auto &sent : line.sent())
            n += sent.frame.startsWith(first) && sent.frame != kEnd ? 1 : 0;
        return n;
    }
    bool idle() const
    {
        // Idle means all of these at once: no transfer in the session, port closed, both step
        // machines idle and the reply timer stopped.
        return ws->link.transfer == TransferKind::Idle && !line.isOpen() &&
               engine->state().readStep == LinkStep::Idle &&
               engine->state().writeStep == LinkStep::Idle && !line.isReplyTimerRunning();
    }
};

// Each percentage from 1 to 100 reported exactly once and in order, which is what a complete
// transfer of 592 blocks must produce.
QList<int> oneToHundred()
{
    QList<int> list;
    for (int p = 1; p <= 100; ++p)
        list << p;
    return list;
}

QByteArray dataFrameFor(int address, const QByteArray &memory)
{
    // Precondition: address + 16 must not pass the end of memory; the frame carries that 16-byte
    // slice.
    return LinkFrames::dataFrame(address, QByteArrayView(memory).sliced(address, 16));
}

} // namespace

// The link protocol: replies, the step machine, its timeouts and prompts, and
// the identification check, against the simulated radio.
class TstLinkEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifier_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("currentAddress");
        QTest::addColumn<int>("kind");
        const QByteArray memory = pattern();
        // 9456 = 591 * 16, the last transferred block; the 22-byte frame is 'W', address high and
        // low, length, 16 data bytes, checksum at 20 and a trailing ACK at 21.
        const QByteArray frame = dataFrameFor(9456, memory);
        // Copies the good frame and shifts one byte by delta, so each row breaks exactly one
        // field.
        const auto spoilt = [&](int at, int delta) {
            QByteArray bytes = frame;
            bytes[at] = char(quint8(bytes[at]) + delta);
            return bytes;
        };
        const QByteArray id = LinkFrames::identificationReply("QJ615", "Z100", 0x03);
        QTest::newRow("ACK") << QByteArray("\x06", 1) << 0 << int(Kind::Ack);
        // Exactly one ACK byte is an acknowledgement; any extra byte makes the reply unrecognised.
        QTest::newRow("two ACKs") << QByteArray("\x06\x06", 2) << 0 << int(Kind::Unrecognised);
        QTest::newRow("PW ACK") << QByteArray("PW\x06") << 0 << int(Kind::ProgrammingAck);
        QTest::newRow("PW NAK") << QByteArray("PW\x15") << 0 << int(Kind::Unrecognised);
        // -16 stands for the position before the first block, where only a 16-byte identification
        // reply is accepted; rows for 15 and 17 bytes check both bounds.
        QTest::newRow("identification") << id << -16 << int(Kind::Identification);
        QTest::newRow("identification of 17") << id + '\0' << -16 << int(Kind::Unrecognised);
        QTest::newRow("identification of 15") << id.first(15) << -16 << int(Kind::Unrecognised);
        QTest::newRow("last block") << frame << 9456 << int(Kind::DataFrame);
        // 9440 is the block before, so a well-formed frame for any block other than the one
        // requested is rejected.
        QTest::newRow("another block's frame") << frame << 9440 << int(Kind::Unrecognised);
        QTest::newRow("checksum one up") << spoilt(20, 1) << 9456 << int(Kind::Unrecognised);
        QTest::newRow("checksum one down") << spoilt(20, -1) << 9456 << int(Kind::Unrecognised);
        QTest::newRow("data byte changed") << spoilt(7, 1) << 9456 << int(Kind::Unrecognised);
        QTest::newRow("no trailing ACK") << spoilt(21, 1) << 9456 << int(Kind::Unrecognised);
        // The length byte at index 3 must be 16; 15 fails even though the rest of the frame is
        // untouched.
        QTest::newRow("length byte 15") << spoilt(3, -1) << 9456 << int(Kind::Unrecognised);
        QTest::newRow("one byte short") << frame.first(21) << 9456 << int(Kind::Unrecognised);
        QTest::newRow("one byte long") << frame + '\x06' << 9456 << int(Kind::Unrecognised);
        QTest::newRow("W and three bytes") << frame.first(3) << 9456 << int(Kind::Unrecognised);
        // As a 16-bit address, -16 is 0xFFF0; a frame carrying it must still not count as a block
        // while identification is awaited.
        QTest::newRow("before the first block")
            << LinkFrames::dataFrame(0xFFF0, memory.first(16)) << -16 << int(Kind::Unrecognised);
        // A right frame for a block beyond the transferred part is never stored.
        QTest::newRow("beyond the image")
            << LinkFrames::dataFrame(9472, memory.first(16)) << 9472 << int(Kind::Unrecognised);
        QTest::newRow("empty") << QByteArray() << 0 << int(Kind::Unrecognised);
    }
    void classifier()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, currentAddress);
        QFETCH(int, kind);
        // The third argument is the block length the frame must carry.
        const auto reply = ReplyClassifier::classify(bytes, currentAddress, 16);
        QCOMPARE(int(reply.kind), kind);
        if (reply.kind == Kind::DataFrame)
            QCOMPARE(reply.data, pattern().sliced(currentAddress, 16));
    }

    void completeRead()
    {
        Rig rig;
        // The completion prompt must come while the transfer is still marked Read, so it is shown
        // before transferEnded.
        rig.prompts.setObserver([&](const Prompt &p) {
            rig.events << u"prompt: "_s + p.text;
            QCOMPARE(rig.ws->link.transfer, TransferKind::Read); // still running
        });
        QVERIFY(rig.start(TransferKind::Read));

        const QList<QByteArray> frames = rig.framesSent();
        // Programming request, identification request, 592 read requests of 16 bytes (9472 bytes)
        // and the end request.
        QCOMPARE(frames.size(), 2 + 592 + 1);
        QCOMPARE(frames.front(), kProgram);
        QCOMPARE(frames[1], kStx);
        for (int block = 0; block < 592; ++block)
            QCOMPARE(frames[2 + block], LinkFrames::readRequest(block * 16, 16));
        // Last request, traced: block 591 gives address 591 * 16 = 9456 = 0x24F0, so 'R' (0x52),
        // 0x24, 0xF0, then length 0x10.
        QCOMPARE(frames[2 + 591], QByteArray("\x52\x24\xF0\x10", 4));
        // A read request expects the full 22-byte data frame as its reply.
        QCOMPARE(rig.line.sent()[2 + 591].replyLength, 22);
        QCOMPARE(frames.back(), kEnd);
        QCOMPARE(rig.radio.counters().readRequests, 592);

        QCOMPARE(rig.engine->image().bytes().first(9472), pattern().first(9472));
        // The five bytes past the transferred part are never requested and hold 0xFF.
        QCOMPARE(rig.engine->image().bytes().sliced(9472), QByteArray(5, '\xFF'));
        QCOMPARE(rig.percentages, oneToHundred());
        QCOMPARE(rig.events, (QStringList{u"close window"_s, u"read completed"_s,
                                          u"prompt: "_s + kReadCompleted, u"ended"_s}));
        QCOMPARE(rig.prompts.prompts().back(),
                 (Prompt{kReadCompleted, PromptButtons::Ok, PromptIcon::None, {}}));
        QCOMPARE(rig.ended, (QList<std::pair<TransferKind, bool>>{{TransferKind::Read, true}}));
        QVERIFY(rig.idle());
        QCOMPARE(rig.engine->lastIdentification().model, u"QJ615"_s);

        // Every frame in both directions is in the day's log.
        QFile log(
            QDir(rig.ws->settings.folders.program)
                .filePath(u"log"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // 595 frames went out and each, END included, got a reply, so both markers appear 595
        // times.
        QCOMPARE(text.count(u"---发送数据: "_s), 595);
        QCOMPARE(text.count(u"---接收数据: "_s), 595);
        // Frames are logged as hex: here the last read request and the programming acknowledgement
        // "PW" plus ACK.
        QVERIFY(text.contains(u"---发送数据: 5224F010\"\r\n"_s));
        QVERIFY(text.contains(u"---接收数据: 505706\"\r\n"_s));
    }

    void completeWrite()
    {
        // The Chinese locale checks that the completion text comes from the matching message
        // table.
        Rig rig(QLocale(QLocale::Chinese, QLocale::China));
        // Zeroing the radio first proves that every byte compared afterwards was written by this
        // transfer.
        rig.radio.memory().fill('\0');
        QVERIFY(rig.start(TransferKind::Write));

        const auto &sent = rig.line.sent();
        QCOMPARE(int(sent.size()), 2 + 592 + 1);
        for (int block = 0; block < 592; ++block) {
            QCOMPARE(sent[size_t(2 + block)].frame, dataFrameFor(block * 16, pattern()));
            QCOMPARE(sent[size_t(2 + block)].frame.size(), 22);
            // A written block expects only a single ACK byte in reply.
            QCOMPARE(sent[size_t(2 + block)].replyLength, 1);
        }
        QCOMPARE(rig.radio.memory().first(9472), pattern().first(9472));
        QCOMPARE(rig.radio.memory().sliced(9472), QByteArray(5, '\0')); // never sent
        QCOMPARE(rig.percentages, oneToHundred());
        QCOMPARE(rig.prompts.texts(), QStringList{u"写入数据完成。"_s});
        // readCompleted is emitted for reads only.
        QVERIFY(!rig.events.contains(u"read completed"_s));
        QCOMPARE(rig.ended, (QList<std::pair<TransferKind, bool>>{{TransferKind::Write, true}}));
        QVERIFY(rig.idle());
    }

    // Both a byte at a time and line noise in front: the threshold collects
    // until the reply's length, and whatever does not fit is ignored.
    void repliesArrivingInPieces()
    {
        Rig rig;
        // The simulator delivers each reply one byte at a time, and the engine must collect them
        // into whole replies.
        rig.radio.faults().byteByByte = true;
        QVERIFY(rig.start(TransferKind::Read));
        QCOMPARE(rig.engine->image().bytes().first(9472), pattern().first(9472));
        QCOMPARE(rig.prompts.texts(), QStringList{kReadCompleted});
    }

    void spoiltBlockReplyLeadsToTheBlockPrompt_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("retry");
        // Local to this function, so the test body switches on the plain values 0 to 3 in this
        // order.
        enum { BadChecksum, WrongAddress, Garbage, Silent };
        QTest::newRow("checksum off by one, OK") << TransferKind::Read << int(BadChecksum) << true;
        QTest::newRow("checksum off by one, Cancel")
            << TransferKind::Read << int(BadChecksum) << false;
        QTest::newRow("another block's address, OK")
            << TransferKind::Read << int(WrongAddress) << true;
        QTest::newRow("noise before the reply, OK") << TransferKind::Read << int(Garbage) << true;
        QTest::newRow("written block unanswered, OK") << TransferKind::Write << int(Silent) << true;
        QTest::newRow("written block unanswered, Cancel")
            << TransferKind::Write << int(Silent) << false;
    }
    // The block is not asked for again on its own: 300 ms after the request the
    // block prompt decides. OK restarts the whole transfer, Cancel ends it.
    void spoiltBlockReplyLeadsToTheBlockPrompt()
    {
        QFETCH(TransferKind, kind);
        QFETCH(int, fault);
        QFETCH(bool, retry);
        constexpr int kBlock = 37;
        Rig rig;
        RadioSimulator::Faults &faults = rig.radio.faults();
        // Cases follow the enum order: 0 bad checksum, 1 wrong address, 2 garbage before the
        // reply, anything else a silent radio from block 37.
        switch (fault) {
        case 0:
            faults.badChecksumOnBlock = kBlock;
            break;
        case 1:
            faults.wrongAddressOnBlock = kBlock;
            break;
        case 2:
            faults.garbageBeforeBlock = kBlock;
            break;
        default:
            faults.silentFrom = RadioSimulator::Stage::Blocks;
            faults.silentFromBlock = kBlock;
            break;
        }
        qint64 promptedAt = -1;
        qsizetype sentBeforePrompt = 0;
        rig.prompts.setObserver([&](const Prompt &p) {
            rig.events << u"prompt: "_s + p.text;
            // Only the first prompt's time and the count of frames sent before it are kept; a
            // restart may prompt again.
            if (promptedAt < 0) {
                promptedAt = rig.line.nowMs();
                sentBeforePrompt = qsizetype(rig.line.sent().size());
            }
        });
        rig.prompts.queueAnswer(retry ? PromptAnswer::Ok : PromptAnswer::Cancel);
        // A radio silent from block 37 fails again after the restart, so a second prompt needs its
        // own answer.
        if (retry && fault == 3) // the radio stays silent: the second prompt ends it
            rig.prompts.queueAnswer(PromptAnswer::Cancel);
        QVERIFY(rig.start(kind));

        QCOMPARE(rig.prompts.prompts().front(), kBlockPrompt);
        // The last frame sent before the first prompt is the failed block's request; it was not
        // repeated on its own.
        const auto &spoilt = rig.line.sent()[size_t(sentBeforePrompt - 1)];
        // Block 37 sits at 37 * 16 = 592 = 0x0250, so the address bytes at 1 and 2 are 0x02 and
        // 0x50.
        QCOMPARE(spoilt.frame.mid(1, 2), QByteArray("\x02\x50", 2)); // block 37, address 592
        QCOMPARE(promptedAt - spoilt.atMs, 300);
        if (!retry || fault == 3) {
            QCOMPARE(rig.ended.back(), std::make_pair(kind, false));
            QVERIFY(!rig.prompts.texts().contains(
                MessageTable::completion(int(kind), Language::English)));
            QVERIFY(rig.idle());
            return;
        }
        // The restart: programming request at once, counting from 0 % again.
        QCOMPARE(rig.line.sent()[size_t(sentBeforePrompt)].frame, kProgram);
        QVERIFY(rig.events.contains(u"reset"_s));
        // The search starts at index 1 to skip the first run's 1 % and find where counting starts
        // again after the reset.
        const qsizetype reset = rig.percentages.indexOf(1, 1);
        QVERIFY(reset > 0);
        QCOMPARE(rig.percentages.mid(reset), oneToHundred());
        QCOMPARE(rig.ended.back(), std::make_pair(kind, true));
        if (kind == TransferKind::Read)
            QCOMPARE(rig.engine->image().bytes().first(9472), pattern().first(9472));
    }

    void programmingRequestUnanswered()
    {
        Rig rig;
        rig.radio.faults().silentFrom = RadioSimulator::Stage::Programming;
        QList<qint64> promptTimes;
        rig.prompts.setObserver([&](const Prompt &) { promptTimes << rig.line.nowMs(); });
        rig.prompts.queueAnswer(PromptAnswer::Retry);
        rig.prompts.queueAnswer(PromptAnswer::Cancel);
        QVERIFY(rig.start(TransferKind::Read));
        // The unanswered request is repeated once 300 ms later and the prompt comes 300 ms after
        // that, at 600. Retry sends it at 600 and 900, and the second prompt comes at 1200.
        QCOMPARE(rig.timesOf(kProgram), (QList<qint64>{0, 300, 600, 900}));
        QCOMPARE(promptTimes, (QList<qint64>{600, 1200}));
        QCOMPARE(rig.prompts.prompts(),
                 (std::vector<Prompt>{kConnectionPrompt, kConnectionPrompt}));
        QCOMPARE(rig.ended.back(), std::make_pair(TransferKind::Read, false));
        QVERIFY(rig.idle());
    }

    void oneIgnoredRequestIsRepeatedAutomatically()
    {
        Rig rig;
        // Only the first request is dropped, so the automatic repeat at 300 ms goes through and no
        // prompt is shown.
        rig.radio.faults().ignoreFirstRequests = 1;
        QVERIFY(rig.start(TransferKind::Write));
        QCOMPARE(rig.timesOf(kProgram), (QList<qint64>{0, 300}));
        QCOMPARE(rig.prompts.texts(), QStringList{kWriteCompleted});
    }

    void identificationRequestUnanswered_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::newRow("read") << TransferKind::Read;
        QTest::newRow("write") << TransferKind::Write;
    }
    // Both directions repeat the identification request once and then ask; a
    // write never goes on with the identification of an earlier radio.
    void identificationRequestUnanswered()
    {
        QFETCH(TransferKind, kind);
        Rig rig;
        // A complete read first, so the engine holds a valid identification that the later
        // transfer must not reuse.
        QVERIFY(rig.start(TransferKind::Read)); // a radio that identified itself
        const int writtenBefore = rig.radio.counters().writtenBlocks;
        rig.line.clearSent();
        rig.prompts.clear();
        // Resetting the radio's counters and state lets the second transfer's frames and faults be
        // checked on their own.
        rig.radio.reset();
        rig.radio.faults().silentFrom = RadioSimulator::Stage::Identification;
        rig.prompts.queueAnswer(PromptAnswer::Retry);
        rig.prompts.queueAnswer(PromptAnswer::Cancel);
        QVERIFY(rig.start(kind));

        // After Retry the radio, still silent, leaves the programming request unanswered.
        QCOMPARE(rig.framesSent(), (QList<QByteArray>{kProgram, kStx, kStx, kProgram, kProgram}));
        QCOMPARE(rig.timesOf(kStx).mid(0, 2), (QList<qint64>{0, 300}));
        QCOMPARE(rig.prompts.prompts(),
                 (std::vector<Prompt>{kConnectionPrompt, kConnectionPrompt}));
        // An unchanged count shows the write sent no blocks on the strength of the earlier
        // identification.
        QCOMPARE(rig.radio.counters().writtenBlocks, writtenBefore);
        QCOMPARE(rig.ended.back(), std::make_pair(kind, false));
        QVERIFY(rig.idle());
    }

    // Only an identification reply answers the identification request: a stray
    // ACK or "PW" ACK there is ignored and the reply timer decides.
    void otherRepliesDoNotAnswerTheIdentificationRequest()
    {
        Rig rig;
        QVERIFY(rig.start(TransferKind::Read));
        rig.line.clearSent();
        // The radio stays silent, so every reply below is fed to the engine by hand; the line is
        // never run, and its reply timer does not fire here.
        rig.radio.faults().silentFrom = RadioSimulator::Stage::Programming;
        QVERIFY(rig.engine->BeginTransfer(TransferKind::Write));
        rig.engine->StartLink();
        // This reply answers the programming request, so the identification request follows. The
        // ACK and the second "PW" ACK that come after it answer nothing.
        rig.engine->onReceived("PW\x06");
        rig.engine->onReceived("\x06");
        rig.engine->onReceived("PW\x06");
        QCOMPARE(rig.framesSent(), (QList<QByteArray>{kProgram, kStx}));
        QCOMPARE(rig.engine->state().writeStep, LinkStep::Identification);
        // A reply of 17 bytes starting with 'I' is no identification either.
        rig.engine->onReceived(LinkFrames::identificationReply("QJ615", "Z100", 3) + '\0');
        QCOMPARE(rig.engine->state().writeStep, LinkStep::Identification);
        rig.engine->onReceived(LinkFrames::identificationReply("QJ615", "Z100", 3));
        QCOMPARE(rig.engine->state().writeStep, LinkStep::Writing);
        // The accepted identification moves the write on to sending block 0 straight away.
        QCOMPARE(rig.framesSent().back(), dataFrameFor(0, rig.engine->image().bytes()));
        // Ends the hand-driven transfer so the rig is left without one running.
        rig.engine->EndTransfer(false);
    }

    void modelText_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("two NULs") << QByteArray("QJ615\0\0", 7) << true;
        QTest::newRow("two blanks") << QByteArray("QJ615  ", 7) << true;
        // Blanks go before the NUL cut: a blank left in front of a NUL stays.
        QTest::newRow("blank and NUL") << QByteArray("QJ615 \0", 7) << false;
        QTest::newRow("NUL then noise") << QByteArray("QJ615\0X", 7) << true;
        QTest::newRow("another model") << QByteArray("QJ6100\0", 7) << false;
        // The comparison is case-sensitive, leading blanks are not removed and an all-NUL field is
        // rejected.
        QTest::newRow("lower case") << QByteArray("qj615\0\0", 7) << false;
        QTest::newRow("leading blank") << QByteArray(" QJ615\0", 7) << false;
        QTest::newRow("empty") << QByteArray(7, '\0') << false;
    }
    // Another model: the end request instead of blocks, and "Model type is
    // wrong." once the progress window has closed; no completion message.
    void modelText()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, accepted);
        Rig rig;
        rig.radio.faults().model = model;
        QVERIFY(rig.start(TransferKind::Read));
        if (accepted) {
            QCOMPARE(rig.prompts.texts(), QStringList{kReadCompleted});
            return;
        }
        // A rejected model sends the end request right after identification and requests no
        // blocks.
        QCOMPARE(rig.framesSent(), (QList<QByteArray>{kProgram, kStx, kEnd}));
        QCOMPARE(rig.events,
                 (QStringList{u"close window"_s, u"prompt: "_s + kModelWrong, u"ended"_s}));
        QCOMPARE(rig.ended.back(), std::make_pair(TransferKind::Read, false));
        QVERIFY(rig.idle());
    }

    void incompatibleFirmware_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("No") << PromptAnswer::No;
        QTest::newRow("Yes, no such release") << PromptAnswer::Yes;
    }
    void incompatibleFirmware()
    {
        QFETCH(PromptAnswer, answer);
        Rig rig;
        QStringList started;
        // The hooks start another release, close the port, exit and confirm leaving, in that
        // order; start records any program it is asked for.
        rig.ws->versions.setHooks({[&](const QString &program) {
                                       started << program;
                                       return true;
                                   },
                                   [] {}, [] {}, nullptr});
        // The installed release data pairs only Z100 with Z100, so this firmware has no matching
        // release.
        rig.radio.faults().firmware = "V101";
        rig.prompts.queueAnswer(answer);
        QVERIFY(rig.start(TransferKind::Write));
        QCOMPARE(rig.framesSent(), (QList<QByteArray>{kProgram, kStx, kEnd}));
        QCOMPARE(rig.engine->lastIdentification().firmware, u"V101"_s);
        const Prompt &question = rig.prompts.prompts().front();
        QCOMPARE(question.buttons, PromptButtons::YesNo);
        QVERIFY(question.text.contains(u"Firmware version is V1.01"_s));
        QVERIFY(question.text.contains(u"programming software is V1.00"_s));
        QStringList expected{question.text};
        if (answer == PromptAnswer::Yes)
            expected << u"Fail to start the software. This version does not exist."_s;
        QCOMPARE(rig.prompts.texts(), expected);
        QVERIFY(started.isEmpty());
        // Whatever the answer, the write stops at identification and no block reaches the radio.
        QCOMPARE(rig.radio.counters().writtenBlocks, 0);
        QCOMPARE(rig.ended.back(), std::make_pair(TransferKind::Write, false));
    }

    // Yes to another firmware's release: the transfer ends first, then the
    // release is started (after its own confirmation), never during the transfer.
    void otherReleaseStartsAfterTheTransfer_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("leaving confirmed") << true;
        QTest::newRow("leaving declined") << false;
    }
    void otherReleaseStartsAfterTheTransfer()
    {
        QFETCH(bool, leave);
        Rig rig;
        // A second release V101 with its firmware pair, so Yes to the firmware question has a
        // release to go to.
        rig.tree.writeFile(u"Version.ini"_s,
                           "[Version]\nCurrentVersion=Z100\nSoftVersionCount=2\n"
                           "FirmVersionCount=2\n[Soft]\nVersion0=Z100\nVersion1=V101\n"
                           "[Firm]\nFirm0=Z100Z100\nFirm1=V101V101\n");
        rig.ws->versions.load(rig.tree.path(u"Version.ini"_s));
        rig.ws->settings.folders.base = rig.tree.baseFolder();
        // Named as Windows names programs; Linux goes by the permissions.
        rig.ws->settings.folders.executableName = u"qj6150.exe"_s;
        rig.tree.writeFile(u"V101/qj6150.exe"_s, "#!/bin/sh\n");
        // The script must be executable by its owner for the release to be found and started.
        QFile::setPermissions(rig.tree.path(u"V101/qj6150.exe"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QStringList steps;
        rig.ws->versions.setHooks({[&](const QString &) {
                                       steps << u"start"_s;
                                       return true;
                                   },
                                   [&] { steps << u"close port"_s; }, [&] { steps << u"exit"_s; },
                                   [&] {
                                       // The confirmation records whether it was asked after the
                                       // transfer had fully ended and the engine was no longer
                                       // active.
                                       steps << (rig.ws->link.transfer == TransferKind::Idle &&
                                                         !rig.engine->isActive()
                                                     ? u"asked when idle"_s
                                                     : u"asked during the transfer"_s);
                                       return leave;
                                   }});
        rig.radio.faults().firmware = "V101";
        rig.prompts.queueAnswer(PromptAnswer::Yes);
        QVERIFY(rig.start(TransferKind::Read));
        // The transfer ended exactly once, before anything about the other release happened.
        QCOMPARE(rig.ended.size(), 1);
        QStringList expected{u"asked when idle"_s};
        if (leave)
            expected << u"close port"_s << u"start"_s << u"exit"_s;
        QCOMPARE(steps, expected);
        QVERIFY(rig.idle());
    }

    void endRequestUnacknowledged_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("success");
        QTest::newRow("after a complete read") << QByteArray("QJ615") << true;
        // QJ000 fails the model check, so END follows identification directly.
        QTest::newRow("after a failed identification") << QByteArray("QJ000") << false;
    }
    // 300 ms after an unanswered "END" the transfer ends as the ACK would have
    // ended it: complete, or refused without a completion message.
    void endRequestUnacknowledged()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, success);
        Rig rig;
        // The radio never acknowledges END, so the reply timeout must end the transfer.
        rig.radio.faults().acknowledgeEnd = false;
        rig.radio.faults().model = model;
        qint64 endedAt = -1;
        // Connected in addition to the rig's own handler; both run when the window closes.
        QObject::connect(rig.engine.get(), &LinkEngine::closeProgressWindow, rig.engine.get(),
                         [&] { endedAt = rig.line.nowMs(); });
        QVERIFY(rig.start(TransferKind::Read));
        QCOMPARE(rig.framesSent().back(), kEnd);
        // The transfer ends 300 ms after END was sent, the same reply timeout as for the other
        // requests.
        QCOMPARE(endedAt - rig.line.sent().back().atMs, 300);
        QCOMPARE(rig.ended.back(), std::make_pair(TransferKind::Read, success));
        QCOMPARE(rig.prompts.texts(),
                 success ? QStringList{kReadCompleted} : QStringList{kModelWrong});
        QVERIFY(rig.idle());
    }

    void ctcssDcsWarning_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("warned");
        QTest::newRow("write, flag clear") << TransferKind::Write << false << true;
        QTest::newRow("write, flag set") << TransferKind::Write << true << false;
        // Only a write with the flag clear warns; a read never does.
        QTest::newRow("read, flag clear") << TransferKind::Read << false << false;
    }
    void ctcssDcsWarning()
    {
        QFETCH(TransferKind, kind);
        QFETCH(bool, flag);
        QFETCH(bool, warned);
        Rig rig(QLocale(QLocale::Chinese, QLocale::China));
        rig.radio.faults().ctcssDcs = flag;
        int dataFramesAtWarning = -1;
        // The count of toned channels that ends the text is the image's (see
        // the memory image tests); here only when and how the warning comes.
        const QString start =
            u"CTCSS/DCS Function is invalid,\r\nSome features will not work.\r\n"_s;
        rig.prompts.setObserver([&](const Prompt &p) {
            if (p.text.startsWith(start))
                dataFramesAtWarning = rig.countStartingWith('W');
        });
        QVERIFY(rig.start(kind));
        const auto &shown = rig.prompts.prompts();
        const auto isWarning = [&](const Prompt &p) {
            return p.text.startsWith(start) && p.buttons == PromptButtons::Ok &&
                   p.icon == PromptIcon::Exclamation;
        };
        // Exactly one warning with an OK button and the exclamation icon, or none.
        QCOMPARE(int(std::count_if(shown.begin(), shown.end(), isWarning)), warned ? 1 : 0);
        if (warned)
            QCOMPARE(dataFramesAtWarning, 0);
        // The warning does not stop the transfer, which still succeeds.
        QCOMPARE(rig.ended.back(), std::make_pair(kind, true));
    }

    // A port that breaks down under the transfer: the prompt of the request in
    // flight at once, with the reason; no automatic repeat on a dead line.
    void portFailureMidTransfer()
    {
        Rig rig;
        // The line breaks down at block 100, whose request is at 100 * 16 = 1600.
        rig.radio.faults().disconnectAtBlock = 100;
        QVERIFY(rig.start(TransferKind::Read));
        // One prompt at once, with no automatic repeat and no retry round beforehand.
        QCOMPARE(rig.prompts.prompts().size(), size_t(1));
        const Prompt &prompt = rig.prompts.prompts().front();
        QCOMPARE(prompt.text, kCheckConnection);
        QCOMPARE(prompt.buttons, PromptButtons::OkCancel);
        // The informative text carries the port's reason for failing.
        QVERIFY(!prompt.informativeText.isEmpty());
        // The request in flight was the last frame sent; nothing followed it on the dead line.
        QCOMPARE(rig.framesSent().back(), LinkFrames::readRequest(1600, 16));
        QCOMPARE(rig.ended.back(), std::make_pair(TransferKind::Read, false));
        QVERIFY(rig.idle());
    }

    void refusedPortStartsNothing()
    {
        Rig rig;
        // Opening the port fails, so BeginTransfer must refuse before anything changes.
        rig.line.setOpenRefused(true);
        QVERIFY(!rig.engine->BeginTransfer(TransferKind::Read));
        QCOMPARE(rig.ws->link.transfer, TransferKind::Idle);
        QVERIFY(rig.line.sent().empty());
        // A refused start emits no transferEnded, as no transfer began.
        QVERIFY(rig.ended.isEmpty());
    }

    void declinedQuestionClosesThePort()
    {
        Rig rig;
        QVERIFY(rig.engine->BeginTransfer(TransferKind::Write));
        // BeginTransfer opens the port; no request is sent until StartLink.
        QVERIFY(rig.line.isOpen());
        // A stray byte before the first request answers nothing.
        rig.engine->onReceived("\x06");
        QCOMPARE(rig.ws->link.transfer, TransferKind::Write);
        // Abandoning closes the port and returns to idle without emitting transferEnded.
        rig.engine->AbandonTransfer();
        QVERIFY(rig.idle());
        rig.engine->onReplyTimeout(); // a late tick while idle only stops the timer
        QVERIFY(rig.line.sent().empty());
        QVERIFY(rig.ended.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstLinkEngine)
#include "tst_linkengine.moc"
