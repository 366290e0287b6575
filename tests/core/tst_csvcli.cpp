/*
 * Runs the command-line tool through runCli and checks its export, import and diff commands and
 * its argument errors by exit status and by the text each run prints to standard output and
 * standard error. initTestCase makes one data file in a temporary folder, and every test reads
 * that file and writes its own CSV and output files beside it under separate names. In these tests
 * status 0 is success, 1 is a refused import or a diff that finds a difference, and 2 is an error
 * in the options given.
 */
#include "support/cliprocess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Returns an empty array when the file cannot be opened, so a later startsWith check fails instead
// of reading a closed file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// qj6150-cli export and import.
class TstCsvCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dat = m_dir.filePath(u"radio.dat"_s);
        // Made once for the whole run with band 0. No test writes to radio.dat, so the tests do
        // not depend on each other's order.
        QCOMPARE(runCli({u"new"_s, u"-o"_s, m_dat, u"--band"_s, u"0"_s}).status, 0);
    }

    // What export writes, import reads back into the same file unchanged.
    void exportThenImportKeepsTheFile()
    {
        const QString csv = m_dir.filePath(u"all.csv"_s);
        const CliRun exported = runCli({u"export"_s, m_dat, u"-o"_s, csv});
        QCOMPARE(exported.status, 0);
        QVERIFY(readAll(csv).startsWith("Band,Group,Channel,Frequency,"));

        const QString out = m_dir.filePath(u"back.dat"_s);
        const CliRun imported = runCli({u"import"_s, m_dat, csv, u"-o"_s, out});
        QVERIFY2(imported.status == 0, qPrintable(imported.err));
        QVERIFY(imported.out.contains("CB EU: 0 added, 0 changed, 40 left as they were, 0 "
                                      "removed\n"));
        // Status 0 from diff means the two data files hold the same contents.
        QCOMPARE(runCli({u"diff"_s, m_dat, out}).status, 0);
    }

    void oneGroupInTheGenericLayout()
    {
        // "-o -" sends the CSV to standard output. The lower-case "uk" is accepted, and the later
        // summary names the group "UK".
        const CliRun exported = runCli({u"export"_s, m_dat, u"-o"_s, u"-"_s, u"--format"_s,
                                        u"chirp"_s, u"--group"_s, u"uk"_s});
        QCOMPARE(exported.status, 0);
        QVERIFY(exported.out.startsWith("Location,Name,Frequency,"));

        // Channel 1 gets another frequency, channel 40 goes.
        QByteArray moved = exported.out;
        // Both anchors are checked first so the replace and the truncate below act on real lines.
        // Lines end in CRLF.
        QVERIFY(moved.contains("\r\n1,,27.601250,") && moved.contains("\r\n40,,"));
        moved.replace("\r\n1,,27.601250,", "\r\n1,,27.991250,");
        // Cutting at the index of "\r\n40,," plus 2 keeps the CRLF that ends channel 39's line and
        // drops channel 40 and everything after it.
        moved.truncate(moved.indexOf("\r\n40,,") + 2);
        const QString csv = m_dir.filePath(u"uk.csv"_s);
        QVERIFY(writeAll(csv, moved));
        const QString out = m_dir.filePath(u"uk.dat"_s);
        const CliRun imported = runCli({u"import"_s, m_dat, csv, u"-o"_s, out, u"--format"_s,
                                        u"chirp"_s, u"--band"_s, u"CB"_s, u"--group"_s, u"UK"_s});
        QVERIFY2(imported.status == 0, qPrintable(imported.err));
        // Forty channels in all: 1 changed plus 38 untouched plus 1 removed.
        QCOMPARE(imported.out, "CB UK: 0 added, 1 changed, 38 left as they were, 1 removed\n");
        // Status 1: the output now differs from the source file.
        QCOMPARE(runCli({u"diff"_s, m_dat, out}).status, 1);
        // --merge keeps channel 40, which the file does not name. The heading
        // tells the layout without --format.
        const QString merged = m_dir.filePath(u"merged.dat"_s);
        const CliRun merging =
            runCli({u"import"_s, m_dat, csv, u"-o"_s, merged, u"--group"_s, u"UK"_s, u"--merge"_s});
        QVERIFY2(merging.status == 0, qPrintable(merging.err));
        QCOMPARE(merging.out, "CB UK: 0 added, 1 changed, 39 left as they were, 0 removed\n");
        const CliRun back = runCli({u"export"_s, merged, u"-o"_s, u"-"_s, u"--format"_s, u"chirp"_s,
                                    u"--group"_s, u"UK"_s});
        QVERIFY(back.out.contains("\r\n40,,") && back.out.contains("\r\n1,,27.991250,"));
    }

    // A file with errors lists every one and writes nothing.
    void refusedImportWritesNothing()
    {
        const QString csv = m_dir.filePath(u"bad.csv"_s);
        QVERIFY(writeAll(csv, "Band,Group,Channel,Frequency,Colour\n"
                              "CB,EU,1,26.600,red\n"
                              "CB,EU,99,26.965,blue\n"));
        const QString out = m_dir.filePath(u"bad.dat"_s);
        const CliRun run = runCli({u"import"_s, m_dat, csv, u"-o"_s, out});
        // The unknown column is only a warning. The two range errors make the status 1, and both
        // are reported, not just the first.
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(u"unknown column \"Colour\" ignored"_s));
        QVERIFY(run.err.contains(csv + u": line 2, column 4 (Frequency): 26.600 MHz is outside"_s));
        QVERIFY(run.err.contains(csv + u": line 3, column 3 (Channel): channel 99 is outside"_s));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(out));
        // The companion file named after the output is not created either.
        QVERIFY(!QFile::exists(m_dir.filePath(u"bad.fre"_s)));
    }

    // Without --format a file is taken by its heading, and the group options
    // must fit the layout found.
    void theHeadingTellsTheLayout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("problem");
        // The "#" line before the heading is skipped, and a Location heading selects the chirp
        // layout.
        QTest::newRow("generic layout without a group")
            << QByteArray("# from a club's list\nLocation,Frequency\n1,26.965\n") << QStringList()
            << u"the file is in the chirp layout (its first heading is Location), which holds "
               u"one group: give --group"_s;
        QTest::newRow("our layout with a group")
            << QByteArray("Band,Group,Channel,Frequency\nCB,EU,1,26.965\n")
            << QStringList{u"--group"_s, u"EU"_s} << u"--band and --group are for chirp files"_s;
    }
    void theHeadingTellsTheLayout()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, options);
        QFETCH(QString, problem);
        const QString csv = m_dir.filePath(u"told.csv"_s);
        QVERIFY(writeAll(csv, file));
        const QString out = m_dir.filePath(u"told.dat"_s);
        const CliRun run = runCli(QStringList{u"import"_s, m_dat, csv, u"-o"_s, out} + options);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(problem), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QString dat = u"radio.dat"_s;
        QTest::newRow("export without output") << QStringList{u"export"_s, dat};
        QTest::newRow("generic layout without a group")
            << QStringList{u"export"_s, dat, u"-o"_s, u"-"_s, u"--format"_s, u"chirp"_s};
        QTest::newRow("unknown format")
            << QStringList{u"export"_s, dat, u"-o"_s, u"-"_s, u"--format"_s, u"xls"_s};
        QTest::newRow("group of the other band") << QStringList{
            u"export"_s, dat, u"-o"_s, u"-"_s, u"--band"_s, u"HF"_s, u"--group"_s, u"EU"_s};
        QTest::newRow("merge is for import")
            << QStringList{u"export"_s, dat, u"-o"_s, u"-"_s, u"--merge"_s};
        QTest::newRow("import output not a data file")
            << QStringList{u"import"_s, dat, u"in.csv"_s, u"-o"_s, u"out.csv"_s};
        QTest::newRow("group given for our own layout")
            << QStringList{u"import"_s,   dat,     u"in.csv"_s,  u"-o"_s, u"out.dat"_s,
                           u"--format"_s, u"qj"_s, u"--group"_s, u"EU"_s};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 2);
        // Every usage message names the command, which is each row's first argument.
        QVERIFY(run.err.contains(u"usage: qj6150-cli "_s + arguments.front()));
    }

    // A group of the other band is named as such.
    void groupOfTheOtherBand()
    {
        const CliRun run = runCli(
            {u"export"_s, m_dat, u"-o"_s, u"-"_s, u"--band"_s, u"HF"_s, u"--group"_s, u"eu"_s});
        QCOMPARE(run.status, 2);
        // The lower-case "eu" is reported as "EU", and the message lists the groups that the
        // chosen band does have.
        QVERIFY2(run.err.contains(u"group EU is a CB group; the HF groups are A, B, C, D, E, F"_s),
                 qPrintable(run.err));
    }

private:
    // Lives as long as the test object, so the fixture file stays in place for every test.
    QTemporaryDir m_dir;
    QString m_dat;
};

QTEST_GUILESS_MAIN(TstCsvCli)
#include "tst_csvcli.moc"
