#include "core/i18n/safetymessages.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkstate.h"
#include "core/radio/ports/linksession.h"
#include "core/radio/simulator/inprocesslink.h"
#include "core/radio/simulator/radiosimulator.h"
#include "core/session/session.h"
#include "core/transfer/groupwrite.h"
#include "support/testtree.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using Result = RadioWriteResult;

namespace {

constexpr int kWrittenBytes = LinkState::kEndAddress + LinkState::kBlockLength - 4; // 0..9471

// Simulated radios on COM1, COM2, ... in process, on a virtual clock: the
// group write's links are pumped in turns, one event each, until it ends.
struct Rig
{
    TestTree tree;
    std::unique_ptr<Session> ws;
    QTemporaryDir backups;
    std::map<int, std::unique_ptr<RadioSimulator>> radios;
    std::map<int, InProcessLink *> lines;
    std::unique_ptr<GroupWrite> group;

    explicit Rig(int count, bool verify, bool repeat = false,
                 int keepBackups = BackupStore::kDefaultKeep)
    {
        tree.installReleaseData();
        ws = tree.startSession();
        for (int port = 1; port <= count; ++port)
            radios[port] = std::make_unique<RadioSimulator>();
        GroupWriteSetup setup;
        setup.configuration = ws->document.data();
        setup.modelName = ws->profile.modelName;
        setup.verify = verify;
        setup.repeat = repeat;
        setup.backups = BackupStore(backups.path(), keepBackups);
        setup.presenceIntervalMs = 0;
        setup.makeTransport = [this](const RadioWriteTarget &target, LinkSession &,
                                     PromptService &) {
            auto line = std::make_unique<InProcessLink>(*radios.at(target.portNumber));
            lines[target.portNumber] = line.get();
            return line;
        };
        group = std::make_unique<GroupWrite>(ws->link, std::move(setup));
    }

    RadioSimulator &radio(int port) { return *radios.at(port); }

    void start()
    {
        std::vector<RadioWriteTarget> targets;
        for (const auto &entry : radios)
            targets.push_back({entry.first, {}});
        group->start(targets);
    }

    // Runs the links until `done` holds (by default: the group has ended).
    bool pump(const std::function<bool()> &done = {})
    {
        for (int round = 0; round < 2'000'000; ++round) {
            if (done ? done() : !group->isRunning())
                return true;
            QCoreApplication::processEvents();
            for (const auto &entry : lines)
                entry.second->run(1);
        }
        return false;
    }

    QByteArray sentImage() const
    {
        LinkImage image;
        MemoryImage::PrepareImage(image);
        MemoryImage::Pack(group->setup().configuration, image);
        return image.bytes().left(kWrittenBytes);
    }
    bool holdsConfiguration(int port)
    {
        return radio(port).memory().left(kWrittenBytes) == sentImage();
    }
    const RadioWriteRow &row(int port) { return group->row(port - 1); }
};

} // namespace

class TstGroupWrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every way a radio fails, side by side with radios that succeed: each row
    // tells its own outcome, and the good radios are written whole.
    void failuresStayOnTheirRows()
    {
        Rig rig(7, true);
        rig.radio(1).faults().silentFrom = RadioSimulator::Stage::Programming;
        rig.radio(2).faults().model = QByteArrayLiteral("QJ999\0\0");
        rig.radio(3).faults().dropWrittenBlock = 560; // group masks, work channels
        rig.radio(4).faults().firmware = "V101";
        rig.radio(5).faults().disconnectAtBlock = 100;
        QSignalSpy finished(rig.group.get(), &GroupWrite::finished);
        rig.start();
        QVERIFY(rig.pump());
        QCOMPARE(finished.size(), 1);

        const std::map<int, Result> expected{
            {1, Result::NoAnswer},       {2, Result::WrongModel},
            {3, Result::VerifyMismatch}, {4, Result::IncompatibleFirmware},
            {5, Result::CableLost},      {6, Result::Verified},
            {7, Result::Verified}};
        for (const auto &[port, result] : expected) {
            QCOMPARE(rig.row(port).port, u"COM%1"_s.arg(port));
            QCOMPARE(int(rig.row(port).result), int(result));
        }
        QVERIFY(rig.row(1).model.isEmpty());
        QCOMPARE(rig.row(2).model, u"QJ999"_s);
        QCOMPARE(rig.row(4).firmware, u"V101"_s);
        QCOMPARE(rig.row(6).model, u"QJ615"_s);
        QCOMPARE(rig.row(6).firmware, u"Z100"_s);
        QVERIFY(!rig.row(3).detail.isEmpty()); // the differences found
        QVERIFY(!rig.row(5).detail.isEmpty()); // what the line said
        QVERIFY(rig.holdsConfiguration(6));
        QVERIFY(rig.holdsConfiguration(7));
        QVERIFY(!rig.holdsConfiguration(3));
        // Nothing was written to the radios refused at the handshake.
        QCOMPARE(rig.radio(2).counters().writtenBlocks, 0);
        QCOMPARE(rig.radio(4).counters().writtenBlocks, 0);
        QCOMPARE(rig.group->failedCount(), 5);
        QVERIFY(!rig.group->allSucceeded());

        // A backup set per radio written, named by its port; the mismatch keeps
        // what the radio returned.
        QStringList sets;
        for (const BackupStore::Entry &entry : BackupStore(rig.backups.path()).list())
            sets << BackupStore::kindName(entry.kind) + u' ' + entry.port;
        sets.sort();
        QCOMPARE(sets, (QStringList{u"verify COM3"_s, u"write COM3"_s, u"write COM6"_s,
                                    u"write COM7"_s}));
    }

    // The sets beyond the number kept go as the radios' backups are written,
    // as they do after a single transfer.
    void groupBackupsKeepTheirNumber()
    {
        Rig rig(4, false, false, 2);
        rig.start();
        QVERIFY(rig.pump());
        QCOMPARE(rig.group->writtenCount(), 4);
        QCOMPARE(int(BackupStore(rig.backups.path()).list().size()), 2);
    }

    // A radio switched off part way through the write says what it may hold
    // now; one that goes silent or loses its cable while it is read back is
    // written but not verified: failed, its write backup kept.
    void partWayAndReadBackFailures()
    {
        Rig rig(4, true);
        rig.radio(1).faults().silentFrom = RadioSimulator::Stage::Blocks;
        rig.radio(1).faults().silentFromBlock = 100;
        rig.start();
        bool readBackSpoilt = false;
        QVERIFY(rig.pump([&] {
            if (!readBackSpoilt && rig.row(2).phase == RadioWritePhase::Verifying &&
                rig.row(3).phase == RadioWritePhase::Verifying) {
                readBackSpoilt = true;
                rig.radio(2).faults().silentFrom = RadioSimulator::Stage::Programming;
                rig.radio(3).faults().disconnectAtBlock = 50;
            }
            return !rig.group->isRunning();
        }));
        QVERIFY(readBackSpoilt);
        QCOMPARE(int(rig.row(1).result), int(Result::PartlyWritten));
        QCOMPARE(rig.row(1).detail,
                 u"The radio stopped answering after block 100 of 592: it may hold a partly "
                 u"written configuration; write it again."_s);
        QCOMPARE(int(rig.row(2).result), int(Result::NotVerified));
        QCOMPARE(int(rig.row(3).result), int(Result::NotVerified));
        QVERIFY2(rig.row(3).detail.contains(u"could not be read back"_s),
                 qPrintable(rig.row(3).detail));
        QCOMPARE(int(rig.row(4).result), int(Result::Verified));
        QCOMPARE(rig.group->failedCount(), 3);
        QCOMPARE(rig.group->writtenCount(), 1);
        QStringList sets;
        for (const BackupStore::Entry &entry : BackupStore(rig.backups.path()).list())
            sets << BackupStore::kindName(entry.kind) + u' ' + entry.port;
        sets.sort();
        QCOMPARE(sets, (QStringList{u"write COM2"_s, u"write COM3"_s, u"write COM4"_s}));
    }

    void stopEndsEveryLink()
    {
        Rig rig(3, false);
        QSignalSpy finished(rig.group.get(), &GroupWrite::finished);
        rig.start();
        QVERIFY(rig.pump([&] { return rig.row(2).percent >= 30; }));
        rig.group->stop();
        QVERIFY(rig.pump());
        QCOMPARE(finished.size(), 1);
        const QString writeAgain =
            SafetyMessages::text(SafetyMessage::WriteStopped, Language::English);
        for (int port = 1; port <= 3; ++port) {
            QCOMPARE(int(rig.row(port).result), int(Result::Stopped));
            QCOMPARE(rig.row(port).detail, writeAgain);
            QVERIFY(!rig.lines.at(port)->isOpen());
        }
        QCOMPARE(rig.group->failedCount(), 0);
        QCOMPARE(rig.group->stoppedCount(), 3);
        QVERIFY(!rig.group->allSucceeded());
    }

    // Retry Failed writes what the program holds now: an edit made after the
    // first write reaches the radio written again, not the first copy.
    void retryWritesOnlyTheFailed()
    {
        Rig rig(2, true);
        rig.radio(1).faults().silentFrom = RadioSimulator::Stage::Programming;
        rig.start();
        QVERIFY(rig.pump());
        QCOMPARE(int(rig.row(1).result), int(Result::NoAnswer));
        QCOMPARE(int(rig.row(2).result), int(Result::Verified));
        const int writtenToGood = rig.radio(2).counters().writtenBlocks;

        rig.radio(1).faults().silentFrom.reset(); // switched on
        rig.radio(1).reset();
        const QByteArray first = rig.sentImage();
        Configuration edited = rig.ws->document.data();
        edited.settings.OptionFeatures[OptionWord::Tot] = 7;
        rig.group->retryFailed(edited);
        QVERIFY(rig.pump());
        QCOMPARE(int(rig.row(1).result), int(Result::Verified));
        QVERIFY(rig.holdsConfiguration(1));
        QVERIFY(rig.sentImage() != first);
        QCOMPARE(rig.radio(2).counters().writtenBlocks, writtenToGood);
        QVERIFY(rig.group->allSucceeded());
    }

    // One port, three radios swapped in turn: each is written and verified
    // once the port has gone silent and a radio answers again.
    void repeatWritesEachRadioThatComes()
    {
        Rig rig(1, true, true);
        rig.radio(1).faults().radiosToSwapIn = 2;
        rig.start();
        QVERIFY(rig.pump([&] {
            return rig.radio(1).counters().radiosSwappedIn == 2 && rig.row(1).written == 3 &&
                   rig.row(1).phase == RadioWritePhase::NextRadio;
        }));
        QVERIFY(rig.group->isRunning());
        QVERIFY(rig.holdsConfiguration(1));
        // The last radio taken away, the port waits on.
        QVERIFY(rig.pump([&] { return rig.radio(1).counters().unanswered > 3; }));
        QCOMPARE(rig.row(1).written, 3);
        rig.group->stop();
        QVERIFY(rig.pump());
        QCOMPARE(rig.row(1).failed, 0);
        QCOMPARE(rig.group->writtenCount(), 3);
        QVERIFY(rig.group->allSucceeded());
    }
};

QTEST_GUILESS_MAIN(TstGroupWrite)
#include "tst_groupwrite.moc"
