#include "core/support/dailylog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstDailyLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hexText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("example") << QByteArray("\x02\x10\xff", 3) << u"0210FF"_s;
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("PROGRAM") << QByteArray("PROGRAM") << u"50524F4752414D"_s;
    }
    void hexText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DailyLog::hexText(bytes), text);
    }

    void linesAppendPerDay()
    {
        QTemporaryDir dir;
        QDateTime now(QDate(2024, 3, 15), QTime(23, 59, 58));
        DailyLog log(dir.path(), [&now] { return now; });

        QVERIFY(log.writeLine(u"发送数据"_s, u"0210FF"_s));
        now = now.addSecs(1);
        log.writeBytes(u"接收数据"_s, QByteArray("\x06", 1));
        now = now.addSecs(2); // past midnight
        log.writeBytes(u"发送数据"_s, QByteArray("END"));

        QFile first(QDir(dir.path()).filePath(u"log20240315.txt"_s));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(first.readAll()),
                 u"\"2024-03-15 23:59:58---发送数据: 0210FF\"\r\n"
                 "\"2024-03-15 23:59:59---接收数据: 06\"\r\n"_s);
        QFile second(QDir(dir.path()).filePath(u"log20240316.txt"_s));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(second.readAll()),
                 u"\"2024-03-16 00:00:01---发送数据: 454E44\"\r\n"_s);
    }

    // Day files are removed by the date in their name, more than 31 days old;
    // anything else in the folder (the program folder of a portable tree) stays.
    void oldDayFilesAreRemoved()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QStringList removed{u"log20240212.txt"_s, u"log20230101.txt"_s};
        const QStringList kept{
            u"log20240213.txt"_s, // 31 days before today
            u"log20240315.txt"_s, // today
            u"log20250101.txt"_s, // in the future: a clock that was wrong
            u"log20231301.txt"_s, // no such day
            u"log2023010.txt"_s,  u"log20230101.txt.bak"_s, u"mylog20230101.txt"_s, u"notes.txt"_s,
        };
        for (const QString &name : removed + kept) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(folder.mkdir(u"log20200101.txt"_s)); // a folder of that name is not ours
        DailyLog log(dir.path(), [] { return QDateTime(QDate(2024, 3, 15), QTime(8, 0)); });
        QCOMPARE(log.removeOldFiles(), 2);
        QStringList left = folder.entryList(QDir::Files);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
        QVERIFY(folder.exists(u"log20200101.txt"_s));
    }

    // A day's file stops growing at its limit: one line says so, and nothing
    // after it is written, whatever the size of later lines; the next day starts afresh.
    void dayFileStopsAtItsLimit()
    {
        QTemporaryDir dir;
        QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
        DailyLog log(
            dir.path(), [&now] { return now; }, 300);
        const QString path = log.filePathFor(now.date());
        int written = 0;
        while (log.writeLine(u"发送数据"_s, u"0123456789ABCDEF"_s))
            ++written;
        QVERIFY(written > 0);
        const qint64 full = QFileInfo(path).size();
        QVERIFY(!log.writeLine(u"发送数据"_s, u"00"_s));
        QVERIFY(!log.writeLine(u"发送数据"_s, QString(400, u'F')));
        QCOMPARE(QFileInfo(path).size(), full);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), written + 2); // the last line ends in LF too
        QCOMPARE(lines.at(written),
                 "\"2024-03-15 10:00:00---log limit 300 bytes: this day's log is full, later "
                 "lines are not kept\"\r");
        QVERIFY(full - lines.at(written).size() - 1 <= 300);

        now = now.addDays(1);
        QVERIFY(log.writeLine(u"发送数据"_s, u"00"_s));
    }

    // A line larger than the whole limit: the file says it is full at once.
    void oversizedFirstLine()
    {
        QTemporaryDir dir;
        const QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
        DailyLog log(
            dir.path(), [now] { return now; }, 100);
        QVERIFY(!log.writeLine(u"接收数据"_s, QString(200, u'A')));
        QVERIFY(!log.writeLine(u"接收数据"_s, u"00"_s));
        QFile file(log.filePathFor(now.date()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QCOMPARE(content.count('\n'), 1);
        QVERIFY(content.contains("this day's log is full"));
    }

    void unwritableFolderIsSkippedSilently()
    {
        QTemporaryDir dir;
        const QString missing = QDir(dir.path()).filePath(u"no/such/folder"_s);
        DailyLog log(missing);
        QVERIFY(!log.writeLine(u"发送数据"_s, u"00"_s));
        QVERIFY(!QDir(missing).exists());
    }
};

QTEST_GUILESS_MAIN(TstDailyLog)
#include "tst_dailylog.moc"
