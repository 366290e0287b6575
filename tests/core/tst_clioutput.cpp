#include "support/cliprocess.h"
#include "support/testtree.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Where the command-line companion's output goes, and what happens when it
// cannot go there.
class TstCliOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A pair for the commands to read.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_inputs = QDir(m_dir.path());
        QCOMPARE(runCli({u"new"_s, u"-o"_s, m_inputs.filePath(u"p.dat"_s)}).status, 0);
    }

    // Output that cannot be written, to a full disk or to a reader that went
    // away, fails every command that prints (exit 2) and says why.
    void outputThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QStringList>("arguments"); // IN: the pair of the tests, OTHER another
        QTest::newRow("help") << QStringList{u"--help"_s};
        QTest::newRow("dump") << QStringList{u"dump"_s, u"IN"_s};
        QTest::newRow("pack") << QStringList{u"pack"_s, u"IN"_s, u"-o"_s, u"-"_s};
        QTest::newRow("report") << QStringList{u"report"_s, u"IN"_s};
        QTest::newRow("export") << QStringList{u"export"_s, u"IN"_s, u"-o"_s, u"-"_s};
        QTest::newRow("diff") << QStringList{u"diff"_s, u"IN"_s, u"OTHER"_s, u"--all"_s};
        QTest::newRow("group write")
            << QStringList{u"write"_s, u"IN"_s, u"--demo-radios"_s, u"1"_s, u"--no-backup"_s};
    }
    void outputThatCannotBeWrittenFails()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString other = dir.filePath(u"cb.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, other, u"--band"_s, u"0"_s}).status, 0);
        arguments.replaceInStrings(u"OTHER"_s, other);
        arguments.replaceInStrings(u"IN"_s, m_inputs.filePath(u"p.dat"_s));

        const CliRun full = runCliWith(
            arguments, [](QProcess &process) { process.setStandardOutputFile(u"/dev/full"_s); });
        QCOMPARE(full.status, 2);
        QVERIFY2(
            full.err.endsWith(u"standard output could not be written: No space left on device\n"_s),
            qPrintable(full.err));

        int pipe[2];
        QVERIFY(::pipe(pipe) == 0);
        ::close(pipe[0]); // nobody reads
        const CliRun closed = runCliWith(arguments, [&](QProcess &process) {
            process.setChildProcessModifier([out = pipe[1]] { ::dup2(out, STDOUT_FILENO); });
        });
        ::close(pipe[1]);
        QCOMPARE(closed.status, 2);
        QVERIFY2(closed.err.endsWith(u"standard output could not be written: Broken pipe\n"_s),
                 qPrintable(closed.err));
    }

    // Backups that cannot be listed fail (exit 1): that is no empty list.
    void backupsThatCannotBeListedFail()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(u"file"_s);
        writeFile(blocker, "x");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, blocker + u"/data"_s);
        const CliRun run =
            runCliIn(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR"), {u"backups"_s}, environment);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, u"cannot read the backups folder "_s + blocker +
                              u"/data/QJ6150/backups: Not a directory\n"_s);
        QVERIFY(run.out.isEmpty());
    }

    // What the program logs goes to the day's log, not among the messages,
    // unless --verbose asks for it; a setting that decides what is kept is
    // told once.
    void logLinesGoToTheLog()
    {
        TestTree tree;
        tree.installReleaseData();
        QVERIFY(installCli(tree.programFolder()));
        tree.writeFile(u"language/mysetup.ini"_s, "[language]\ncomPort=abc\nBackupCount=fifty\n");
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, home.path());
        const QString dat = tree.path(u"r.dat"_s);
        const CliRun read = runCliIn(tree.programFolder(),
                                     {u"read"_s, u"--demo-radio"_s, u"-o"_s, dat}, environment);
        QVERIFY2(read.status == 0, qPrintable(read.err));
        QCOMPARE(
            read.err.count(u"note: The setting BackupCount=fifty is not a number: every backup "
                           "is kept."_s),
            1);
        QVERIFY2(!read.err.contains(u"qj6150."_s), qPrintable(read.err));
        QCOMPARE(QDir(home.filePath(u"QJ6150/backups"_s)).entryList({u"*-read.dat"_s}).size(), 1);
        const QStringList logs = QDir(tree.programFolder()).entryList({u"log*.txt"_s});
        QCOMPARE(logs.size(), 1);
        const QString logged =
            QString::fromUtf8(readAll(QDir(tree.programFolder()).filePath(logs.front())));
        QVERIFY2(logged.contains(u"qj6150.data warning: ignoring setting"_s), qPrintable(logged));
        QVERIFY(logged.contains(u"BackupCount=fifty"_s));

        // The read kept the port it used.
        tree.writeFile(u"language/mysetup.ini"_s, "[language]\ncomPort=abc\n");
        const CliRun verbose =
            runCliIn(tree.programFolder(), {u"dump"_s, dat, u"--verbose"_s}, environment);
        QCOMPARE(verbose.status, 0);
        QVERIFY2(verbose.err.contains(u"qj6150.data: ignoring setting"_s), qPrintable(verbose.err));
    }

    // A log that cannot be written, whose trouble is itself logged, stops
    // nothing: the command ends and --verbose shows why lines were lost.
    void aLogThatCannotBeWrittenStopsNothing()
    {
        TestTree tree;
        tree.installReleaseData();
        QVERIFY(installCli(tree.programFolder()));
        const QDate today = QDate::currentDate();
        for (const QDate &day : {today, today.addDays(1)}) {
            QVERIFY(QDir(tree.programFolder())
                        .mkdir(u"log"_s + day.toString(u"yyyyMMdd"_s) + u".txt"_s));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_LOGGING_RULES"_s, u"qj6150.*.debug=true"_s);
        const CliRun run =
            runCliIn(tree.programFolder(),
                     {u"new"_s, u"-o"_s, tree.path(u"n.dat"_s), u"--verbose"_s}, environment);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(u"log line skipped"_s), qPrintable(run.err));
    }

private:
    QTemporaryDir m_dir;
    QDir m_inputs;
};

QTEST_GUILESS_MAIN(TstCliOutput)
#include "tst_clioutput.moc"
