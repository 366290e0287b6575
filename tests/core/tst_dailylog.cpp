#include "core/support/dailylog.h"

#include <QDir>
#include <QFile>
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
