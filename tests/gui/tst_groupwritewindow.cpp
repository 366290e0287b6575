/*
 * Drives the Write to Group of Radios window against DemoRadios running on the session's link. The
 * tests cover ticking ports, writing, the Stop confirmation, retranslation, the rule check before
 * a write, one cable reached under two names, and closing the main window during a write. Each
 * test opens the window through the main window's WriteToGroup action and clicks Write. It then
 * polls groupWrite() with a timeout until the write is no longer running, while the event loop
 * carries the transfer forward. Answers to prompts are queued beforehand with queueAnswer, and
 * they are used in the order the prompts appear.
 */
#include "core/radio/simulator/demoradios.h"
#include "core/session/session.h"
#include "gui/dialogs/groupwritewindow.h"
#include "support/guisession.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Column = GroupWriteWindow::Column;

namespace {

// Rows are found by the port number kept under Qt::UserRole in the port column, so row order does
// not matter. A missing port returns "(no row)", so the QCOMPARE fails with readable text instead
// of dereferencing a null item.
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
        // The fault is applied to COM201 only, so that row is expected to end as "wrong model"
        // while COM200 and COM202 are written.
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

        // Whole on the screen, over the main window.
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));

        QSignalSpy running(window, &GroupWriteWindow::runningChanged);
        // The summary counts each row as it ends, not only at the end.
        QStringList summaries;
        connect(window, &GroupWriteWindow::runningChanged, window, [&](bool on) {
            if (on)
                connect(window->groupWrite(), &GroupWrite::rowChanged, window, [&] {
                    // Only summaries taken while the write is running are collected. That is how
                    // "0 radios written, 1 failed" proves the count is updated when COM201 fails,
                    // before the others finish.
                    if (window->groupWrite()->isRunning())
                        summaries << window->summary()->text();
                });
        });
        window->writeButton()->click();
        // The configuration cannot be edited under the write.
        QVERIFY(!main.isEnabled());
        QVERIFY(window->isEnabled());
        QVERIFY(window->stopButton()->isEnabled());
        // Polling lasts up to 60 s and processes events between checks, which is what lets the
        // transfer make progress.
        QTRY_VERIFY_WITH_TIMEOUT(!window->groupWrite()->isRunning(), 60000);
        QVERIFY(main.isEnabled());
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"written, verified"_s);
        QCOMPARE(cell(*window, 201, Column::ResultColumn), u"wrong model"_s);
        QCOMPARE(cell(*window, 201, Column::RadioColumn), u"QJ999 Z100"_s);
        QCOMPARE(cell(*window, 202, Column::ResultColumn), u"written, verified"_s);
        QCOMPARE(cell(*window, 202, Column::RadioColumn), u"QJ615 Z100"_s);
        QCOMPARE(window->summary()->text(), u"2 radios written, 1 failed"_s);
        QVERIFY2(summaries.contains(u"0 radios written, 1 failed"_s),
                 qPrintable(summaries.join(u'|')));
        // scripts/screenshots.sh keeps the window as it stands for the README.
        if (const QString dir = qEnvironmentVariable("QJ_SCREENSHOT_DIR"); !dir.isEmpty())
            QVERIFY(window->grab().save(QDir(dir).filePath(u"group-write.png"_s)));
        // After a failed row, Retry is offered; Stop is disabled once nothing is running.
        QVERIFY(window->retryButton()->isEnabled());
        QVERIFY(!window->stopButton()->isEnabled());

        // Stop asks as the single write's Cancel does; No goes on. Then Yes
        // half way: every radio under way is stopped and must be written again.
        window->writeButton()->click();
        // The test waits until row 0 reaches 20 percent so that Stop is clicked in the middle of a
        // transfer, not before it or after it.
        QTRY_VERIFY_WITH_TIMEOUT(window->groupWrite()->row(0).percent >= 20, 60000);
        s.prompts.queueAnswer(PromptAnswer::No);
        window->stopButton()->click();
        QCOMPARE(s.prompts.texts().back(), u"Stop the transfer?"_s);
        QCOMPARE(s.prompts.prompts().back().buttons, PromptButtons::YesNo);
        // Answering No to the question keeps the write running.
        QVERIFY(window->groupWrite()->isRunning());
        s.prompts.queueAnswer(PromptAnswer::Yes);
        window->stopButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->groupWrite()->isRunning(), 60000);
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"stopped: write it again"_s);
        QCOMPARE(cell(*window, 202, Column::ResultColumn), u"stopped: write it again"_s);
        QVERIFY(main.isEnabled());
        QVERIFY(!running.isEmpty());

        // A language switch retranslates the window and its rows.
        s.ws->settings.language = Language::Chinese;
        main.applyLanguageChangeIfNeeded();
        QCOMPARE(window->windowTitle(), u"批量写频"_s);
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"已停止：请重新写入"_s);
        QCOMPARE(window->table()->horizontalHeaderItem(Column::PortColumn)->text(), u"端口"_s);
    }

    // The radios are not written while the configuration breaks the radio's
    // rules, unless "Write anyway" is chosen and confirmed.
    void writeCheckedAgainstTheRadiosRules()
    {
        GuiSession s;
        DemoRadios demos(s.ws->link);
        QString error;
        QVERIFY2(demos.start(1, false, &error), qPrintable(error));
        // A power of 3 is outside the offered Low, Mid and High, so the rule check before the
        // write refuses it.
        s.ws->document.unrecorded().channels.at(0, 1, 1).Power = 3;
        s.window->action(MainCaptions::Entry::WriteToGroup)->trigger();
        GroupWriteWindow *window = s.window->groupWriteWindow();
        window->setChecked(200, true);
        window->writeButton()->click();
        QCOMPARE(s.prompts.prompts().back().text,
                 u"The configuration breaks a rule of the radio; it was not written."_s);
        QCOMPARE(s.prompts.prompts().back().informativeText,
                 u"CB EU CH 1: Power: 3 is not one of the values the windows offer (Low, Mid, "
                 "High)"_s);
        // A refused write creates no GroupWrite and leaves the row's result empty.
        QVERIFY(!window->groupWrite());
        QCOMPARE(cell(*window, 200, Column::ResultColumn), QString());

        // Two answers are queued because the second click raises two prompts in turn, and Yes must
        // be given to both.
        s.prompts.queueAnswer(PromptAnswer::Yes);
        s.prompts.queueAnswer(PromptAnswer::Yes);
        window->writeButton()->click();
        QVERIFY(window->groupWrite());
        QTRY_VERIFY_WITH_TIMEOUT(!window->groupWrite()->isRunning(), 60000);
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"written, verified"_s);
    }

    // One cable listed twice (a [ports] name of its link and its own port) is
    // written once; the other row says where.
    void oneCableListedTwiceIsWrittenOnce()
    {
        GuiSession s;
        DemoRadios demos(s.ws->link);
        QString error;
        QVERIFY2(demos.start(1, false, &error), qPrintable(error));
        QTemporaryDir dir;
        const QString link = dir.filePath(u"usb-cable-if00-port0"_s);
        // A symlink in a QTemporaryDir points at the demo radio's device. The link is removed
        // along with the directory when the test ends.
        QVERIFY(QFile::link(s.ws->link.demoRadioDevice, link));
        // COM5 is mapped to the symlink in the [ports] section, so COM5 and COM200 reach the same
        // device.
        QVERIFY(s.ws->settings.ini.file().write(u"ports"_s, u"COM5"_s, link));
        s.window->action(MainCaptions::Entry::WriteToGroup)->trigger();
        GroupWriteWindow *window = s.window->groupWriteWindow();
        for (int port : {5, 200})
            window->setChecked(port, true);
        window->writeButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->groupWrite()->isRunning(), 60000);
        // Only one radio is actually written, even though two rows were ticked.
        QCOMPARE(window->groupWrite()->size(), 1);
        QCOMPARE(cell(*window, 5, Column::ResultColumn), u"written, verified"_s);
        QCOMPARE(cell(*window, 200, Column::ResultColumn), u"the same cable as COM5"_s);
        // The row that was skipped is not counted as a failure, and the summary uses the singular
        // "radio".
        QCOMPARE(window->summary()->text(), u"1 radio written, 0 failed"_s);
    }

    // Closing the main window while radios are written asks first; No keeps
    // both windows, Yes stops the radios and no window is left behind.
    void closingTheMainWindowDuringAGroupWrite()
    {
        GuiSession s;
        DemoRadios demos(s.ws->link);
        QString error;
        QVERIFY2(demos.start(2, true, &error), qPrintable(error));
        MainWindow &main = *s.window;
        // The window is shown so that close() and the isVisible checks below have a visible window
        // to act on.
        main.show();
        main.action(MainCaptions::Entry::WriteToGroup)->trigger();
        GroupWriteWindow *window = main.groupWriteWindow();
        for (int port : {200, 201})
            window->setChecked(port, true);
        window->writeButton()->click();
        // The test waits until row 0 reaches 5 percent so the close comes while the write is under
        // way.
        QTRY_VERIFY_WITH_TIMEOUT(window->groupWrite()->row(0).percent >= 5, 60000);

        s.prompts.queueAnswer(PromptAnswer::No);
        // When the answer is No, close() returns false and both windows stay open with the write
        // still running.
        QVERIFY(!main.close());
        QCOMPARE(s.prompts.texts().back(), u"A write to 2 radios is running. Stop it and quit?"_s);
        QVERIFY(main.isVisible() && window->isVisible());
        QVERIFY(window->groupWrite()->isRunning());

        s.prompts.queueAnswer(PromptAnswer::Yes);
        // When the answer is Yes, the close goes ahead. The write is stopped, both windows are
        // hidden, and row 0 records Stopped.
        QVERIFY(main.close());
        QVERIFY(!window->groupWrite()->isRunning());
        QVERIFY(!window->isVisible());
        QVERIFY(!main.isVisible());
        QCOMPARE(int(window->groupWrite()->row(0).result), int(RadioWriteResult::Stopped));
    }
};

QTEST_MAIN(TstGroupWriteWindow)
#include "tst_groupwritewindow.moc"
