/*
 * Tests how PortList builds its serial-port entries from a FakePortSource. Each entry joins a COM
 * number, the device path and the source's details, and the texts that differ by language are the
 * permission note and the demo radio. The session from TestTree supplies the link on which the
 * fake source and the demo device are set before listing. Further tests check the help shown for a
 * port that cannot be opened, a port named in the settings through a symbolic link, and reading
 * the number back out of an entry's text.
 */
#include "core/radio/ports/portlist.h"
#include "core/session/session.h"
#include "support/fakeportsource.h"
#include "support/testtree.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kChina(QLocale::Chinese, QLocale::China);

// Vendor and product ids of -1 mark a device without them, and the expected texts then show no
// "(vid:pid)" suffix.
SerialPortDetails usb(QString device, QString manufacturer, QString description, int vid, int pid)
{
    return {std::move(device), std::move(manufacturer), std::move(description), vid, pid};
}

} // namespace

class TstPortList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        // The expected numbers are COM1 for /dev/ttyS0, COM3 for a name that is already COM3, then
        // 33, 34, 65, 97 for the USB, ACM and rfcomm devices, and 200 for the demo radio.
        QTest::newRow("English")
            << kEnglish
            << QStringList{u"COM1 — /dev/ttyS0"_s,
                           u"COM3"_s,
                           u"COM33 — /dev/ttyUSB0 — FTDI FT232R USB UART (0403:6001)"_s,
                           u"COM34 — /dev/ttyUSB1 — USB Serial (1a86:7523)"_s,
                           u"COM65 — /dev/ttyACM0 (no permission)"_s,
                           u"COM97 — /dev/rfcomm0 — Silicon Labs"_s,
                           u"COM200 — demo radio"_s};
        QTest::newRow("Chinese")
            << kChina
            << QStringList{u"COM1 — /dev/ttyS0"_s,
                           u"COM3"_s,
                           u"COM33 — /dev/ttyUSB0 — FTDI FT232R USB UART (0403:6001)"_s,
                           u"COM34 — /dev/ttyUSB1 — USB Serial (1a86:7523)"_s,
                           u"COM65 — /dev/ttyACM0 (无权限)"_s,
                           u"COM97 — /dev/rfcomm0 — Silicon Labs"_s,
                           u"COM200 — 演示电台"_s};
    }
    void entries()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        TestTree tree;
        const auto ws = tree.start(locale);
        auto source = std::make_shared<FakePortSource>();
        // Manufacturer and description are joined by a blank, and the ids are shown as four
        // lower-case hex digits. Silicon Labs, whose description repeats its manufacturer, is
        // shown once.
        source->setPorts({
            usb(u"/dev/ttyS0"_s, {}, {}, -1, -1),
            usb(u"COM3"_s, {}, {}, -1, -1),
            usb(u"/dev/ttyUSB0"_s, u"FTDI"_s, u"FT232R USB UART"_s, 0x0403, 0x6001),
            // A chip that names no manufacturer.
            usb(u"/dev/ttyUSB1"_s, {}, u"USB Serial"_s, 0x1a86, 0x7523),
            usb(u"/dev/ttyACM0"_s, {}, {}, -1, -1),
            // A manufacturer without identifiers.
            usb(u"/dev/rfcomm0"_s, u"Silicon Labs"_s, u"Silicon Labs"_s, -1, -1),
        });
        // The fake source refuses to open /dev/ttyACM0, which the entry marks as "(no permission)"
        // in the session's language.
        source->deny({u"/dev/ttyACM0"_s});
        ws->link.portSource = source;
        // The demo device is listed last as COM200, under the demo radio's name instead of its
        // path.
        ws->link.demoRadioDevice = u"/dev/pts/9"_s;

        const PortList::Listing listing = PortList::ListSerialPorts(ws->link);
        QCOMPARE(listing.texts(), texts);
        QCOMPARE(listing.first, 1);
        // numberOf must read back from every entry's text the number the listing gave it.
        for (const PortList::Item &item : listing.items)
            QCOMPARE(PortList::numberOf(item.text), item.number);
        QCOMPARE(listing.items.at(6).number, 200);
    }

    void permissionHelpNamesTheGroupAndTheFixes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("parts");
        // The help must name the device, the group and the adduser command with the advice to log
        // in again, and mention a udev rule. A group other than dialout is named in its place.
        QTest::newRow("English, dialout")
            << kEnglish << u"dialout"_s
            << QStringList{u"/dev/ttyUSB0"_s, u"group dialout"_s,
                           u"sudo adduser $USER dialout, then log in again"_s, u"udev rule"_s};
        QTest::newRow("English, another group")
            << kEnglish << u"uucp"_s << QStringList{u"group uucp"_s, u"sudo adduser $USER uucp"_s};
        // Without a known group the command still names dialout, and the check below requires that
        // no sentence about which group the device belongs to is written.
        QTest::newRow("English, group unknown")
            << kEnglish << QString() << QStringList{u"sudo adduser $USER dialout"_s};
        QTest::newRow("Chinese") << kChina << u"dialout"_s
                                 << QStringList{u"无权打开 /dev/ttyUSB0"_s, u"dialout 组"_s,
                                                u"sudo adduser $USER dialout，然后重新登录"_s,
                                                u"udev 规则"_s};
    }
    void permissionHelpNamesTheGroupAndTheFixes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, group);
        QFETCH(QStringList, parts);
        const Language language =
            locale.language() == QLocale::Chinese ? Language::Chinese : Language::English;
        // The item carries an access record marked false together with the group that owns the
        // device.
        PortList::Item item{33, {}, u"/dev/ttyUSB0"_s, PortAccess{false, group}};
        const QString help = PortList::permissionHelp(item, language);
        for (const QString &part : parts)
            QVERIFY2(help.contains(part), qPrintable(help));
        if (group.isEmpty())
            QVERIFY2(!help.contains(u"belongs"_s), qPrintable(help));

        // With the access record reset to its default, no help text is produced.
        item.access = {};
        QCOMPARE(PortList::permissionHelp(item, language), QString());
    }

    // A port named in the settings through a link gets the details of the device it points at.
    void detailsFollowALinkFromTheSettings()
    {
        TestTree tree;
        // Only the device file is real; the settings name the link to it as COM5.
        tree.writeFile(u"dev/ttyUSB3"_s, {});
        const QString device = tree.path(u"dev/ttyUSB3"_s);
        const QString link = tree.path(u"dev/usb-cable-if00"_s);
        QVERIFY(QFile::link(device, link));
        tree.writeFile(u"language/mysetup.ini"_s, "[ports]\nCOM5=" + link.toUtf8() + "\n");
        const auto ws = tree.start();
        auto source = std::make_shared<FakePortSource>();
        // The fake source knows the device under its real path only, so the details can reach the
        // entry only by resolving the link.
        source->setPorts({usb(device, u"Prolific"_s, u"USB-Serial Controller"_s, 0x067b, 0x2303)});
        ws->link.portSource = source;
        // The entry keeps the number from the settings and shows the link's path, with the details
        // of the device behind it.
        QCOMPARE(PortList::ListSerialPorts(ws->link).items.front().text,
                 u"COM5 — "_s + link + u" — Prolific USB-Serial Controller (067b:2303)"_s);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("number");
        // The number is the digits right after COM. An entry without digits, or empty text, gives
        // 0.
        QTest::newRow("bare") << u"COM5"_s << 5;
        QTest::newRow("explained") << u"COM33 — /dev/ttyUSB0 — FTDI"_s << 33;
        QTest::newRow("no number") << u"COM — demo"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void numbers()
    {
        QFETCH(QString, entry);
        QFETCH(int, number);
        QCOMPARE(PortList::numberOf(entry), number);
    }
};

QTEST_GUILESS_MAIN(TstPortList)
#include "tst_portlist.moc"
