#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/simulator/simulatedline.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The demo radio where there are no pseudo-terminals (Windows): the serial
// link opens a line inside the program instead of a port, and a transfer runs
// over it as over a cable, with the same endings and messages.

namespace {

const QString kCheckConnection = u"Check Connection. Retry or Cancel?"_s;
const QString kCannotOpen = u"Cannot Open Communication Port."_s;
const QString kDevice = u"DEMO1"_s;

QByteArray pattern()
{
    QByteArray bytes(RadioSimulator::kMemorySize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 256) % 251);
    return bytes;
}

// A session whose COM200 is a simulated line of the program's own.
struct LineRig
{
    TestTree tree;
    std::unique_ptr<Session> ws;
    ScriptedPrompts prompts;
    std::unique_ptr<SimulatedLine> line = std::make_unique<SimulatedLine>();
    std::unique_ptr<RadioLink> link;
    QList<bool> ended;

    LineRig()
    {
        tree.installReleaseData();
        ws = tree.startSession();
        // The traffic log has tests of its own; here it would only take time.
        ws->link.dailyLog = DailyLog();
        line->radio().memory() = pattern();
        ws->link.inProcessLines.insert(kDevice, line.get());
        ws->link.demoRadioDevice = kDevice;
        ws->link.ports.portNumber = 200;
        link = std::make_unique<RadioLink>(ws->link, prompts);
        QObject::connect(&link->engine(), &LinkEngine::transferEnded, &link->engine(),
                         [this](TransferKind, bool success) { ended << success; });
    }

    bool run(TransferKind kind)
    {
        LinkEngine &engine = link->engine();
        if (!engine.BeginTransfer(kind))
            return true;
        MemoryImage::PrepareImage(engine.image());
        if (kind == TransferKind::Write)
            engine.image().setBlock(0, pattern().first(LinkImage::kTransferredSize));
        QSignalSpy spy(&engine, &LinkEngine::transferEnded);
        engine.StartLink();
        return !engine.isActive() || spy.wait(120'000);
    }
};

} // namespace

class TstInProcessLine : public QObject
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
    void completeTransfers()
    {
        QFETCH(TransferKind, kind);
        QFETCH(bool, byteByByte);
        LineRig rig;
        rig.line->radio().faults().byteByByte = byteByByte;
        if (kind == TransferKind::Write)
            rig.line->radio().memory().fill('\0');
        QVERIFY(rig.run(kind));
        QCOMPARE(rig.ended, QList<bool>{true});
        QCOMPARE(rig.prompts.texts(),
                 QStringList{kind == TransferKind::Read ? u"Read Data Completed."_s
                                                        : u"Write Data Completed."_s});
        const QByteArray got = kind == TransferKind::Read ? rig.link->engine().image().bytes()
                                                          : rig.line->radio().memory();
        QCOMPARE(got.first(LinkImage::kTransferredSize),
                 pattern().first(LinkImage::kTransferredSize));
        QVERIFY(!rig.link->port().isOpen());
        QCOMPARE(rig.line->bytesFromProgram() > 0 && rig.line->bytesToProgram() > 0, true);
    }

    // The line goes dead mid-transfer (a pulled cable): the block prompt comes
    // at once with the reason, and the transfer ends with the port closed.
    void pulledCable()
    {
        LineRig rig;
        rig.line->radio().faults().disconnectAtBlock = 300;
        rig.prompts.queueAnswer(PromptAnswer::Cancel);
        QVERIFY(rig.run(TransferKind::Read));
        QCOMPARE(rig.ended, QList<bool>{false});
        QCOMPARE(rig.prompts.texts(), QStringList{kCheckConnection});
        QCOMPARE(rig.prompts.prompts().front().informativeText,
                 u"COM200 (DEMO1) stopped working: the device was removed or disconnected."_s);
        QVERIFY(rig.line->isDead());
        QVERIFY(!rig.link->port().isOpen());
    }

    // A line that is gone (its demo radio stopped) is a port that is not there.
    void lineGone()
    {
        LineRig rig;
        rig.line.reset();
        QVERIFY(rig.run(TransferKind::Read));
        QVERIFY(!rig.ended.contains(true));
        QVERIFY(!rig.prompts.prompts().empty());
        QCOMPARE(rig.prompts.prompts().front().text, kCannotOpen);
        QVERIFY(!rig.link->port().isOpen());
    }
};

QTEST_GUILESS_MAIN(TstInProcessLine)
#include "tst_inprocessline.moc"
