#include "core/data/configurationjson.h"
#include "core/data/defaultdata.h"
#include "core/session/session.h"
#include "support/cliprocess.h"
#include "support/testtree.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The command-line companion, run from the build's run tree.
class TstCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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

        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        if (band == 0) {
            ws->profile.setBandFromNumber(0);
            ws->defaults().LoadDefaultData(DefaultData::Kind::New);
        }
        QCOMPARE(QJsonDocument::fromJson(dumped.out).object(),
                 configurationToJson(ws->document.data()));
        QCOMPARE(QJsonDocument::fromJson(dumped.out)[u"RadioSettings"_s][u"Band"_s].toInt(), band);
    }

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
        QCOMPARE(run.err.split(u'\n').front(), message);
        QVERIFY(run.err.contains(file)); // the file is named
    }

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
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        // Relative names land in the scratch folder, if anything were written.
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const CliRun run = runCli(arguments);
        QDir::setCurrent(before);
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains("usage"));
        QVERIFY(run.out.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(QDir(QFileInfo(dir.path()).absolutePath()).entryList({u"*fre"_s}).isEmpty());
    }

    void errorsNameWhatIsWrong()
    {
        QCOMPARE(runCli({u"dump"_s, u"--frobnicate"_s, u"x.dat"_s}).err.count(u"frobnicate"_s), 1);
        QVERIFY(runCli({u"frobnicate"_s}).err.contains(u"unknown command 'frobnicate'"_s));
    }

    void helpGoesToStandardOutput()
    {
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
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains(u"not a regular file"_s), qPrintable(run.err));
        }
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QVERIFY(!QFile::exists(dir.filePath(u"u.dat"_s)));

        // --base too, after the image is read.
        const QString image = dir.filePath(u"n.bin"_s);
        QCOMPARE(runCli({u"pack"_s, dat, u"-o"_s, image}).status, 0);
        const CliRun based =
            runCli({u"unpack"_s, image, u"-o"_s, dir.filePath(u"u.dat"_s), u"--base"_s, fifoDat});
        QCOMPARE(based.status, 1);
        QVERIFY(based.err.contains(u"not a regular file"_s));
    }

    void packWritesToStandardOutput()
    {
        QTemporaryDir dir;
        const QString dat = dir.filePath(u"n.dat"_s);
        QCOMPARE(runCli({u"new"_s, u"-o"_s, dat}).status, 0);
        const QString image = dir.filePath(u"n.bin"_s);
        QCOMPARE(runCli({u"pack"_s, dat, u"-o"_s, image}).status, 0);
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
        QVERIFY(installCli(tree.programFolder()));
        const QString dat = tree.path(u"n.dat"_s);
        const QString ini = tree.iniPath();
        QFile::remove(ini);

        QCOMPARE(runCliIn(tree.programFolder(), {u"dump"_s, u"missing.dat"_s}).status, 1);
        QVERIFY(!QFile::exists(ini));
        QCOMPARE(runCliIn(tree.programFolder(), {u"new"_s, u"-o"_s, dat}).status, 0);
        QVERIFY(QFile::exists(ini));
        const QByteArray settings = tree.readFile(u"language/mysetup.ini"_s);
        QFile::remove(ini);
        QCOMPARE(runCliIn(tree.programFolder(), {u"dump"_s, dat}).status, 0);
        QCOMPARE(runCliIn(tree.programFolder(), {u"pack"_s, dat, u"-o"_s, u"-"_s}).status, 0);
        QVERIFY(!QFile::exists(ini));
        QVERIFY(!settings.isEmpty());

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
        file.write("V102");
        file.close();
        const CliRun run = runCli({u"write"_s, u"--demo-radio"_s, dat});
        QCOMPARE(run.status, 1);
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
        if ((!installed || emptyHome) && geteuid() == 0)
            QSKIP("the superuser writes a read-only tree and /.config: this case needs a user");
        TestTree tree;
        tree.installReleaseData();
        QVERIFY(installCli(tree.programFolder()));
        if (installed)
            tree.writeFile(u"installed-tree"_s, "installed\n");
        QTemporaryDir dir;
        const QString blocker = dir.filePath(u"file"_s);
        QFile(blocker).open(QIODevice::WriteOnly);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"XDG_CONFIG_HOME"_s);
        environment.remove(u"XDG_DATA_HOME"_s);
        if (emptyHome) {
            environment.insert(u"HOME"_s, QString());
        } else {
            environment.insert(u"XDG_CONFIG_HOME"_s, blocker + u"/config"_s);
            environment.insert(u"XDG_DATA_HOME"_s, blocker + u"/data"_s);
        }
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
        const auto restore = qScopeGuard([&] { setWritable(true); });
        const QStringList before = snapshot();

        const QString dat = dir.filePath(u"n.dat"_s);
        const CliRun made = runCliIn(tree.programFolder(), {u"new"_s, u"-o"_s, dat}, environment);
        QCOMPARE(made.status, 0);
        QVERIFY(QFile::exists(dat));
        const QStringList lines = made.err.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 1, qPrintable(made.err));
        QVERIFY2(lines.front().startsWith(u"note: settings and logs are not kept (the run tree "_s +
                                          tree.baseFolder()),
                 qPrintable(made.err));
        const QString reason = emptyHome ? u"/.config/QJ6150/QJ6150: Permission denied"_s
                                         : blocker + u"/config/QJ6150/QJ6150: Not a directory"_s;
        QVERIFY2(lines.front().contains(reason), qPrintable(made.err));
        QCOMPARE(snapshot(), before);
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
        QVERIFY(html.contains(u"<td>mine.dat</td>"_s));
        QVERIFY(html.contains(u"HF — Band F"_s));
        QVERIFY(html.contains(u"<th>CH No.</th><th>Frequency</th><th>Tone type</th>"_s));

        const QString out = dir.filePath(u"mine.html"_s);
        QCOMPARE(runCli({u"report"_s, data, u"-o"_s, out}).status, 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), shown.out);

        const CliRun pdf = runCli({u"report"_s, data, u"-o"_s, dir.filePath(u"mine.pdf"_s)});
        QCOMPARE(pdf.status, 2);
        QVERIFY(pdf.err.contains(u"usage: qj6150-cli report"_s));
        QVERIFY(!QFile::exists(dir.filePath(u"mine.pdf"_s)));

        QVERIFY(QDir(dir.path()).mkdir(u"folder.html"_s));
        const CliRun folder = runCli({u"report"_s, data, u"-o"_s, dir.filePath(u"folder.html"_s)});
        QCOMPARE(folder.status, 1);
        QVERIFY2(folder.err.contains(u"not a regular file"_s), qPrintable(folder.err));

        const CliRun missing = runCli({u"report"_s, dir.filePath(u"none.dat"_s)});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
