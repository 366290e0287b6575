/*
 * Checks how serial devices get COM numbers: ComPorts::numberOfDevice maps a device path to a
 * number, list merges the ports named in the ini's ports section with those a FakePortSource
 * reports plus one extra device, deviceFor looks a number up again, and sameDevice decides whether
 * two paths lead to one device. Each test builds its own temporary ini or link tree, so the
 * results do not depend on the machine's real ports.
 */
#include "core/radio/ports/comports.h"
#include "core/support/inifile.h"
#include "support/fakeportsource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using ComPorts::Entry;

namespace {
// Renders each entry as its text, '=', then its device, such as
// COM5=/dev/serial/by-id/usb-radio-cable, so a whole list compares in one QCOMPARE.
QStringList texts(const std::vector<Entry> &entries)
{
    QStringList result;
    for (const Entry &e : entries)
        result << e.text() + u'=' + e.device;
    return result;
}
} // namespace

class TstComPorts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the ranges: ttyS0..31 give 1..32, ttyUSB counts from 33, ttyACM1 gives 66, a
    // Windows name keeps its own number, and ttyS32 or rfcomm0 give 0.
    void numbers_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::newRow("ttyS0") << u"/dev/ttyS0"_s << 1;
        QTest::newRow("ttyS31") << u"/dev/ttyS31"_s << 32;
        QTest::newRow("ttyS32") << u"/dev/ttyS32"_s << 0;
        QTest::newRow("ttyUSB0") << u"/dev/ttyUSB0"_s << 33;
        QTest::newRow("ttyACM1") << u"/dev/ttyACM1"_s << 66;
        QTest::newRow("Windows COM3") << u"COM3"_s << 3;
        QTest::newRow("other") << u"/dev/rfcomm0"_s << 0;
    }
    void numbers()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QCOMPARE(ComPorts::numberOfDevice(device), number);
    }

    // Ini entries come first in their given order, then the source's devices sorted by number,
    // then the extra device as COM200. The key junk yields no entry, and ttyUSB0 is absent because
    // the ini already gives its number 33 to /dev/pts/7.
    void listOrder()
    {
        QTemporaryDir dir;
        const IniFile ini(dir.filePath(u"mysetup.ini"_s));
        ini.write(u"ports"_s, u"COM5"_s, u"/dev/serial/by-id/usb-radio-cable"_s);
        ini.write(u"ports"_s, u"COM33"_s, u"/dev/pts/7"_s);
        ini.write(u"ports"_s, u"junk"_s, u"/dev/null"_s);
        const FakePortSource source({u"/dev/ttyUSB0"_s, u"/dev/ttyS0"_s, u"/dev/rfcomm1"_s,
                                     u"/dev/rfcomm0"_s, u"/dev/ttyACM0"_s});
        QCOMPARE(
            texts(ComPorts::list(ini, source, u"/dev/pts/9"_s)),
            (QStringList{u"COM5=/dev/serial/by-id/usb-radio-cable"_s, u"COM33=/dev/pts/7"_s,
                         u"COM1=/dev/ttyS0"_s, u"COM65=/dev/ttyACM0"_s, u"COM97=/dev/rfcomm0"_s,
                         u"COM98=/dev/rfcomm1"_s, u"COM200=/dev/pts/9"_s}));
        // deviceFor finds a number the ini assigns. Neither the extra device's 200 nor the
        // unassigned 4 is found: both give an empty string.
        QCOMPARE(ComPorts::deviceFor(33, ini, source), u"/dev/pts/7"_s);
        QCOMPARE(ComPorts::deviceFor(200, ini, source), QString());
        QCOMPARE(ComPorts::deviceFor(4, ini, source), QString());
    }

    // One cable is known under several names: its node, a by-id link (often
    // relative), a path with detours. A cable that is unplugged has no node;
    // its names still compare by where they lead.
    void sameDevice_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("a link and its device") << u"by-id/usb-cable"_s << u"/dev/null"_s << true;
        QTest::newRow("a relative link") << u"by-id/relative"_s << u"/dev/null"_s << true;
        QTest::newRow("a detour") << u"/dev/../dev/null"_s << u"/dev/null"_s << true;
        QTest::newRow("two links") << u"by-id/usb-cable"_s << u"by-id/relative"_s << true;
        QTest::newRow("two devices") << u"by-id/usb-cable"_s << u"/dev/zero"_s << false;
        QTest::newRow("unplugged, by its link")
            << u"by-id/unplugged"_s << u"/dev/ttyUSB97"_s << true;
        QTest::newRow("unplugged, two ports") << u"/dev/ttyUSB97"_s << u"/dev/ttyUSB98"_s << false;
    }
    void sameDevice()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"by-id"_s));
        QVERIFY(QFile::link(u"/dev/null"_s, dir.filePath(u"by-id/usb-cable"_s)));
        // One ../ per slash in the path, plus one, climbs from dir/by-id to the root. For /tmp/x,
        // three steps lead from /tmp/x/by-id to /, so the link reaches /dev/null.
        const QString up = QString(u"../"_s).repeated(dir.path().count(u'/') + 1);
        QVERIFY(::symlink(QFile::encodeName(up + u"dev/null"_s).constData(),
                          QFile::encodeName(dir.filePath(u"by-id/relative"_s)).constData()) == 0);
        QVERIFY(QFile::link(u"/dev/ttyUSB97"_s, dir.filePath(u"by-id/unplugged"_s)));
        // Names without a leading slash are taken inside the temporary folder.
        const auto place = [&](const QString &name) -> QString {
            return name.startsWith(u'/') ? name : dir.filePath(name);
        };
        // Both argument orders must give the same answer.
        QCOMPARE(ComPorts::sameDevice(place(a), place(b)), same);
        QCOMPARE(ComPorts::sameDevice(place(b), place(a)), same);
    }

    // A default IniFile and an empty source leave the list empty.
    void noIniNoPorts()
    {
        const IniFile ini;
        const FakePortSource source;
        QVERIFY(ComPorts::list(ini, source).empty());
    }
};

QTEST_GUILESS_MAIN(TstComPorts)
#include "tst_comports.moc"
