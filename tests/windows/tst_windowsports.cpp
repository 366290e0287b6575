#include "core/radio/ports/comports.h"
#include "core/support/inifile.h"
#include "support/fakeportsource.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Windows names its serial ports by number; those numbers are kept as they
// are, and Linux device names mean nothing there.
class TstWindowsPorts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::newRow("COM3") << u"COM3"_s << 3;
        QTest::newRow("lower case") << u"com7"_s << 7;
        QTest::newRow("device namespace") << u"\\\\.\\COM12"_s << 12;
        QTest::newRow("above 255") << u"COM256"_s << 256;
        QTest::newRow("COM0") << u"COM0"_s << 0;
        QTest::newRow("too large") << u"COM32768"_s << 0;
        QTest::newRow("not a port") << u"COM3X"_s << 0;
        QTest::newRow("a Linux device") << u"/dev/ttyUSB0"_s << 0;
    }
    void numbers()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QCOMPARE(ComPorts::numberOfDevice(device), number);
    }

    // By number, not by name (COM10 after COM3); a port the settings give
    // its own number keeps it; the demo radio is COM200.
    void listOrder()
    {
        QTemporaryDir dir;
        const IniFile ini(dir.filePath(u"mysetup.ini"_s));
        ini.write(u"ports"_s, u"COM40"_s, u"COM4"_s);
        const FakePortSource source({u"COM10"_s, u"COM3"_s, u"COM4"_s});
        QStringList shown;
        for (const ComPorts::Entry &entry : ComPorts::list(ini, source, u"DEMO1"_s))
            shown << entry.text() + u'=' + entry.device;
        QCOMPARE(shown, (QStringList{u"COM40=COM4"_s, u"COM3=COM3"_s, u"COM10=COM10"_s,
                                     u"COM200=DEMO1"_s}));
        QCOMPARE(ComPorts::deviceFor(10, ini, source), u"COM10"_s);
    }
};

QTEST_GUILESS_MAIN(TstWindowsPorts)
#include "tst_windowsports.moc"
