#include "app/workspace.h"
#include "data/configurationjson.h"
#include "data/defaultdata.h"
#include "support/cliprocess.h"
#include "support/testtree.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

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
            ws->setBandFromNumber(0);
            DefaultData(*ws).LoadDefaultData(DefaultData::Kind::New);
        }
        QCOMPARE(QJsonDocument::fromJson(dumped.out).object(),
                 configurationToJson(ws->WorkingData));
        QCOMPARE(QJsonDocument::fromJson(dumped.out)[u"RadioSettings"_s][u"Band"_s].toInt(), band);
    }

    void dumpRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown version")
            << QByteArray("X100") + QByteArray(1234, '\0') << u"Unknown version Of DataFile!"_s;
        QTest::newRow("short") << QByteArray("Z100") + QByteArray(1000, '\0')
                               << u"Fail to start the software. This version does not exist."_s;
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
        QCOMPARE(run.err.trimmed(), message);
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
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains("usage"));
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
