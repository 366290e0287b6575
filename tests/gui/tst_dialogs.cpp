/*
 * Tests the port dialog and the About dialog on a GuiSession. For the port dialog the tests cover
 * which ports are listed and which one is preselected, how the selection follows devices as they
 * come and go, how a port without access is explained, and what OK and Cancel write to the link
 * and to language/mysetup.ini. PortFixture puts a FakePortSource and a stored port number in place
 * before any dialog is built, so each test sets what the dialog finds when it opens. entries()
 * flattens a combo box so its item texts can be compared in one step. The Chinese cases build the
 * session with a Chinese locale and check captions only.
 */
#include "core/session/session.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/portdialog.h"
#include "support/fakeportsource.h"
#include "support/guisession.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The device list and the port number must be set here, before the test constructs a PortDialog,
// because the dialog reads them when it opens.
struct PortFixture
{
    GuiSession session;
    std::shared_ptr<FakePortSource> ports = std::make_shared<FakePortSource>();

    explicit PortFixture(QStringList devices, int storedPort)
    {
        ports->setDevices(std::move(devices));
        // The link keeps a shared pointer to the fake source, so calling setDevices later in a
        // test changes what the next refreshList sees.
        session.ws->link.portSource = ports;
        session.ws->link.ports.portNumber = qint16(storedPort);
    }
    // This is the ini in the session's file tree. Tests compare it with an earlier copy, byte for
    // byte, to tell whether OK or Cancel wrote to it.
    QByteArray ini() const { return session.tree.readFile(u"language/mysetup.ini"_s); }
};

QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

class TstDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stored port 5 is in the list, so it is shown. Stored port 7 is not, so the first entry,
    // COM3, is chosen and PortID becomes 3.
    void portDialogShowsTheStoredPortOrTheFirst_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("portId");
        QTest::newRow("stored 5") << 5 << u"COM5"_s << 5;
        QTest::newRow("stored 7") << 7 << u"COM3"_s << 3;
    }
    void portDialogShowsTheStoredPortOrTheFirst()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, portId);
        // The platform reports COM3 then COM5.
        PortFixture f({u"COM3"_s, u"COM5"_s}, stored);
        PortDialog dialog(f.session.ws->link);
        QCOMPARE(dialog.windowTitle(), u"Communication Port"_s);
        QCOMPARE(entries(dialog.list()), (QStringList{u"COM3"_s, u"COM5"_s}));
        QCOMPARE(dialog.list()->currentText(), shown);
        QCOMPARE(dialog.PortID(), portId);
        QVERIFY(dialog.refreshTimer()->isActive());
        QCOMPARE(dialog.refreshTimer()->interval(), 1000);

        dialog.accept();
        QCOMPARE(f.session.ws->link.ports.portNumber, portId);
        // On accept, the chosen port goes both into the link and into a `comPort=` line in the
        // ini.
        QVERIFY(f.ini().contains(QByteArray("comPort=" + QByteArray::number(portId))));
        QVERIFY(!dialog.refreshTimer()->isActive());
    }

    // The timer's tick is run by hand: its wiring is checked above.
    void pluggingAdaptersKeepsTheSelection()
    {
        // As the expected texts show, /dev/ttyUSB0 is listed as COM33 and /dev/ttyUSB1 as COM34,
        // so a stored 34 preselects ttyUSB1.
        PortFixture f({u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s}, 34);
        PortDialog dialog(f.session.ws->link);
        dialog.show();
        QCOMPARE(dialog.list()->currentText(), u"COM34 — /dev/ttyUSB1"_s);
        // A new device inserted ahead moves ttyUSB1 from index 1 to index 2. The selection stays
        // on COM34, so the dialog follows the port and not the row.
        f.ports->setDevices({u"/dev/ttyS0"_s, u"/dev/ttyUSB0"_s, u"/dev/ttyUSB1"_s});
        dialog.refreshList();
        QCOMPARE(dialog.list()->count(), 3);
        QCOMPARE(dialog.list()->currentText(), u"COM34 — /dev/ttyUSB1"_s);
        QCOMPARE(dialog.PortID(), 34);
        // Once the selected device is gone, the only remaining entry, COM33, is taken and PortID
        // follows it.
        f.ports->setDevices({u"/dev/ttyUSB0"_s});
        dialog.refreshList();
        QCOMPARE(entries(dialog.list()), QStringList{u"COM33 — /dev/ttyUSB0"_s});
        QCOMPARE(dialog.PortID(), 33);
        // With an empty list there is no selection and PortID falls back to 0.
        f.ports->setDevices({});
        dialog.refreshList();
        QCOMPARE(dialog.list()->count(), 0);
        QCOMPARE(dialog.PortID(), 0);
        // A device that appears after the list was empty becomes the selection, and accepting
        // stores its number, 65.
        f.ports->setDevices({u"/dev/ttyACM0"_s});
        dialog.refreshList();
        QCOMPARE(dialog.list()->currentText(), u"COM65 — /dev/ttyACM0"_s);
        dialog.accept();
        QCOMPARE(f.session.ws->link.ports.portNumber, 65);
    }

    // Ticks between key presses in the open list must not reset its highlight.
    void keysWorkInTheOpenListWhileItRefreshes()
    {
        // The stored port 1 selects ttyS0 (COM1). Two Down presses then reach ttyS2 (COM3), with a
        // refresh after each press. If a refresh reset the highlight, Return would pick a
        // different row.
        PortFixture f({u"/dev/ttyS0"_s, u"/dev/ttyS1"_s, u"/dev/ttyS2"_s}, 1);
        PortDialog dialog(f.session.ws->link);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.list()->showPopup();
        QAbstractItemView *view = dialog.list()->view();
        // QTRY is used because the popup may become visible only after more events are processed.
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Down);
        dialog.refreshList();
        QTest::keyClick(view, Qt::Key_Down);
        dialog.refreshList();
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(dialog.list()->currentText(), u"COM3 — /dev/ttyS2"_s);
        QCOMPARE(dialog.PortID(), 3);
    }

    void portWithoutPermissionIsExplainedInTheDialog()
    {
        PortFixture f({u"/dev/ttyS0"_s, u"/dev/ttyUSB0"_s}, 33);
        // ttyUSB0 is reported as inaccessible. Stored port 33 selects it, so its entry carries the
        // "(no permission)" suffix and the note is shown.
        f.ports->deny({u"/dev/ttyUSB0"_s});
        PortDialog dialog(f.session.ws->link);
        QCOMPARE(dialog.list()->currentText(), u"COM33 — /dev/ttyUSB0 (no permission)"_s);
        QVERIFY(!dialog.permissionNote()->isHidden());
        QVERIFY(dialog.permissionNote()->text().contains(u"sudo adduser $USER dialout"_s));
        // Selecting the accessible ttyS0 hides the note, so the note tracks the current entry and
        // not the list as a whole.
        dialog.list()->setCurrentIndex(0);
        QVERIFY(dialog.permissionNote()->isHidden());
        // Permission granted (the user logged in again in the dialout group).
        dialog.list()->setCurrentIndex(1);
        // Clearing the denied set and refreshing removes the suffix from the still-selected entry
        // and hides the note again.
        f.ports->deny({});
        dialog.refreshList();
        QCOMPARE(dialog.list()->currentText(), u"COM33 — /dev/ttyUSB0"_s);
        QVERIFY(dialog.permissionNote()->isHidden());
    }

    void longPortNamesKeepThreeDigits()
    {
        // A longer name keeps only its first three digits: COM1234 is listed and stored as port
        // 123.
        PortFixture f({u"COM1234"_s}, 1);
        PortDialog dialog(f.session.ws->link);
        QCOMPARE(entries(dialog.list()), QStringList{u"COM123 — COM1234"_s});
        dialog.accept();
        QCOMPARE(f.session.ws->link.ports.portNumber, 123);
    }

    void okWithoutSelectionLeavesTheIniAlone()
    {
        // With no devices nothing is selected (index -1). OK still sets the link's port to 0, but
        // the ini stays exactly as it was.
        PortFixture f({}, 4);
        const QByteArray before = f.ini();
        PortDialog dialog(f.session.ws->link);
        QCOMPARE(dialog.list()->currentIndex(), -1);
        QCOMPARE(dialog.PortID(), 0);
        dialog.accept();
        QCOMPARE(f.session.ws->link.ports.portNumber, 0);
        QCOMPARE(f.ini(), before);
    }

    void cancelChangesNothing()
    {
        PortFixture f({u"COM3"_s, u"COM5"_s}, 3);
        const QByteArray before = f.ini();
        PortDialog dialog(f.session.ws->link);
        // COM5 is picked but the dialog is cancelled, so the link keeps 3 and the ini is not
        // written.
        dialog.list()->setCurrentIndex(1);
        dialog.reject();
        QCOMPARE(f.session.ws->link.ports.portNumber, 3);
        QCOMPARE(f.ini(), before);
    }

    void portDialogInChinese()
    {
        GuiSession s(QLocale(QLocale::Chinese, QLocale::China));
        PortDialog dialog(s.ws->link);
        QCOMPARE(dialog.windowTitle(), u"通信端口"_s);
        QCOMPARE(dialog.findChild<QLabel *>(u"portLabel"_s)->text(), u"通信口"_s);
        QCOMPARE(dialog.findChild<QPushButton *>(u"okButton"_s)->text(), u"确定(&O)"_s);
        QCOMPARE(dialog.findChild<QPushButton *>(u"cancelButton"_s)->text(), u"取消(&C)"_s);
    }

    void englishAbout()
    {
        GuiSession s;
        AboutDialog about(*s.ws, s.prompts);
        QCOMPARE(about.findChild<QLabel *>(u"versionLabel"_s)->text(), u"Version 1.0.0"_s);
        QCOMPARE(about.findChild<QLabel *>(u"titleLabel"_s)->text(), u"QJ6150"_s);
        QCOMPARE(about.findChild<QLabel *>(u"descriptionLabel"_s)->text(),
                 u"QJ_6150 RADIO PROGRAMMING SOFTWARE"_s);
        QVERIFY(!about.findChild<QPushButton *>(u"systemInfoButton"_s));
        QCOMPARE(about.findChild<QPushButton *>(u"okButton"_s)->text(), u"&OK"_s);
    }

    void chineseAboutWithoutASystemInformationTool()
    {
        GuiSession s(QLocale(QLocale::Chinese, QLocale::China));
        AboutDialog about(*s.ws, s.prompts);
        QCOMPARE(about.findChild<QLabel *>(u"versionLabel"_s)->text(), u"版本 1.0.0"_s);
        QCOMPARE(about.findChild<QPushButton *>(u"okButton"_s)->text(), u"确定(&O)"_s);
        QPushButton *info = about.findChild<QPushButton *>(u"systemInfoButton"_s);
        QVERIFY(info);
        QCOMPARE(info->text(), u"系统信息(&S)..."_s);
        // In this session no system-information tool is available, so clicking the button shows
        // one message with only an OK button.
        info->click();
        QCOMPARE(s.prompts.texts(), QStringList{u"此时系统信息不可用"_s});
        QCOMPARE(s.prompts.prompts().front().buttons, PromptButtons::Ok);
    }
};

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
