/*
 * Checks WindowsNames::refusal. For a name Windows can take, it returns an empty text. Otherwise
 * it returns a message that names the reserved device in upper case, or says "dot or space" for a
 * trailing one, and contains the word choose.
 */
#include "core/support/windowsnames.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The names Windows takes for devices or silently shortens; the Windows build
// refuses to write a file under them (tests/windows checks that it does).
class TstWindowsNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusal_data()
    {
        QTest::addColumn<QString>("name");
        // What the refusal names, or empty when the name is fine.
        QTest::addColumn<QString>("refused");
        // The device is matched on the part before the first dot, blanks trimmed and in any case,
        // so "Con.tar.gz" and "aux .fre" are refused. Port numbers 1 to 9 and the superscript one
        // count; 0, 10, a longer word, a device inside a name and a name starting with a dot do
        // not.
        QTest::newRow("a data file") << u"radio.dat"_s << QString();
        QTest::newRow("no name") << QString() << QString();
        QTest::newRow("device") << u"NUL"_s << u"NUL"_s;
        QTest::newRow("device, any case, extension") << u"nul.dat"_s << u"NUL"_s;
        QTest::newRow("device, two extensions") << u"Con.tar.gz"_s << u"CON"_s;
        QTest::newRow("device, blank before the dot") << u"aux .fre"_s << u"AUX"_s;
        QTest::newRow("printer") << u"PRN.csv"_s << u"PRN"_s;
        QTest::newRow("serial port") << u"COM1.dat"_s << u"COM1"_s;
        QTest::newRow("last serial port") << u"com9"_s << u"COM9"_s;
        QTest::newRow("superscript port") << u"LPT\u00B9.txt"_s << u"LPT\u00B9"_s;
        QTest::newRow("console input") << u"CONIN$.dat"_s << u"CONIN$"_s;
        QTest::newRow("port ten is a file") << u"COM10.dat"_s << QString();
        QTest::newRow("port zero is a file") << u"LPT0.dat"_s << QString();
        QTest::newRow("longer word") << u"CONSOLE.dat"_s << QString();
        QTest::newRow("device inside a name") << u"my NUL.dat"_s << QString();
        QTest::newRow("dot first") << u".nul"_s << QString();
        QTest::newRow("trailing dot") << u"radio.dat."_s << u"dot or space"_s;
        QTest::newRow("trailing blank") << u"radio.dat "_s << u"dot or space"_s;
    }
    void refusal()
    {
        QFETCH(QString, name);
        QFETCH(QString, refused);
        const QString text = WindowsNames::refusal(name);
        // An expected refusal is only checked to be contained in the text, so the wording around
        // it may change. A fine name must give exactly an empty text.
        if (refused.isEmpty())
            QCOMPARE(text, QString());
        else
            QVERIFY2(text.contains(refused) && text.contains(u"choose"_s), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TstWindowsNames)
#include "tst_windowsnames.moc"
