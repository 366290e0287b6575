/*
 * Runs the command-line tool's write command against several demo radios at once, and checks its
 * exit status, each radio's line and the closing summary. initTestCase creates one data file in a
 * temporary folder, and every later run writes that file. exitStatusAndSummary takes its cases
 * from the rows built in exitStatusAndSummary_data. pacedDemoRadiosAtScale checks a large group of
 * paced radios. oneCableUnderTwoNamesIsRefused builds its own program folder whose settings map a
 * COM number to a symbolic link, so two different arguments can name one device.
 */
#include "support/cliprocess.h"
#include "support/testtree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// qj6150-cli write to several radios at once, over its own unpaced demo radios.
class TstGroupCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The file lives in m_dir, so it exists only while this test object does, and initTestCase
    // must run before any test that writes it.
    QString data() const { return m_dir.filePath(u"a.dat"_s); }

private Q_SLOTS:
    // Every later write needs this file, so a failure here fails the whole test case.
    void initTestCase() { QCOMPARE(runCli({u"new"_s, u"-o"_s, data()}).status, 0); }

    void exitStatusAndSummary_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all written") << QStringList{u"--demo-radios"_s, u"2"_s, u"--verify"_s} << 0
                                     << QStringList{u"COM200  QJ615 Z100  written, verified"_s,
                                                    u"COM201  QJ615 Z100  written, verified"_s,
                                                    u"2 radios written, 0 failed"_s};
        // Of three radios, only COM201 gets the drop fault, so with --verify its read-back differs
        // and it alone fails, giving status 1.
        QTest::newRow("one fails")
            << QStringList{u"--demo-radios"_s, u"3"_s, u"--verify"_s, u"--demo-fault"_s,
                           u"COM201=drop"_s}
            << 1
            << QStringList{u"COM200  QJ615 Z100  written, verified"_s,
                           u"COM201  QJ615 Z100  verify mismatch: write it again"_s,
                           u"COM202  QJ615 Z100  written, verified"_s,
                           u"2 radios written, 1 failed"_s};
        // Only the two named ports are written, and the sorted output lists COM200 before COM202
        // whatever the --port order. COM201 is not named, so it has no line. COM200 answers as
        // model QJ999.
        QTest::newRow("named ports of the group")
            << QStringList{u"--demo-radios"_s, u"3"_s,      u"--port"_s,       u"COM202"_s,
                           u"--port"_s,        u"COM200"_s, u"--demo-fault"_s, u"COM200=model"_s}
            << 1
            << QStringList{u"COM200  QJ999 Z100  wrong model"_s, u"COM202  QJ615 Z100  written"_s,
                           u"1 radio written, 1 failed"_s};
        // Without --verify, a radio that succeeds ends its line at "written", not "written,
        // verified".
        QTest::newRow("a radio switched off part way")
            << QStringList{u"--demo-radios"_s, u"2"_s, u"--demo-fault"_s, u"COM201=stop:100"_s} << 1
            << QStringList{u"COM200  QJ615 Z100  written"_s,
                           u"COM201  QJ615 Z100  stopped answering: write it again"_s,
                           u"1 radio written, 1 failed"_s};
        // The row expects "COM5" and "5" to count as one port named twice, which is refused with
        // status 2.
        QTest::newRow("a port twice")
            << QStringList{u"--port"_s, u"COM5"_s, u"--port"_s, u"5"_s} << 2 << QStringList{};
        // The fault kind after "=" must be one the tool knows; an unknown one is refused before
        // anything is written.
        QTest::newRow("no such fault")
            << QStringList{u"--demo-radios"_s, u"1"_s, u"--demo-fault"_s, u"COM200=fire"_s} << 2
            << QStringList{};
        // A count of 0 demo radios is refused with status 2.
        QTest::newRow("too many demo radios")
            << QStringList{u"--demo-radios"_s, u"0"_s} << 2 << QStringList{};
    }
    void exitStatusAndSummary()
    {
        // For this row only, an extra run with the same options checks the full reason on stderr,
        // prefixed with the port name. The table itself compares only stdout.
        if (QByteArray(QTest::currentDataTag()) == "a radio switched off part way") {
            const CliRun run = runCli({u"write"_s, data(), u"--no-backup"_s, u"--demo-radios"_s,
                                       u"2"_s, u"--demo-fault"_s, u"COM201=stop:100"_s});
            QVERIFY2(
                run.err.contains(u"COM201: The radio stopped answering after block 100 of 592: "
                                 u"it may hold a partly written configuration; write it "
                                 u"again."_s),
                qPrintable(run.err));
        }
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        // Every row writes the same data file with --no-backup, so the runs leave no backup sets
        // behind.
        const CliRun run = runCli(QStringList{u"write"_s, data(), u"--no-backup"_s} + options);
        QCOMPARE(run.status, status);
        // SkipEmptyParts drops the empty piece after the final newline.
        QStringList out = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        // The time ends each radio's line; the lines come as the radios end.
        for (QString &line : out)
            line = line.section(u"  "_s, 0, 2);
        // Sorting all lines but the last puts the radio lines in port order and leaves the summary
        // at the end. On empty output the range is begin() to end(), which avoids end() - 1
        // landing before begin().
        std::sort(out.begin(), out.end() - (out.isEmpty() ? 0 : 1));
        QCOMPARE(out, lines);
    }

    // Two dozen radios at the speed of a real cable, all on this program's
    // own event loop, are written like one: none waits for another's line.
    void pacedDemoRadiosAtScale()
    {
        // --demo-paced makes the demo radios answer at a cable's speed instead of at once.
        const CliRun run = runCli(
            {u"write"_s, data(), u"--no-backup"_s, u"--demo-radios"_s, u"24"_s, u"--demo-paced"_s});
        // On failure, the tool's stdout is shown as the message.
        QVERIFY2(run.status == 0, run.out.constData());
        const QString out = QString::fromUtf8(run.out);
        // With spaces on both sides, "  written  " matches only radio lines whose outcome is plain
        // "written" followed by the time, never the summary's "radios written,".
        QCOMPARE(out.count(u"  written  "_s), 24);
        QVERIFY(out.endsWith(u"24 radios written, 0 failed\n"_s));
    }

    // One cable under two names (a /dev/serial/by-id/ link and its port, a COM
    // number of the settings and its device) is refused before anything is
    // opened: it would be written twice at once.
    void oneCableUnderTwoNamesIsRefused()
    {
        // The tree gives a program folder with release data; installCli puts the tool there, so
        // runCliIn makes it read this folder's language/mysetup.ini.
        TestTree tree;
        tree.installReleaseData();
        QVERIFY(installCli(tree.programFolder()));
        const QString cable = tree.path(u"usb-FTDI_cable-if00-port0"_s);
        // The link stands for a by-id name; it resolves to /dev/null, the device also named
        // directly.
        QVERIFY(QFile::link(u"/dev/null"_s, cable));
        // COM5 is mapped to the link, so --port COM5 also leads to /dev/null.
        tree.writeFile(u"language/mysetup.ini"_s,
                       "[ports]\nCOM5=" + QFile::encodeName(cable) + '\n');
        // Each list names one device two ways: a link and its target, a COM number and the device
        // behind it, and a path through "..".
        const QList<QStringList> twice{
            {u"--device"_s, u"/dev/null"_s, u"--device"_s, cable},
            {u"--port"_s, u"COM5"_s, u"--device"_s, u"/dev/null"_s},
            {u"--port"_s, u"COM5"_s, u"--device"_s, u"/dev/../dev/null"_s},
        };
        for (const QStringList &names : twice) {
            const CliRun run = runCliIn(tree.programFolder(),
                                        QStringList{u"write"_s, data(), u"--no-backup"_s} + names);
            QCOMPARE(run.status, 2);
            // The message names arguments 1 and 3 of each list, in the order they were given.
            QVERIFY2(run.err.startsWith(names.at(1) + u" and "_s + names.at(3) +
                                        u" are the same port ("_s),
                     qPrintable(run.err));
            // Empty stdout shows the refusal comes before any radio's line is printed.
            QVERIFY(run.out.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TstGroupCli)
#include "tst_groupcli.moc"
