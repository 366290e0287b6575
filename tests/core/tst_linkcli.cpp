/*
 * Runs the command-line tool's pack, unpack, read, write, diff and backups commands as separate
 * processes, and checks their status, messages and files against images built inside the test.
 * initTestCase writes an HF data file and a band-0 (CB) data file into a temporary folder, and
 * later tests read them. defaultImage builds the expected image of a start-up default through a
 * Session. dump turns a data file into JSON through the tool so files can be compared. Device
 * tests use PtyRadio pseudo-terminals, and backup tests point XDG_DATA_HOME at a temporary folder
 * that a scope guard clears again.
 */
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/simulator/ptyradio.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/cliprocess.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives an empty array, so the comparison fails instead of the test
// aborting.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed dump stops the whole run with the tool's stderr, because no later comparison would mean
// anything.
QJsonObject dump(const QString &path)
{
    const CliRun run = runCli({u"dump"_s, path});
    if (run.status != 0)
        qFatal("dump failed: %s", qPrintable(run.err));
    return QJsonDocument::fromJson(run.out).object();
}

// The image of the start-up default configuration of `band`, built in process.
QByteArray defaultImage(int band)
{
    // Each call builds a fresh tree and session, so earlier tests cannot change the defaults.
    TestTree tree;
    tree.installReleaseData();
    auto ws = tree.startSession();
    // For band 0 the profile is switched and the New defaults are loaded. Any other value packs
    // the session's start-up configuration unchanged.
    if (band == 0) {
        ws->profile.setBandFromNumber(0);
        ws->defaults().LoadDefaultData(DefaultData::Kind::New);
    }
    // The image is prepared before Pack fills it from the configuration. The full image is
    // returned, not only the part a write sends.
    LinkImage image;
    MemoryImage::PrepareImage(image);
    MemoryImage::Pack(ws->document.data(), image);
    return image.bytes();
}

} // namespace

// pack, unpack, read and write of the command-line companion.
class TstLinkCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(runCli({u"new"_s, u"-o"_s, path(u"hf.dat"_s)}).status, 0);
        // --band 0 makes the CB file, which packIsTheImageAWriteSends pairs with defaultImage(0).
        QCOMPARE(runCli({u"new"_s, u"-o"_s, path(u"cb.dat"_s), u"--band"_s, u"0"_s}).status, 0);
    }

    void packIsTheImageAWriteSends_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("band");
        QTest::newRow("HF") << u"hf.dat"_s << 1;
        QTest::newRow("CB") << u"cb.dat"_s << 0;
    }
    void packIsTheImageAWriteSends()
    {
        QFETCH(QString, file);
        QFETCH(int, band);
        const QString image = path(file + u".bin"_s);
        const CliRun run = runCli({u"pack"_s, path(file), u"-o"_s, image});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // The packed file must match the image built here byte for byte, over its whole length.
        QCOMPARE(readFile(image), defaultImage(band));
    }

    // Unpacking is what a completed read does: channel counts cleared, the
    // carried groups filled. With --base the rest comes from that file.
    void unpackAppliesTheImage()
    {
        const QString image = path(u"cb-image.bin"_s);
        QCOMPARE(runCli({u"pack"_s, path(u"cb.dat"_s), u"-o"_s, image}).status, 0);

        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        // Weather channel 1 is set to 162.55 MHz in the base file. The check at the end shows this
        // value reaches only the unpack given --base.
        ws->document.unrecorded().settings.weather(1).FrequencyMHz = 162.55;
        ws->document.setFile(path(u"base.dat"_s), ws->document.isUntitled());
        ScriptedPrompts prompts;
        // The base file is saved through the program's own data-file path, with scripted prompts
        // in place of questions.
        QVERIFY(ws->dataFiles().SaveDataFile(prompts));

        QCOMPARE(runCli({u"unpack"_s, image, u"-o"_s, path(u"plain.dat"_s)}).status, 0);
        QCOMPARE(runCli({u"unpack"_s, image, u"-o"_s, path(u"based.dat"_s), u"--base"_s,
                         path(u"base.dat"_s)})
                     .status,
                 0);
        const QJsonObject source = dump(path(u"cb.dat"_s));
        for (const QString &name : {u"plain.dat"_s, u"based.dat"_s}) {
            const QJsonObject read = dump(path(name));
            const QJsonObject settings = read[u"RadioSettings"_s].toObject();
            QCOMPARE(settings[u"Band"_s].toInt(), 0);
            // Plain and based unpacks must both list 280 + 40 + 240 = 560 channels.
            QCOMPARE(read[u"Channels"_s].toArray().size(), 7 * 40 + 40 + 6 * 40);
            // CB group 8 is not carried: no channel of it is listed.
            const QJsonArray channels = read[u"Channels"_s].toArray();
            QVERIFY(std::none_of(channels.begin(), channels.end(), [](const QJsonValue &c) {
                return c[u"band"_s].toInt() == 0 && c[u"group"_s].toInt() == 8;
            }));
            // The first channel must equal the source's, so channel records travel through pack
            // and unpack intact.
            QCOMPARE(read[u"Channels"_s].toArray().first(),
                     source[u"Channels"_s].toArray().first());
            const double weather =
                settings[u"WeatherChannels"_s].toArray().first()[u"FrequencyMHz"_s].toDouble();
            // Without --base the weather frequency is 155.0; with it, the base file's 162.55 is
            // kept.
            QCOMPARE(weather, name == u"based.dat"_s ? 162.55 : 155.0);
        }
    }

    void unpackRefusesOtherFiles()
    {
        QFile file(path(u"short.bin"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is one byte shorter than LinkImage::kSize, so its size alone must make it
        // refused.
        file.write(QByteArray(LinkImage::kSize - 1, '\xFF'));
        file.close();
        const CliRun run = runCli({u"unpack"_s, path(u"short.bin"_s), u"-o"_s, path(u"x.dat"_s)});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(u"not a radio image"_s), qPrintable(run.err));
        // A refused unpack leaves no output file.
        QVERIFY(!QFile::exists(path(u"x.dat"_s)));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("pack without -o") << QStringList{u"pack"_s, u"a.dat"_s};
        QTest::newRow("unpack without image") << QStringList{u"unpack"_s, u"-o"_s, u"a.dat"_s};
        QTest::newRow("read without -o") << QStringList{u"read"_s, u"--demo-radio"_s};
        QTest::newRow("read without a port") << QStringList{u"read"_s, u"-o"_s, u"a.dat"_s};
        // --port and --device together are refused, like a missing argument.
        QTest::newRow("read, port and device") << QStringList{
            u"read"_s, u"--port"_s, u"COM3"_s, u"--device"_s, u"/dev/ttyS2"_s, u"-o"_s, u"a.dat"_s};
        QTest::newRow("read, port not a number")
            << QStringList{u"read"_s, u"--port"_s, u"COMX"_s, u"-o"_s, u"a.dat"_s};
        QTest::newRow("write without file") << QStringList{u"write"_s, u"--demo-radio"_s};
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        // In this file, status 2 with a usage line marks an argument error, while status 1 marks a
        // transfer that failed.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(u"usage: qj6150-cli "_s), qPrintable(run.err));
    }

    // The demo radio holds the start-up default configuration.
    void readFromTheDemoRadio()
    {
        const QString data = path(u"demo.dat"_s);
        const QString image = path(u"demo.bin"_s);
        // --image also saves the raw bytes read, next to the data file.
        const CliRun run =
            runCli({u"read"_s, u"--demo-radio"_s, u"-o"_s, data, u"--image"_s, image});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, u"Read Data Completed.\n"_s);
        // The demo radio's memory must equal the band-1 default image.
        QCOMPARE(readFile(image), defaultImage(1));
        QCOMPARE(runCli({u"unpack"_s, image, u"-o"_s, path(u"demo-unpacked.dat"_s)}).status, 0);
        // Equal dumps show that the saved data file is what unpacking its own image gives.
        QCOMPARE(dump(data), dump(path(u"demo-unpacked.dat"_s)));
    }

    void writeToTheDemoRadio()
    {
        const CliRun run = runCli({u"write"_s, u"--demo-radio"_s, path(u"cb.dat"_s)});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, u"Write Data Completed.\n"_s);
    }

    void writeToADevice()
    {
        // PtyRadio gives a pseudo-terminal path that the tool opens like a serial port, with a
        // simulated radio behind it.
        PtyRadio radio;
        QVERIFY(radio.open());
        const CliRun run =
            runCli({u"write"_s, u"--device"_s, radio.devicePath(), path(u"cb.dat"_s)});
        QCOMPARE(run.status, 0);
        // Only the first 9472 bytes are compared, the part a write sends.
        QCOMPARE(radio.radio().memory().first(9472), defaultImage(0).first(9472));
    }

    // Write, then read back and compare: a faithful radio is verified, one that
    // keeps writes badly is reported in the windows' terms, with a backup of
    // what it returned.
    void writeWithVerify_data()
    {
        QTest::addColumn<int>("alteredAddress");
        QTest::addColumn<int>("droppedBlock");
        QTest::addColumn<QString>("difference");
        QTest::newRow("faithful") << -1 << -1 << QString();
        // Byte 3 of CB EU channel 1's record is its CTCSS tone.
        QTest::newRow("a byte altered") << 3 << -1 << u"Channels: CB EU CH 1: CTCSS: "_s;
        // Block 560 holds the CB group masks and work channels.
        QTest::newRow("a block dropped") << -1 << 560 << u"Groups: "_s;
    }
    void writeWithVerify()
    {
        QFETCH(int, alteredAddress);
        QFETCH(int, droppedBlock);
        QFETCH(QString, difference);
        QTemporaryDir home;
        // Backups go under XDG_DATA_HOME/QJ6150/backups. The scope guard clears the variable
        // however the test leaves, including when a check fails early.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        PtyRadio radio;
        QVERIFY(radio.open());
        // -1 in a column leaves that fault off.
        radio.radio().faults().alteredAddress = alteredAddress;
        radio.radio().faults().dropWrittenBlock = droppedBlock;
        const CliRun run = runCli(
            {u"write"_s, u"--device"_s, radio.devicePath(), path(u"cb.dat"_s), u"--verify"_s});
        const QDir backups(home.filePath(u"QJ6150/backups"_s));
        // The read-back of a verify must not print a read's completion message.
        QVERIFY2(!run.err.contains(u"Read Data Completed."_s), qPrintable(run.err));
        if (difference.isEmpty()) {
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, u"Write Data Completed.\nThe radio was verified: it holds what "
                              "was written.\n"_s);
            QCOMPARE(backups.entryList({u"*-verify.*"_s}).size(), 0);
        } else {
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains(u"does not hold what was written"_s), qPrintable(run.err));
            QVERIFY2(run.err.contains(difference), qPrintable(run.err));
            // A mismatch keeps a verify set of three files, matching the three-file read set
            // checked in transfersAreBackedUp.
            QCOMPARE(backups.entryList({u"*-verify.*"_s}).size(), 3);
        }
        // The write set of three files is kept in every row, whether verified or not.
        QCOMPARE(backups.entryList({u"*-write.*"_s}).size(), 3);
    }

    // Every read and write leaves one complete backup set, unless told not to;
    // a backup folder that cannot be written does not stop the transfer.
    void transfersAreBackedUp()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        const QDir backups(home.filePath(u"QJ6150/backups"_s));

        QCOMPARE(runCli({u"read"_s, u"--demo-radio"_s, u"-o"_s, path(u"r.dat"_s)}).status, 0);
        // Sorted by name, the read set's files end in -read.bin, -read.dat and -read.fre, in that
        // order.
        const QStringList read = backups.entryList(QDir::Files, QDir::Name);
        QCOMPARE(read.size(), 3);
        QVERIFY(read.at(0).endsWith(u"-read.bin"_s) && read.at(1).endsWith(u"-read.dat"_s) &&
                read.at(2).endsWith(u"-read.fre"_s));
        QCOMPARE(QFileInfo(backups.filePath(read.at(0))).size(), 9477);
        // The backup holds what was read: the file saved from it is the same.
        QCOMPARE(runCli({u"diff"_s, backups.filePath(read.at(1)), path(u"r.dat"_s)}).status, 0);

        // With --no-backup the write adds nothing, so the count stays at 3.
        QCOMPARE(runCli({u"write"_s, u"--demo-radio"_s, path(u"r.dat"_s), u"--no-backup"_s}).status,
                 0);
        QCOMPARE(backups.entryList(QDir::Files).size(), 3);
        const CliRun listed = runCli({u"backups"_s});
        QCOMPARE(listed.status, 0);
        // The listing is tab-separated: the file name is followed by a tab, and the kind sits
        // between tabs.
        QVERIFY(listed.out.contains("-read.dat\t"));
        QVERIFY(listed.out.contains("\tread\t"));

        // A file where the folder should be: the read still completes.
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(u"r.dat"_s)));
        // The read must still exit 0, report on stderr that the backup was not written, and save
        // its data file.
        const CliRun unwritable = runCli({u"read"_s, u"--demo-radio"_s, u"-o"_s, path(u"u.dat"_s)});
        QCOMPARE(unwritable.status, 0);
        QVERIFY(unwritable.err.contains(u"backup not written"_s));
        QVERIFY(QFile::exists(path(u"u.dat"_s)));
    }

    // A silent radio: the automatic repeat, then the connection prompt is
    // answered Cancel and nothing is saved. The command line asks nothing, so
    // it says what happened instead of the window's question.
    void readFromASilentRadio()
    {
        PtyRadio radio;
        QVERIFY(radio.open());
        // The simulated radio stays silent from the programming request on, so the handshake never
        // succeeds.
        radio.radio().faults().silentFrom = RadioSimulator::Stage::Programming;
        const QString data = path(u"silent.dat"_s);
        const CliRun run = runCli({u"read"_s, u"--device"_s, radio.devicePath(), u"-o"_s, data});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, u"The radio does not answer: check the cable, the port and that the "
                          "radio is on.\n"_s);
        // Two requests are made: the first try and the automatic repeat. The cancelled prompt
        // prevents a third.
        QCOMPARE(radio.radio().counters().programmingRequests, 2);
        QVERIFY(!QFile::exists(data));
    }

    // A radio that goes silent part way through a write (switched off) is
    // told as what it may now hold; the demo options work with --demo-radio
    // and are refused without a demo radio.
    void radioStopsAnsweringPartWay_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // A fault is written as port=kind, with stop taking the block after which the radio goes
        // silent.
        QTest::newRow("demo radio switched off at block 100")
            << QStringList{u"--demo-radio"_s, u"--demo-fault"_s, u"COM200=stop:100"_s} << 1
            << u"The radio stopped answering after block 100 of 592: it may hold a partly "
               u"written configuration; write it again.\n"_s;
        QTest::newRow("demo radio of another model")
            << QStringList{u"--demo-radio"_s, u"--demo-fault"_s, u"COM200=model"_s} << 1
            << u"Model type is wrong.\n"_s;
        // Pacing does not change the message; here the radio stops after block 3.
        QTest::newRow("paced demo radio")
            << QStringList{u"--demo-radio"_s, u"--demo-paced"_s, u"--demo-fault"_s,
                           u"COM200=stop:3"_s}
            << 1
            << u"The radio stopped answering after block 3 of 592: it may hold a partly "
               u"written configuration; write it again.\n"_s;
        // A demo fault with a real port is a usage error. The empty err column skips the stderr
        // comparison.
        QTest::newRow("demo fault without a demo radio")
            << QStringList{u"--port"_s, u"COM5"_s, u"--demo-fault"_s, u"COM200=model"_s} << 2
            << QString();
    }
    void radioStopsAnsweringPartWay()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, err);
        const CliRun run =
            runCli(QStringList{u"write"_s, path(u"cb.dat"_s), u"--no-backup"_s} + options);
        QCOMPARE(run.status, status);
        if (!err.isEmpty())
            QCOMPARE(run.err, err);
        // No "?" on stderr shows that no prompt question was printed.
        QVERIFY2(!run.err.contains(u'?'), qPrintable(run.err)); // nothing is asked
    }

    // Ctrl+C, SIGTERM and SIGHUP stop a read or a write: every radio's line
    // and the summary come out before the exit, a radio stopped part way
    // named as such.
    void stoppedBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("radios");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString stopped = u"stopped: write it again"_s;
        // Each expected status is 128 plus the signal number: 130 for SIGINT (2), 143 for SIGTERM
        // (15) and 129 for SIGHUP (1).
        QTest::newRow("Ctrl+C, a group") << SIGINT << u"write"_s << 2 << 130
                                         << u"0 radios written, 0 failed, 2 stopped part-way: "
                                            u"write them again\n"_s
                                         << stopped;
        QTest::newRow("SIGTERM, one radio")
            << SIGTERM << u"write"_s << 1 << 143 << QString()
            << u"The write was stopped. The radio may now hold a partly written configuration: "
               u"write it again.\n"_s;
        QTest::newRow("SIGHUP, a read") << SIGHUP << u"read"_s << 1 << 129 << QString()
                                        << u"The read was stopped. Nothing has been changed.\n"_s;
    }
    void stoppedBySignal()
    {
        QFETCH(int, signal);
        QFETCH(QString, command);
        QFETCH(int, radios);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        std::vector<std::unique_ptr<PtyRadio>> lines;
        QStringList arguments{command};
        if (command == u"read"_s)
            arguments << u"-o"_s << path(u"signal-read.dat"_s);
        else
            arguments << path(u"cb.dat"_s);
        for (int i = 0; i < radios; ++i) {
            lines.push_back(std::make_unique<PtyRadio>());
            QVERIFY(lines.back()->open());
            // Paced radios keep the transfer running long enough for the signal to arrive part way
            // through it.
            lines.back()->setPaced(true); // a write takes its time
            arguments << u"--device"_s << lines.back()->devicePath();
        }
        arguments << u"--no-backup"_s;
        QProcess cli;
        // The tool is started directly, not through runCli, so the test can send it a signal while
        // it runs.
        cli.setProgram(QDir(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR")).filePath(u"qj6150-cli"_s));
        cli.setArguments(arguments);
        cli.start();
        // Every radio is under way: the blocks are coming.
        const auto underWay = [&] {
            for (const auto &line : lines) {
                const auto &counters = line->radio().counters();
                // Written blocks count for a write and read requests for a read. Each radio needs
                // at least 5 before the signal is sent.
                if (counters.writtenBlocks + counters.readRequests < 5)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(underWay(), 60000);
        QCOMPARE(::kill(pid_t(cli.processId()), signal), 0);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 60000);
        // NormalExit shows the tool handled the signal and chose its own exit code, instead of
        // being killed by it.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), status);
        const QString printed = QString::fromUtf8(cli.readAllStandardOutput());
        const QString told = QString::fromUtf8(cli.readAllStandardError());
        // With several radios, each radio's stopped line and the summary go to stdout. With one
        // radio, the stderr message is compared exactly.
        if (radios > 1) {
            QCOMPARE(printed.count(u"stopped: write it again"_s), radios);
            QVERIFY2(printed.endsWith(out), qPrintable(printed.right(200)));
        } else {
            QCOMPARE(told, err);
        }
        // A stopped read leaves no data file; for a write the file was never created.
        QVERIFY(!QFile::exists(path(u"signal-read.dat"_s)));
    }

    void readFromAnAbsentPort()
    {
        const QString data = path(u"absent.dat"_s);
        const CliRun run = runCli({u"read"_s, u"--port"_s, u"COM199"_s, u"-o"_s, data});
        QCOMPARE(run.status, 1);
        // The port's absence is given on a second stderr line, after the standard message.
        QCOMPARE(run.err, u"Cannot Open Communication Port.\nCOM199 is not present on this "
                          "computer.\n"_s);
        QVERIFY(!QFile::exists(data));
    }
};

QTEST_GUILESS_MAIN(TstLinkCli)
#include "tst_linkcli.moc"
