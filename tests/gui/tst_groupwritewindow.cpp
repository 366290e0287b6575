#include "core/radio/simulator/demoradios.h"
#include "core/session/session.h"
#include "gui/dialogs/groupwritewindow.h"
#include "support/guisession.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using Column = GroupWriteWindow::Column;

namespace {

QString cell(GroupWriteWindow &window, int port, int column)
{
    QTableWidget *table = window.table();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, Column::PortColumn)->data(Qt::UserRole).toInt() == port)
            return table->item(row, column)->text();
    }
    return u"(no row)"_s;
}

} // namespace

// The window of Write to Group of Radios over three unpaced demo radios.
class TstGroupWriteWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheTickedRadiosAndStops()
    {
        GuiSession s;
        DemoRadios demos(s.ws->link);
        QString error;
        QVERIFY2(demos.start(3, false, &error), qPrintable(error));
        QVERIFY(demos.applyFault(u"COM201=model"_s, &error));

        MainWindow &main = *s.window;
        main.action(MainCaptions::Entry::WriteToGroup)->trigger();
        GroupWriteWindow *window = main.groupWriteWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->isModal());
        for (int port : {200, 201, 202}) {
            QVERIFY(cell(*window, port, Column::PortColumn).startsWith(u"COM%1"_s.arg(port)));
            window->setChecked(port, true);
        }

        QSignalSpy running(window, &GroupWriteWindow::runningChanged);
        window->writeButton()->click();
        // The configuration cannot be edited under the write.
        QVERIFY(!main.isEnabled());
        QVERIFY(window->isEnabled());
        QVERIFY(window->stopButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window->groupWrite()->isRunning(), 60000);
        QVERIFY(main.isEnabled());
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"written, verified"_s);
        QCOMPARE(cell(*window, 201, Column::ResultColumn), u"wrong model"_s);
        QCOMPARE(cell(*window, 201, Column::RadioColumn), u"QJ999 Z100"_s);
        QCOMPARE(cell(*window, 202, Column::ResultColumn), u"written, verified"_s);
        QCOMPARE(cell(*window, 202, Column::RadioColumn), u"QJ615 Z100"_s);
        QCOMPARE(window->summary()->text(), u"2 radios written, 1 failed"_s);
        // scripts/screenshots.sh keeps the window as it stands for the README.
        if (const QString dir = qEnvironmentVariable("QJ_SCREENSHOT_DIR"); !dir.isEmpty())
            QVERIFY(window->grab().save(QDir(dir).filePath(u"group-write.png"_s)));
        QVERIFY(window->retryButton()->isEnabled());
        QVERIFY(!window->stopButton()->isEnabled());

        // Stop half way: every radio under way is stopped and must be written again.
        window->writeButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->groupWrite()->row(0).percent >= 20, 60000);
        window->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->groupWrite()->isRunning(), 60000);
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"stopped: write it again"_s);
        QCOMPARE(cell(*window, 202, Column::ResultColumn), u"stopped: write it again"_s);
        QVERIFY(main.isEnabled());
        QVERIFY(!running.isEmpty());
    }
};

QTEST_MAIN(TstGroupWriteWindow)
#include "tst_groupwritewindow.moc"
