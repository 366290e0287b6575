/*
 * Tests the command-line program by running it as a separate process and checking what it leaves
 * behind. Each test builds its inputs in a temporary folder, often with the program itself (new,
 * pack, dump, load). It then runs a command through runCli or runCliIn and checks the exit status,
 * the standard output and error text, and that folders the command must not touch are unchanged
 * byte for byte. initTestCase makes one shared pair, image and channel list in m_dir; later tests
 * copy these and never change them. Tests that pass relative names set the process's current
 * folder to a scratch folder only around the run.
 */
#include "core/data/configurationjson.h"
#include "core/data/defaultdata.h"
#include "core/session/session.h"
#include "support/cliprocess.h"
#include "support/testtree.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, the same as an empty file, so callers cannot tell
// the two apart from the result.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How an output names a file the command reads.
enum class Spelling { SamePath, OtherPath, SymbolicLink, HardLink };

// The files of a folder with their contents; links show as what they reach.
QMap<QString, QByteArray> contents(const QString &folder)
{
    // A map keyed by name, so two snapshots compare names and bytes together, and QMap's sorted
    // order makes the comparison independent of listing order.
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    // Dirs, System and Hidden are listed along with plain files, so a new folder, special file,
    // link or dot file that a command leaves behind changes the map even when its content reads as
    // empty.
    for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Dirs |
                                             QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(name, readAll(dir.filePath(name)));
    return files;
}

// qFatal stops the whole test run rather than failing one case, so a setup write that fails or
// comes up short cannot go unnoticed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Where the n-th (from 1) occurrence of `what` begins, or -1.
qsizetype nthIndexOf(const QByteArray &text, const char *what, int n)
{
    // Starting at -1 makes the first search begin at 0, and each later search begins one past the
    // last hit, so overlapping matches count. For example, "aa" in "aaa" with n = 2 is found at 0
    // and then at 1. With n = 0 the loop never runs and the result is -1.
    qsizetype at = -1;
    while (n-- > 0) {
        at = text.indexOf(what, at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

} // namespace

// The command-line companion, run from the build's run tree.
class TstCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A pair, its image and its channel list, for the commands to read.
    void initTestCase()
    {
        // m_dir is a member, so these inputs last for every test; new comes first because pack and
        // export both read the pair it writes (p.dat with its channel file p.fre).
        QVERIFY(m_dir.isValid());
        m_inputs = QDir(m_dir.path());
        const QString dat = m_inputs.filePath(u"p.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, dat}).status, 0);
        QCOMPARE(runCli({u"pack"_s, dat, u"-o"_s, m_inputs.filePath(u"p.bin"_s)}).status, 0);
        QCOMPARE(runCli({u"export"_s, dat, u"-o"_s, m_inputs.filePath(u"p.csv"_s)}).status, 0);
    }

    // Two commands saving one pair at once, round after round: the pair left
    // is always one of the two whole configurations, and the command that
    // wrote it said so.
    void twoCommandsSavingOnePairLeaveOneWholePair()
    {
        // Two single-band pairs are made and packed. Each image is unpacked onto band0.dat as
        // base, and its dump becomes the expected text. Then each round starts from a fresh pair
        // and races two unpacks onto the same output.
        QTemporaryDir dir;
        const QDir d(dir.path());
        QStringList images;
        QList<QByteArray> expected;
        for (const QString &band : {u"0"_s, u"1"_s}) {
            const QString dat = d.filePath(u"band"_s + band + u".dat"_s);
            const QString image = d.filePath(u"band"_s + band + u".bin"_s);
            QCOMPARE(runCli({u"new"_s, u"-o"_s, dat, u"--band"_s, band}).status, 0);
            QCOMPARE(runCli({u"pack"_s, dat, u"-o"_s, image}).status, 0);
            images << image;
        }
        const QString base = d.filePath(u"band0.dat"_s);
        for (const QString &image : std::as_const(images)) {
            const QString reference = image + u".dat"_s;
            QCOMPARE(runCli({u"unpack"_s, image, u"-o"_s, reference, u"--base"_s, base}).status, 0);
            expected << runCli({u"dump"_s, reference}).out;
        }
        // If both references dumped the same, a match could not tell which command won.
        QVERIFY(expected.at(0) != expected.at(1));
        const QString out = d.filePath(u"out.dat"_s);
        for (int round = 0; round < 12; ++round) {
            QCOMPARE(runCli({u"new"_s, u"-o"_s, out}).status, 0); // an existing pair
            QProcess first;
            QProcess second;
            // QProcess is used directly rather than runCli, so that both runs start before either
            // is waited on and their saves overlap.
            const QString cli =
                QDir(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR")).filePath(u"qj6150-cli"_s);
            first.start(cli, {u"unpack"_s, images.at(0), u"-o"_s, out, u"--base"_s, base});
            second.start(cli, {u"unpack"_s, images.at(1), u"-o"_s, out, u"--base"_s, base});
            QVERIFY(first.waitForFinished(60'000) && second.waitForFinished(60'000));
            const QByteArray left = runCli({u"dump"_s, out}).out;
            // indexOf gives -1 when the dump matches neither reference, for example when the
            // result mixes parts of both saves; the QVERIFY2 then reports the round.
            const int winner = int(expected.indexOf(left));
            QVERIFY2(winner >= 0, qPrintable(u"round "_s + QString::number(round)));
            // Only the command whose configuration survived is required to have exited 0; the
            // other's exit code is not checked.
            QCOMPARE((winner == 0 ? first : second).exitCode(), 0);
            // Hidden files are listed too, so any other file named out.something left by either
            // save fails the round.
            QCOMPARE(d.entryList({u"out.*"_s}, QDir::Files | QDir::Hidden),
                     (QStringList{u"out.dat"_s, u"out.fre"_s}));
        }
    }

    // The row without --band expects band 1, the same as passing --band 1.
    void newThenDumpIsTheStartUpConfiguration_data()
    {
        QTest::addColumn<QStringList>("bandOption");
        QTest::addColumn<int>("band");
        QTest::newRow("default band") << QStringList() << 1;
        QTest::newRow("HF") << QStringList{u"--band"_s, u"1"_s} << 1;
        QTest::newRow("CB") << QStringList{u"--band"_s, u"0"_s} << 0;
    }
    void newThenDumpIsTheStartUpConfiguration()
    {
        QFETCH(QStringList, bandOption);
        QFETCH(int, band);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"new.dat"_s);
        const CliRun created = runCli(QStringList{u"new"_s, u"-o"_s, file} + bandOption);
        QCOMPARE(created.status, 0);
        const CliRun dumped = runCli({u"dump"_s, file});
        QCOMPARE(dumped.status, 0);
        QVERIFY2(dumped.err.isEmpty(), qPrintable(dumped.err));

        // The expected JSON is built in-process from the release data. For band 0 the session's
        // profile is switched and the New defaults are reloaded before the document is turned into
        // JSON.
        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        if (band == 0) {
            ws->profile.setBandFromNumber(0);
            ws->defaults().LoadDefaultData(DefaultData::Kind::New);
        }
        QCOMPARE(QJsonDocument::fromJson(dumped.out).object(),
                 configurationToJson(ws->document.data()));
        // Checked separately so a wrong band shows up as its own failure, not only as an unequal
        // object.
        QCOMPARE(QJsonDocument::fromJson(dumped.out)[u"RadioSettings"_s][u"Band"_s].toInt(), band);
    }

    // The first row is 4 + 1234 = 1238 bytes, the size the second message gives for a data file,
    // so only its leading text is wrong. The second row is 4 + 96 = 100 bytes, the size its
    // message states.
    void dumpRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown version")
            << QByteArray("X100") + QByteArray(1234, '\0') << u"Unknown version Of DataFile!"_s;
        QTest::newRow("short")
            << QByteArray("Z100") + QByteArray(96, '\0')
            << u"Not a data file: it holds 100 bytes, a data file holds 1238 bytes."_s;
    }
    void dumpRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"bad.dat"_s);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        const CliRun run = runCli({u"dump"_s, file});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        // Only the first line of the error is compared; the file name may appear anywhere in the
        // error text.
        QCOMPARE(run.err.split(u'\n').front(), message);
        QVERIFY(run.err.contains(file)); // the file is named
    }

    // Each row must be a usage error: status 2, "usage" on standard error, nothing on standard
    // output and no file written.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown command") << QStringList{u"frobnicate"_s};
        QTest::newRow("dump without file") << QStringList{u"dump"_s};
        QTest::newRow("new without output") << QStringList{u"new"_s};
        QTest::newRow("new with band 2")
            << QStringList{u"new"_s, u"-o"_s, u"x.dat"_s, u"--band"_s, u"2"_s};
        QTest::newRow("unknown option") << QStringList{u"dump"_s, u"--frobnicate"_s, u"x.dat"_s};
        QTest::newRow("read from an empty device name")
            << QStringList{u"read"_s, u"--device"_s, QString(), u"-o"_s, u"x.dat"_s};
        // The channel file's name is made from the last three characters.
        QTest::newRow("new without .dat") << QStringList{u"new"_s, u"-o"_s, u"x"_s};
        QTest::newRow("dump of a .bin") << QStringList{u"dump"_s, u"x.bin"_s};
        QTest::newRow("pack of a .txt") << QStringList{u"pack"_s, u"x.txt"_s, u"-o"_s, u"y.bin"_s};
        QTest::newRow("unpack to no .dat")
            << QStringList{u"unpack"_s, u"i.bin"_s, u"-o"_s, u"out"_s};
        QTest::newRow("unpack on a base without .dat")
            << QStringList{u"unpack"_s, u"i.bin"_s, u"-o"_s, u"o.dat"_s, u"--base"_s, u"b"_s};
        QTest::newRow("read to no .dat")
            << QStringList{u"read"_s, u"--demo-radio"_s, u"-o"_s, u"x.bak"_s};
        QTest::newRow("write of no .dat") << QStringList{u"write"_s, u"--demo-radio"_s, u"x.fre"_s};
    }
    // The relative names in the rows (x.dat, y.bin, ...) would resolve inside the scratch folder,
    // so the emptiness check below can see any file written by mistake.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        // Relative names land in the scratch folder, if anything were written.
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const CliRun run = runCli(arguments);
        // The current folder is restored before any QCOMPARE, because a failing comparison returns
        // at once and would otherwise leave later tests in the scratch folder.
        QDir::setCurrent(before);
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains("usage"));
        QVERIFY(run.out.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        // Per the row comment above, a channel file's name comes from cutting the last three
        // characters of the data file's name. For a name that short, the cut reaches back past the
        // scratch folder, so its parent is searched for anything ending in "fre".
        QVERIFY(QDir(QFileInfo(dir.path()).absolutePath()).entryList({u"*fre"_s}).isEmpty());
    }

    void errorsNameWhatIsWrong()
    {
        // The unknown option is named exactly once, not repeated by a second message.
        QCOMPARE(runCli({u"dump"_s, u"--frobnicate"_s, u"x.dat"_s}).err.count(u"frobnicate"_s), 1);
        QVERIFY(runCli({u"frobnicate"_s}).err.contains(u"unknown command 'frobnicate'"_s));
        // What is echoed stays readable: one line, of a sensible length.
        QCOMPARE(runCli({u"frob\nnicate"_s}).err.section(u'\n', 0, 0),
                 u"unknown command 'frob nicate'"_s);
        // 5 + 5000 + 3 = 5008 characters. It is passed as a command, as an option name and as a
        // --band value, so each place that echoes input is exercised.
        const QString pasted = u"begin"_s + QString(5000, u'x') + u"end"_s;
        for (const QStringList &arguments :
             {QStringList{pasted}, QStringList{u"dump"_s, u"--"_s + pasted, u"x.dat"_s},
              QStringList{u"export"_s, u"x.dat"_s, u"-o"_s, u"-"_s, u"--band"_s, pasted}}) {
            const CliRun run = runCli(arguments);
            QCOMPARE(run.status, 2);
            const QString first = run.err.section(u'\n', 0, 0);
            // A first line of at most 120 characters that still holds "begin" and "end" means the
            // middle is cut and both ends are kept.
            QVERIFY2(first.size() <= 120 && first.contains(u"begin"_s) && first.contains(u"end"_s),
                     qPrintable(first));
        }
    }

    void helpGoesToStandardOutput()
    {
        // The help flag, the help command and a command's own -h all go to standard output with
        // status 0 and nothing on standard error.
        for (const QStringList &arguments :
             {QStringList{u"--help"_s}, QStringList{u"help"_s}, QStringList{u"dump"_s, u"-h"_s}}) {
            const CliRun run = runCli(arguments);
            QCOMPARE(run.status, 0);
            QVERIFY(run.out.contains("usage: qj6150-cli"));
            QVERIFY(run.err.isEmpty());
        }
    }

    // Outputs that are not regular files are refused and left alone; inputs
    // that are not are refused at once.
    void fifosAreRefusedAsOutputsAndInputs()
    {
        QTemporaryDir dir;
        const QString dat = dir.filePath(u"n.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, dat}).status, 0);
        const QString fifo = dir.filePath(u"fifo.bin"_s);
        const QString fifoDat = dir.filePath(u"fifo.dat"_s);
        // mkfifo makes named pipes. fifo.bin is used as pack's output and as unpack's input;
        // fifo.dat as dump's input and as new's output.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(fifoDat).constData(), 0600) == 0);
        const QList<QStringList> runs{
            {u"pack"_s, dat, u"-o"_s, fifo},
            {u"unpack"_s, fifo, u"-o"_s, dir.filePath(u"u.dat"_s)},
            {u"dump"_s, fifoDat},
            {u"new"_s, u"-o"_s, fifoDat},
        };
        for (const QStringList &arguments : runs) {
            const CliRun run = runCli(arguments);
            // Status 1, not 2: the arguments are well formed, so the run is refused rather than
            // being a usage error.
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains(u"not a regular file"_s), qPrintable(run.err));
        }
        // The pipe given as pack's output is still there and still not a regular file, so it was
        // neither opened for writing nor replaced.
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QVERIFY(!QFile::exists(dir.filePath(u"u.dat"_s)));

        // --base too, after the image is read.
        const QString image = dir.filePath(u"n.bin"_s);
        QCOMPARE(runCli({u"pack"_s, dat, u"-o"_s, image}).status, 0);
        // The image is a real file here, so the refusal can only come from the --base check made
        // after the image is read.
        const CliRun based =
            runCli({u"unpack"_s, image, u"-o"_s, dir.filePath(u"u.dat"_s), u"--base"_s, fifoDat});
        QCOMPARE(based.status, 1);
        QVERIFY(based.err.contains(u"not a regular file"_s));
    }

    // No command writes over a file it reads, whatever name the output gives
    // it: the run is a usage error and the folder is left exactly as it was.
    // "IN" stands for the pair read (IN.dat, IN.fre), "BIN" and "CSV" for the
    // other inputs, "OUT" for the output under test.
    void noCommandWritesOntoItsInput_data()
    {
        // Each command is crossed with each input it reads and each way of naming that input,
        // giving one row per combination. The rows hold relative names, resolved in the folder the
        // test builds.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("target");  // the input the output reaches
        QTest::addColumn<QString>("outName"); // the output's name, made to reach it
        QTest::addColumn<int>("spelling");
        QTest::addColumn<QString>("linkName"); // the link made to the target, if any
        struct Command
        {
            const char *name;
            QStringList arguments;
            QStringList targets;
            bool pairOutput; // OUT names a pair: its .dat or its .fre may be the input
            QString suffix;  // the output's name must end so; "" for any
        };
        const QString dat = u"p.dat"_s;
        // report and export must end in a fixed suffix, pack and read --image take any name, and
        // unpack and import write a pair. unpack --base and import read a pair, which adds its
        // .dat and .fre as targets.
        const QList<Command> commands{
            {"export",
             {u"export"_s, dat, u"-o"_s, u"OUT"_s},
             {u"p.dat"_s, u"p.fre"_s},
             false,
             u"csv"_s},
            {"report",
             {u"report"_s, dat, u"-o"_s, u"OUT"_s},
             {u"p.dat"_s, u"p.fre"_s},
             false,
             u"html"_s},
            {"pack", {u"pack"_s, dat, u"-o"_s, u"OUT"_s}, {u"p.dat"_s, u"p.fre"_s}, false, {}},
            {"read --image",
             {u"read"_s, u"--demo-radio"_s, u"--no-backup"_s, u"-o"_s, dat, u"--image"_s, u"OUT"_s},
             {u"p.dat"_s, u"p.fre"_s},
             false,
             {}},
            {"unpack", {u"unpack"_s, u"p.bin"_s, u"-o"_s, u"OUT"_s}, {u"p.bin"_s}, true, {}},
            {"unpack --base",
             {u"unpack"_s, u"p.bin"_s, u"-o"_s, u"OUT"_s, u"--base"_s, dat},
             {u"p.dat"_s, u"p.fre"_s},
             true,
             {}},
            {"import",
             {u"import"_s, dat, u"p.csv"_s, u"-o"_s, u"OUT"_s},
             {u"p.dat"_s, u"p.fre"_s, u"p.csv"_s},
             true,
             {}},
        };
        const QList<std::pair<Spelling, const char *>> spellings{
            {Spelling::SamePath, "same path"},
            {Spelling::OtherPath, "./sub/../ path"},
            {Spelling::SymbolicLink, "symbolic link"},
            {Spelling::HardLink, "hard link"},
        };
        for (const Command &command : commands) {
            for (const QString &target : command.targets) {
                // A .dat or .fre target is half of a pair, so a pair output can reach it through
                // its own data file or its own channel file.
                const QString targetSuffix = QFileInfo(target).suffix();
                const bool pairFile = targetSuffix == u"dat"_s || targetSuffix == u"fre"_s;
                // The name that reaches the target: for a pair output its .dat
                // or .fre, for another output one with the output's suffix.
                const QString aliasSuffix =
                    command.pairOutput ? (pairFile ? targetSuffix : u"dat"_s)
                                       : (command.suffix.isEmpty() ? targetSuffix : command.suffix);
                for (const auto &[spelling, spellingName] : spellings) {
                    const bool byName =
                        spelling == Spelling::SamePath || spelling == Spelling::OtherPath;
                    // A name of the target itself has the target's suffix; one
                    // the command cannot take is a case for the name checks.
                    if (byName && aliasSuffix != targetSuffix)
                        continue;
                    // The link spellings always use a new name, alias.SUFFIX; the name spellings
                    // use the target's own name, prefixed below for OtherPath.
                    QString alias = byName ? target : u"alias."_s + aliasSuffix;
                    if (spelling == Spelling::OtherPath)
                        alias = u"./sub/../"_s + alias;
                    // A pair output is named by its .dat. alias.fre becomes alias.dat, whose
                    // channel file alias.fre is then the name that reaches the target.
                    const QString out = command.pairOutput ? alias.chopped(3) + u"dat"_s : alias;
                    QTest::addRow("%s onto %s, %s", command.name, qPrintable(target), spellingName)
                        << command.arguments << target << out << int(spelling)
                        << (byName ? QString() : alias);
                }
            }
        }
    }
    // Each row gets a fresh copy of the shared inputs, so a command that did write over one cannot
    // spoil later rows.
    void noCommandWritesOntoItsInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(QString, outName);
        QFETCH(int, spelling);
        QFETCH(QString, linkName);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        for (const QString &name : {u"p.dat"_s, u"p.fre"_s, u"p.bin"_s, u"p.csv"_s})
            QVERIFY(QFile::copy(m_inputs.filePath(name), folder.filePath(name)));
        // sub must exist, since resolving ./sub/../ needs the folder itself.
        QVERIFY(folder.mkdir(u"sub"_s));
        const QByteArray targetPath = QFile::encodeName(folder.filePath(target));
        const QByteArray linkPath = QFile::encodeName(folder.filePath(linkName));
        // The symbolic link holds the target's absolute path; the hard link is a second name for
        // the same file, so no path text reveals the target.
        if (spelling == int(Spelling::SymbolicLink))
            QVERIFY(::symlink(targetPath.constData(), linkPath.constData()) == 0);
        if (spelling == int(Spelling::HardLink))
            QVERIFY(::link(targetPath.constData(), linkPath.constData()) == 0);
        // The snapshot is taken after the links are made, so they count as part of the folder that
        // must be left as it was.
        const QMap<QString, QByteArray> before = contents(dir.path());

        // Each command's arguments hold exactly one OUT placeholder, which is swapped for the
        // output name of this row.
        arguments.replace(arguments.indexOf(u"OUT"_s), outName);
        const QString current = QDir::currentPath();
        // The argument lists use relative names such as p.dat and ./sub/../p.fre, which only reach
        // the copies from inside this folder.
        QDir::setCurrent(dir.path());
        const CliRun run = runCli(arguments);
        QDir::setCurrent(current);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(u"would write over"_s), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(contents(dir.path()), before);
    }

    // export writes CSV files only, as report writes HTML only.
    void exportWritesOnlyCsvFiles_data()
    {
        // Only a .csv name is accepted, in any letter case. Every other name is a usage error,
        // including the input's own .dat and .fre.
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::newRow("its own .dat") << u"p.dat"_s << 2;
        QTest::newRow("its own .fre") << u"p.fre"_s << 2;
        QTest::newRow("another .dat") << u"q.dat"_s << 2;
        QTest::newRow("no suffix") << u"channels"_s << 2;
        QTest::newRow(".txt") << u"channels.txt"_s << 2;
        QTest::newRow(".csv") << u"channels.csv"_s << 0;
        QTest::newRow(".CSV") << u"CHANNELS.CSV"_s << 0;
    }
    void exportWritesOnlyCsvFiles()
    {
        QFETCH(QString, output);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        for (const QString &name : {u"p.dat"_s, u"p.fre"_s})
            QVERIFY(QFile::copy(m_inputs.filePath(name), folder.filePath(name)));
        const QMap<QString, QByteArray> before = contents(dir.path());
        const CliRun run =
            runCli({u"export"_s, folder.filePath(u"p.dat"_s), u"-o"_s, folder.filePath(output)});
        QCOMPARE(run.status, status);
        QMap<QString, QByteArray> after = contents(dir.path());
        if (status == 0) {
            // take removes the new file from the after map, so the comparison below also proves
            // that nothing else changed.
            QVERIFY(after.take(output).startsWith("Band,Group,Channel,"));
        } else {
            QVERIFY(run.err.contains(u"usage: qj6150-cli export"_s));
            // The usage text names .csv, so the user learns which suffix is expected.
            QVERIFY(run.err.contains(u".csv"_s));
        }
        QCOMPARE(after, before);
    }

    // A pair whose channel file cannot give all its channels is not compared
    // (it would be compared with the defaults' channels in their place), nor
    // reported, exported or sent to the radio unless the user says so.
    // Nothing blocks on a FIFO.
    void diffAndWriteNeedWholePairs_data()
    {
        // reason is a piece of the expected error, which names the channel file and then the
        // reason its channels cannot be read.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"missing"_s << u"No such file or directory"_s;
        QTest::newRow("empty") << u"empty"_s << u"0 bytes, the channels"_s;
        QTest::newRow("short") << u"short"_s << u"30 bytes, the channels"_s;
        QTest::newRow("FIFO") << u"fifo"_s << u"not a regular file"_s;
        QTest::newRow("link to /dev/zero") << u"device"_s << u"not a regular file"_s;
        QTest::newRow("folder") << u"folder"_s << u"not a regular file"_s;
    }
    void diffAndWriteNeedWholePairs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString whole = folder.filePath(u"p.dat"_s);
        const QString broken = folder.filePath(u"b.dat"_s);
        const QString brokenFre = folder.filePath(u"b.fre"_s);
        for (const QString &name : {u"p.dat"_s, u"p.fre"_s})
            QVERIFY(QFile::copy(m_inputs.filePath(name), folder.filePath(name)));
        // b.dat is a whole copy of p.dat, so only its channel file b.fre differs between rows. In
        // the missing row, b.fre is never made.
        QVERIFY(QFile::copy(whole, broken));
        const QByteArray fre = QFile::encodeName(brokenFre);
        if (kind == u"empty"_s || kind == u"short"_s) {
            QFile file(brokenFre);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // left(30) keeps the first 30 bytes of the real channel file; left(0) keeps none.
            file.write(readAll(folder.filePath(u"p.fre"_s)).left(kind == u"short"_s ? 30 : 0));
        } else if (kind == u"fifo"_s) {
            QVERIFY(::mkfifo(fre.constData(), 0600) == 0);
        } else if (kind == u"device"_s) {
            QVERIFY(::symlink("/dev/zero", fre.constData()) == 0);
        } else if (kind == u"folder"_s) {
            QVERIFY(folder.mkdir(u"b.fre"_s));
        }

        // Both argument orders are tried, so the check holds whichever side of the diff is broken.
        for (const QStringList &files : {QStringList{whole, broken}, QStringList{broken, whole}}) {
            const CliRun diff = runCli(QStringList{u"diff"_s} + files);
            QCOMPARE(diff.status, 2);
            QVERIFY(diff.out.isEmpty());
            QVERIFY2(diff.err.contains(brokenFre + u": "_s + reason), qPrintable(diff.err));
        }

        // write is refused with status 1, while report and export are refused with 2. Each refusal
        // must mention --allow-missing-channels, and with that flag the same command succeeds.
        const QList<std::pair<QStringList, int>> refusals{
            {{u"write"_s, u"--demo-radio"_s, u"--no-backup"_s, broken}, 1},
            {{u"report"_s, broken}, 2},
            {{u"export"_s, broken, u"-o"_s, u"-"_s}, 2},
        };
        for (const auto &[command, status] : refusals) {
            const CliRun refused = runCli(command);
            QCOMPARE(refused.status, status);
            QVERIFY(refused.out.isEmpty());
            QVERIFY2(refused.err.contains(brokenFre + u": "_s + reason), qPrintable(refused.err));
            QVERIFY(refused.err.contains(u"--allow-missing-channels"_s));
            // The refused write never reports having written to the demo radio.
            QVERIFY(!refused.err.contains(u"Write Data Completed"_s));
            const CliRun allowed = runCli(command + QStringList{u"--allow-missing-channels"_s});
            QVERIFY2(allowed.status == 0, qPrintable(allowed.err));
        }
        // Whole pairs still compare and write as before.
        QCOMPARE(runCli({u"diff"_s, whole, whole}).status, 0);
        QCOMPARE(runCli({u"write"_s, u"--demo-radio"_s, u"--no-backup"_s, whole}).status, 0);
    }

    // dump then load gives the same pair, byte for byte; diff reads either
    // side as JSON text.
    void dumpLoadAndDiffOfText()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        // The dump becomes a JSON file, which load turns back into a pair compared byte for byte
        // with the original, channel file included.
        const CliRun dumped = runCli({u"dump"_s, m_inputs.filePath(u"p.dat"_s)});
        QVERIFY2(dumped.status == 0, qPrintable(dumped.err));
        const QString text = folder.filePath(u"p.json"_s);
        writeFile(text, dumped.out);
        const QString loaded = folder.filePath(u"q.dat"_s);
        const CliRun load = runCli({u"load"_s, text, u"-o"_s, loaded});
        QVERIFY2(load.status == 0, qPrintable(load.err));
        QCOMPARE(readAll(loaded), readAll(m_inputs.filePath(u"p.dat"_s)));
        QCOMPARE(readAll(folder.filePath(u"q.fre"_s)), readAll(m_inputs.filePath(u"p.fre"_s)));

        const QString dat = m_inputs.filePath(u"p.dat"_s);
        // diff takes a data file on one side and JSON on the other, and also two JSON files or a
        // JSON file and a pair.
        QCOMPARE(runCli({u"diff"_s, dat, text}).status, 0);
        QCOMPARE(runCli({u"diff"_s, text, loaded}).status, 0);
        QByteArray changed = dumped.out;
        // The first "Power": 0 is changed to 2; both strings are 10 characters long, so the rest
        // of the text keeps its place.
        const qsizetype power = changed.indexOf("\"Power\": 0");
        QVERIFY(power > 0);
        changed.replace(power, 10, "\"Power\": 2");
        // The suffix is in upper case, so the check for JSON input ignores letter case.
        const QString other = folder.filePath(u"other.JSON"_s);
        writeFile(other, changed);
        const CliRun differs = runCli({u"diff"_s, dat, other});
        QCOMPARE(differs.status, 1);
        // One changed value gives exactly one line of output.
        QCOMPARE(differs.out.count('\n'), 1);
        writeFile(folder.filePath(u"bad.json"_s), "{");
        const CliRun bad = runCli({u"diff"_s, folder.filePath(u"bad.json"_s), dat});
        QCOMPARE(bad.status, 2);
        QVERIFY(bad.err.contains(u"bad.json: not JSON: line 1"_s));
    }

    // A value no window offers loads as written and is said with its place;
    // bytes of the channel file past its channels go through text and back.
    void loadKeepsOddValuesAndTheChannelFileTail()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString odd = folder.filePath(u"odd.dat"_s);
        QVERIFY(QFile::copy(m_inputs.filePath(u"p.dat"_s), odd));
        // Six bytes are appended past the channels; the dump shows them as their hex digits in
        // ChannelFileTail.
        writeFile(folder.filePath(u"odd.fre"_s),
                  readAll(m_inputs.filePath(u"p.fre"_s)) + QByteArray("\x00tail\xff", 6));
        QByteArray text = runCli({u"dump"_s, odd}).out;
        QVERIFY(text.contains("\"ChannelFileTail\": \"007461696cff\""));
        // The 8 characters of "Tot": 0 give way to the 10 of "Tot": 999, a value no window offers.
        text.replace(text.indexOf("\"Tot\": 0"), 8, "\"Tot\": 999");
        writeFile(folder.filePath(u"odd.json"_s), text);
        const QString loaded = folder.filePath(u"loaded.dat"_s);
        const CliRun load = runCli({u"load"_s, folder.filePath(u"odd.json"_s), u"-o"_s, loaded});
        QCOMPARE(load.status, 0);
        // The whole standard error is one warning naming the file and the value's JSON path, and
        // the load still exits 0.
        QCOMPARE(load.err, folder.filePath(u"odd.json"_s) +
                               u": RadioSettings.OptionFeatures.Tot: 999 is not one of the values "
                               "the windows offer (Off, 30s … 600s); kept as stored\n"_s);
        QCOMPARE(readAll(folder.filePath(u"loaded.fre"_s)), readAll(folder.filePath(u"odd.fre"_s)));
        // Dumping the loaded pair gives back the edited text exactly, so 999 was stored as
        // written.
        QCOMPARE(runCli({u"dump"_s, loaded}).out, text);
    }

    // A write of what breaks the radio's rules is refused before any port is
    // opened, every fault listed; --force writes it anyway, single or group.
    void writeChecksTheRadiosRules()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QByteArray text = runCli({u"dump"_s, m_inputs.filePath(u"p.dat"_s)}).out;
        // Two faults are made: TOT 999 and the first Power set to 3. The expected message lists
        // the second as CB EU CH 1.
        text.replace(text.indexOf("\"Tot\": 0"), 8, "\"Tot\": 999");
        text.replace(nthIndexOf(text, "\"Power\": ", 1), 10, "\"Power\": 3");
        writeFile(folder.filePath(u"broken.json"_s), text);
        const QString broken = folder.filePath(u"broken.dat"_s);
        // load only warns about these values, so the faulty pair exists on disk for write to
        // refuse.
        QCOMPARE(runCli({u"load"_s, folder.filePath(u"broken.json"_s), u"-o"_s, broken}).status, 0);
        const QString faults =
            u"The configuration breaks the radio's rules in 2 places; it was not written.\n"
            "  CB EU CH 1: Power: 3 is not one of the values the windows offer (Low, Mid, High)\n"
            "  TOT: 999 is not one of the values the windows offer (Off, 30s … 600s)\n"
            "--force writes it anyway. That is for experts: the radio may refuse these values "
            "or work wrongly with them.\n"_s;
        // The same refusal and override are checked for one demo radio and for a group of two.
        for (const QStringList &ports :
             {QStringList{u"--demo-radio"_s}, QStringList{u"--demo-radios"_s, u"2"_s}}) {
            const QStringList write = QStringList{u"write"_s, broken, u"--no-backup"_s} + ports;
            const CliRun refused = runCli(write);
            QCOMPARE(refused.status, 1);
            // The whole error text is compared, including the count, each fault line and the
            // --force hint.
            QCOMPARE(refused.err, faults);
            QVERIFY(refused.out.isEmpty());
            const CliRun forced = runCli(write + QStringList{u"--force"_s});
            QVERIFY2(forced.status == 0, qPrintable(forced.err));
            QVERIFY(forced.err.startsWith(u"Written anyway (--force), against 2 of the radio's "
                                          "rules:\n  CB EU CH 1: Power: 3"_s));
        }
    }

    // load writes the whole pair or nothing: a fault names its JSON path.
    void loadRefusals_data()
    {
        // An empty text means the test builds it from a dump with one key given twice. Only the
        // first row is about that duplicate; the other rows with empty text must fail on their
        // arguments first.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("arguments"); // after "load IN.json"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QStringList toPair{u"-o"_s, u"out.dat"_s};
        QTest::newRow("key given twice")
            << QByteArray() << toPair << 1
            << u"in.json: Channels[3].Power: the key is given twice (lines"_s;
        QTest::newRow("not JSON") << QByteArray("not json") << toPair << 1
                                  << u"in.json: not JSON: line 1, column"_s;
        QTest::newRow("no output") << QByteArray() << QStringList() << 2
                                   << u"usage: qj6150-cli load FILE.json -o FILE.dat"_s;
        QTest::newRow("output not a data file")
            << QByteArray() << QStringList{u"-o"_s, u"out.json"_s} << 2
            << u"out.json: a data file's name must end in .dat"_s;
        // The output in.dat would have in.fre as its channel file, and in.fre is made a link to
        // in.json, the input.
        QTest::newRow("output onto the input")
            << QByteArray() << QStringList{u"-o"_s, u"in.dat"_s} << 2 << u"would write over"_s;
    }
    void loadRefusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        if (text.isEmpty()) {
            text = runCli({u"dump"_s, m_inputs.filePath(u"p.dat"_s)}).out;
            // The fourth "Power" key in the dump gets a second copy with another value; the first
            // row expects this to be reported as Channels[3].Power.
            const qsizetype at = nthIndexOf(text, "\"Power\": ", 4);
            QVERIFY(at > 0);
            text.replace(at, 10, "\"Power\": 1, \"Power\": 0");
        }
        // The text where the output's channel file would go, for the last row.
        writeFile(folder.filePath(u"in.json"_s), text);
        // QFile::link makes a symbolic link.
        QVERIFY(QFile::link(folder.filePath(u"in.json"_s), folder.filePath(u"in.fre"_s)));
        // An existing pair that a refused load must leave as it was.
        for (const QString &name : {u"out.dat"_s, u"out.fre"_s})
            QVERIFY(QFile::copy(m_inputs.filePath(u"p"_s + name.mid(3)), folder.filePath(name)));
        const QMap<QString, QByteArray> before = contents(dir.path());
        QStringList command{u"load"_s, u"in.json"_s};
        // Arguments with a dot are file names and are made absolute in the folder; "-o" has no dot
        // and is passed unchanged.
        for (const QString &argument : arguments)
            command << (argument.contains(u'.') ? folder.filePath(argument) : argument);
        command[1] = folder.filePath(command[1]);
        const CliRun run = runCli(command);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The existing out pair and the input link are included in the snapshot, so a refused load
        // must not have touched either.
        QCOMPARE(contents(dir.path()), before);
    }

    void packWritesToStandardOutput()
    {
        QTemporaryDir dir;
        const QString dat = dir.filePath(u"n.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, dat}).status, 0);
        const QString image = dir.filePath(u"n.bin"_s);
        QCOMPARE(runCli({u"pack"_s, dat, u"-o"_s, image}).status, 0);
        // "-" as the output sends the image to standard output, which must equal the file pack
        // wrote.
        const CliRun run = runCli({u"pack"_s, dat, u"-o"_s, u"-"_s});
        QCOMPARE(run.status, 0);
        QFile file(image);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(run.out, file.readAll());
    }

    // Commands that only look at files leave the settings ini alone; a settings
    // ini that is not a regular file is neither read nor replaced.
    void readOnlyCommandsDoNotWriteTheSettings()
    {
        TestTree tree;
        tree.installReleaseData();
        // The program is placed in the tree's program folder, and runCliIn runs it from there, so
        // it works with that tree's settings ini.
        QVERIFY(installCli(tree.programFolder()));
        const QString dat = tree.path(u"n.dat"_s);
        const QString ini = tree.iniPath();
        // The ini is removed first, so any command that writes it makes it reappear.
        QFile::remove(ini);

        // A dump that fails still must not create the ini.
        QCOMPARE(runCliIn(tree.programFolder(), {u"dump"_s, u"missing.dat"_s}).status, 1);
        QVERIFY(!QFile::exists(ini));
        QCOMPARE(runCliIn(tree.programFolder(), {u"new"_s, u"-o"_s, dat}).status, 0);
        QVERIFY(QFile::exists(ini));
        // Only new is expected to write the ini; the copy read here proves it wrote something.
        const QByteArray settings = tree.readFile(u"language/mysetup.ini"_s);
        QFile::remove(ini);
        QCOMPARE(runCliIn(tree.programFolder(), {u"dump"_s, dat}).status, 0);
        QCOMPARE(runCliIn(tree.programFolder(), {u"pack"_s, dat, u"-o"_s, u"-"_s}).status, 0);
        QVERIFY(!QFile::exists(ini));
        QVERIFY(!settings.isEmpty());

        // A named pipe stands where the ini goes. new must still succeed and leave the pipe in
        // place rather than replace it with a file.
        QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        QCOMPARE(runCliIn(tree.programFolder(), {u"new"_s, u"-o"_s, dat}).status, 0);
        QVERIFY(QFileInfo(ini).exists() && !QFileInfo(ini).isFile());
    }

    // A file of another release: the window asks whether to start that
    // release; the command line asks nothing and says so, with the versions.
    void anotherReleasesFileIsNotAsked()
    {
        QTemporaryDir dir;
        const QString dat = dir.filePath(u"v.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, dat}).status, 0);
        QFile file(dat);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first four bytes are overwritten with "V102", which the expected error reports as
        // DataFile version V1.02.
        file.write("V102");
        file.close();
        const CliRun run = runCli({u"write"_s, u"--demo-radio"_s, dat});
        QCOMPARE(run.status, 1);
        // The whole error is compared, and the status is 1 with no question asked.
        QCOMPARE(run.err, u"Incompatible version: the command line does not start another "
                          "release.\nDataFile version is V1.02\nprogramming software is V1.00\n"_s);
    }

    // With nowhere to keep settings and logs (an installed or read-only run
    // tree, and no usable home) a command says so once, in one line naming
    // where it tried, and does its work; the run tree stays as it was.
    void nothingWritableIsSaidOnce_data()
    {
        QTest::addColumn<bool>("installed"); // else the tree is made read-only
        QTest::addColumn<bool>("emptyHome"); // HOME=''; else the XDG folders lie below a file
        QTest::newRow("installed tree, folders below a file") << true << false;
        QTest::newRow("read-only tree, HOME empty") << false << true;
    }
    void nothingWritableIsSaidOnce()
    {
        QFETCH(bool, installed);
        QFETCH(bool, emptyHome);
        // Both cases marked need write permission to be refused, which the superuser never is.
        if ((!installed || emptyHome) && geteuid() == 0)
            QSKIP("the superuser writes a read-only tree and /.config: this case needs a user");
        TestTree tree;
        tree.installReleaseData();
        QVERIFY(installCli(tree.programFolder()));
        // Only the installed case adds an installed-tree file; that case leaves the folders
        // writable, so this file is all that marks it.
        if (installed)
            tree.writeFile(u"installed-tree"_s, "installed\n");
        QTemporaryDir dir;
        // A regular file, so XDG folders set below it cannot be created and fail with "Not a
        // directory".
        const QString blocker = dir.filePath(u"file"_s);
        QFile(blocker).open(QIODevice::WriteOnly);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The caller's own XDG folders are dropped so they cannot offer the command a writable
        // place.
        environment.remove(u"XDG_CONFIG_HOME"_s);
        environment.remove(u"XDG_DATA_HOME"_s);
        if (emptyHome) {
            environment.insert(u"HOME"_s, QString());
        } else {
            environment.insert(u"XDG_CONFIG_HOME"_s, blocker + u"/config"_s);
            environment.insert(u"XDG_DATA_HOME"_s, blocker + u"/data"_s);
        }
        // Lists every entry under the tree, nested ones too, with its size and modification time
        // to the millisecond, so a file that is rewritten in place still shows. Sorting makes the
        // list independent of the order of iteration.
        const auto snapshot = [&tree] {
            QStringList entries;
            QDirIterator it(tree.baseFolder(),
                            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info = it.nextFileInfo();
                entries << info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                               info.lastModified().toString(Qt::ISODateWithMs);
            }
            entries.sort();
            return entries;
        };
        // Owner read and search access are always kept; only the owner's write access is switched
        // on or off, on both the base and the program folder.
        const auto setWritable = [&tree](bool writable) {
            for (const QString &folder : {tree.baseFolder(), tree.programFolder()}) {
                QFile::Permissions mode = QFile::ReadOwner | QFile::ExeOwner;
                if (writable)
                    mode |= QFile::WriteOwner;
                QFile::setPermissions(folder, mode);
            }
        };
        if (!installed)
            setWritable(false);
        // The guard gives write access back whenever the test returns, even after a failed check,
        // so the tree can still be changed and cleaned up.
        const auto restore = qScopeGuard([&] { setWritable(true); });
        const QStringList before = snapshot();

        const QString dat = dir.filePath(u"n.dat"_s);
        const CliRun made = runCliIn(tree.programFolder(), {u"new"_s, u"-o"_s, dat}, environment);
        QCOMPARE(made.status, 0);
        QVERIFY(QFile::exists(dat));
        // Empty parts are skipped, so the trailing newline does not count as a second line.
        const QStringList lines = made.err.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 1, qPrintable(made.err));
        QVERIFY2(lines.front().startsWith(u"note: settings and logs are not kept (the run tree "_s +
                                          tree.baseFolder()),
                 qPrintable(made.err));
        // With HOME empty the settings folder lands under /.config, which a user cannot create;
        // otherwise it lies below the blocker file.
        const QString reason = emptyHome ? u"/.config/QJ6150/QJ6150: Permission denied"_s
                                         : blocker + u"/config/QJ6150/QJ6150: Not a directory"_s;
        QVERIFY2(lines.front().contains(reason), qPrintable(made.err));
        QCOMPARE(snapshot(), before);
    }

    // A value no list holds (TOT 21) is shown in brackets by every command
    // that shows settings in words, and none of them fails on it.
    void valuesNoListHoldsAreShownInBrackets()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(u"plain.dat"_s);
        const QString odd = dir.filePath(u"odd.dat"_s);
        const QString text = dir.filePath(u"odd.json"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, plain}).status, 0);
        QString json = QString::fromUtf8(runCli({u"dump"_s, plain}).out);
        // The pattern accepts any spacing after the colon, so it does not depend on how dump lays
        // out the JSON.
        const QRegularExpression tot(uR"("Tot": *\d+)"_s);
        QVERIFY(json.contains(tot));
        json.replace(tot, uR"("Tot": 21)"_s);
        writeFile(text, json.toUtf8());
        const CliRun loaded = runCli({u"load"_s, text, u"-o"_s, odd});
        QVERIFY2(loaded.status == 0, qPrintable(loaded.err));

        const CliRun report = runCli({u"report"_s, odd});
        QCOMPARE(report.status, 0);
        // The report puts the odd value in brackets in the TOT cell, and exits 0.
        QVERIFY(QString::fromUtf8(report.out).contains(u"<td>TOT</td><td>(21)</td>"_s));
        const CliRun diff = runCli({u"diff"_s, plain, odd});
        QCOMPARE(diff.status, 1);
        // diff shows both sides, Off for the plain pair and (21) for the odd one, and exits 1
        // because they differ.
        QVERIFY2(QString::fromUtf8(diff.out).contains(u"TOT: Off | (21)"_s), diff.out.constData());
    }

    // report: the printable report as HTML, on stdout or into a file written
    // whole; PDF is refused with the usage.
    void report()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(u"mine.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, data}).status, 0);
        const CliRun shown = runCli({u"report"_s, data});
        QCOMPARE(shown.status, 0);
        QVERIFY2(shown.err.isEmpty(), qPrintable(shown.err));
        const QString html = QString::fromUtf8(shown.out);
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
        // The report names the data file by its file name alone.
        QVERIFY(html.contains(u"<td>mine.dat</td>"_s));
        QVERIFY(html.contains(u"HF — Band F"_s));
        QVERIFY(html.contains(u"<th>CH No.</th><th>Frequency</th><th>Tone type</th>"_s));

        const QString out = dir.filePath(u"mine.html"_s);
        QCOMPARE(runCli({u"report"_s, data, u"-o"_s, out}).status, 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A report written to a file holds exactly what it prints on standard output.
        QCOMPARE(written.readAll(), shown.out);

        const CliRun pdf = runCli({u"report"_s, data, u"-o"_s, dir.filePath(u"mine.pdf"_s)});
        QCOMPARE(pdf.status, 2);
        QVERIFY(pdf.err.contains(u"usage: qj6150-cli report"_s));
        // The refused PDF report leaves no file behind.
        QVERIFY(!QFile::exists(dir.filePath(u"mine.pdf"_s)));

        // A folder with an accepted suffix is refused with status 1 as not a regular file, not as
        // a usage error.
        QVERIFY(QDir(dir.path()).mkdir(u"folder.html"_s));
        const CliRun folder = runCli({u"report"_s, data, u"-o"_s, dir.filePath(u"folder.html"_s)});
        QCOMPARE(folder.status, 1);
        QVERIFY2(folder.err.contains(u"not a regular file"_s), qPrintable(folder.err));

        const CliRun missing = runCli({u"report"_s, dir.filePath(u"none.dat"_s)});
        // A missing input is a failed run (status 1), not a usage error, and nothing is printed on
        // standard output.
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.out.isEmpty());
    }

private:
    // Holds the shared inputs made by initTestCase for the life of the test object.
    QTemporaryDir m_dir;
    // The folder of m_dir; tests copy p.dat, p.fre, p.bin and p.csv from it and never write into
    // it.
    QDir m_inputs;
};

// Runs the tests without a GUI application object, since the program under test runs in its own
// process.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
