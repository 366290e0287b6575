/*
 * Drives the weather channel editor through a fresh GuiSession per test: open it from the main
 * window, type into its frequency box, pick from its bandwidth and current-channel lists or click
 * the grid, then check both the grid's text and the settings stored in the session. WeatherSession
 * holds the session and the opened window, and open() must run before any helper that reads w.
 * Channel numbers k count from 1 while grid rows count from 0. The stored current channel is a
 * 0-based index, so channel 7 is stored as 6.
 */
#include "core/session/session.h"
#include "gui/common/numericentrybox.h"
#include "gui/common/twips.h"
#include "gui/editors/weatherchannelwindow.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using Column = WeatherChannelWindow::Column;

namespace {

// Bundles a started GUI session with its weather editor, plus helpers that address channels by
// their 1-based number.
struct WeatherSession
{
    WeatherSession() = default;

    WeatherChannelWindow *open()
    {
        // w stays null if the editor opened is not a WeatherChannelWindow, and every helper below
        // then dereferences it.
        w = qobject_cast<WeatherChannelWindow *>(s.window->openEditor(Editor::WeatherChannels));
        return w;
    }
    // Focus needs an active window.
    bool activate()
    {
        s.window->show();
        s.window->activateWindow();
        // Returns false if the window is not active before QTest's timeout; the mouse test checks
        // this, because focus changes drive its commits.
        return QTest::qWaitForWindowActive(s.window.get());
    }
    // Tests seed channels through this same reference before open() and read back through it what
    // the window stored.
    RadioSettings &settings() { return s.ws->document.unrecorded().settings; }
    WeatherChannel &channel(int k) { return settings().weather(k); }
    // Row k - 1 holds channel k, so cell(1, ...) reads the grid's first row.
    QString cell(int k, int column) const { return w->grid()->item(k - 1, column)->text(); }
    QStringList list() const
    {
        QStringList entries;
        // Entries come back in the combo's own order, which the tests compare against ascending
        // channel numbers.
        for (int i = 0; i < w->currentChannelList()->count(); ++i)
            entries << w->currentChannelList()->itemText(i);
        return entries;
    }
    // Types a frequency into channel k's cell and presses Enter.
    void enterFrequency(int k, const QString &typed)
    {
        // selectAll followed by Backspace empties the box first, so the typed text replaces the
        // cell's value; an empty typed string leaves the box empty, which empties the channel.
        w->editCell(k, Column::FrequencyColumn);
        NumericEntryBox *box = w->frequencyBox();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QPoint cellCentre(int k, int column) const
    {
        // The point is in viewport coordinates, the space the mouse events sent to the grid's
        // viewport use.
        return w->grid()->visualItemRect(w->grid()->item(k - 1, column)).center();
    }

    GuiSession s;
    WeatherChannelWindow *w = nullptr;
};

} // namespace

class TstWeatherWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The action is hidden, yet triggering it still opens the editor, and it is listed exactly
    // once among the open editors.
    void opensFromTheHiddenEntryAndTheTreeKey()
    {
        GuiSession s;
        QAction *entry = s.window->action(MainCaptions::Entry::WeatherChannel);
        QVERIFY(!entry->isVisible());
        entry->trigger();
        QWidget *w = s.window->findEditor(Editor::WeatherChannels);
        QVERIFY(qobject_cast<WeatherChannelWindow *>(w));
        QCOMPARE(s.window->openEditors().count(w), 1);
    }

    // The default data: channel 1 alone, while the stored current channel is 2.
    void defaultData()
    {
        WeatherSession t;
        // A copy taken before opening proves that opening the window stores nothing.
        const RadioSettings before = t.settings();
        WeatherChannelWindow *w = t.open();
        QCOMPARE(w->windowTitle(), u"Weather Channel"_s);
        QCOMPARE(t.list(), QStringList{u"1"_s});
        QCOMPARE(w->currentChannelList()->currentText(), u"1"_s);
        // The list shows "1" because channel 2 is unused, yet the stored index stays 1 (channel 2)
        // until the user picks an entry.
        QCOMPARE(t.settings().OptionFeatures.CurrentWeatherChannel(), 1);
        QVERIFY(t.settings() == before);
        QCOMPARE(t.cell(1, Column::FrequencyColumn), u"155.00000"_s);
        QCOMPARE(t.cell(1, Column::BandwidthColumn), u"Wide"_s);
        // Rows 2 to 32 keep their numbers but have blank frequency and bandwidth, so only channel
        // 1 is in use by default.
        for (int k = 2; k <= 32; ++k) {
            QCOMPARE(t.cell(k, Column::NumberColumn), QString::number(k));
            QCOMPARE(t.cell(k, Column::FrequencyColumn), QString());
            QCOMPARE(t.cell(k, Column::BandwidthColumn), QString());
        }
        QTableWidget *grid = w->grid();
        QCOMPARE(grid->rowCount(), 32);
        QVERIFY(grid->isColumnHidden(Column::UnusedColumn));
        QCOMPARE(grid->horizontalHeaderItem(Column::NumberColumn)->text(), u"CH No."_s);
        QCOMPARE(grid->horizontalHeaderItem(Column::FrequencyColumn)->text(), u"Frequency"_s);
        QCOMPARE(grid->horizontalHeaderItem(Column::BandwidthColumn)->text(), u"W/N"_s);
        // Sizes are given in twips and converted for w, so the expected pixels follow the screen's
        // resolution.
        QCOMPARE(grid->horizontalHeader()->height(), Twips::toPixelsY(510, *w));
        QCOMPARE(grid->columnWidth(Column::FrequencyColumn), Twips::toPixelsX(1200, *w));
        QVERIFY(w->frequencyBox()->isHidden());
        QVERIFY(w->bandwidthList()->isHidden());
        QCOMPARE(w->editedRow(), 0);
    }

    void captionsInChinese()
    {
        WeatherSession t;
        t.s.ws->settings.language = Language::Chinese;
        WeatherChannelWindow *w = t.open();
        QCOMPARE(w->windowTitle(), u"气象信道"_s);
        QCOMPARE(w->currentChannelLabel()->text(), u"当前气象信道"_s);
        QCOMPARE(w->grid()->horizontalHeaderItem(Column::NumberColumn)->text(), u"信道"_s);
        QCOMPARE(w->grid()->horizontalHeaderItem(Column::BandwidthColumn)->text(), u"带宽"_s);
        QCOMPARE(t.cell(1, Column::BandwidthColumn), u"宽带"_s);
        QCOMPARE(w->bandwidthList()->itemText(0), u"窄带"_s);
        const QLabel *label = w->currentChannelLabel();
        // The list starts 100 twips to the right of the label's right edge.
        QCOMPARE(label->x() + label->width() + Twips::toPixelsX(100, *w),
                 w->currentChannelList()->x());
    }

    // What each typed text stores: tst_weatherrules.
    void typedFrequencies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        // Typing "162.553" shows "162.55000" and stores 162.55, so the entry is cut to two
        // decimals rather than kept to the box's five.
        QTest::newRow("162.553") << u"162.553"_s << u"162.55000"_s << 162.55;
    }
    void typedFrequencies()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        WeatherSession t;
        // Bandwidth is set to 0 (Narrow) beforehand, yet the row reads Wide after the entry, so
        // giving an unused channel a frequency shows it as wide.
        t.channel(3).Bandwidth = 0;
        t.open();
        t.enterFrequency(3, typed);
        QTEST(t.cell(3, Column::FrequencyColumn), "shown");
        QCOMPARE(t.cell(3, Column::BandwidthColumn), u"Wide"_s);
        QCOMPARE(t.channel(3), (WeatherChannel{1, stored, 0, 1}));
        // Channel 3 joins the list after channel 1, in channel order.
        QCOMPARE(t.list(), (QStringList{u"1"_s, u"3"_s}));
        QVERIFY(t.w->frequencyBox()->isHidden());
        // The rebuilt list selected "1" again, which stores it.
        QCOMPARE(t.settings().OptionFeatures.CurrentWeatherChannel(), 0);
    }

    void clearingTheCurrentChannel()
    {
        WeatherSession t;
        t.channel(5).InUse = 1;
        t.channel(5).FrequencyMHz = 162.4;
        // Index 4 makes channel 5 current, which the list shows on opening.
        t.settings().OptionFeatures.CurrentWeatherChannel() = 4;
        t.open();
        QCOMPARE(t.w->currentChannelList()->currentText(), u"5"_s);
        // Empty text takes the channel out of use but keeps its frequency of 162.4 in the
        // settings.
        t.enterFrequency(5, QString());
        QCOMPARE(t.cell(5, Column::FrequencyColumn), QString());
        QCOMPARE(t.cell(5, Column::BandwidthColumn), QString());
        QCOMPARE(t.channel(5), (WeatherChannel{0, 162.4, 0, 1}));
        QCOMPARE(t.list(), QStringList{u"1"_s});
        // With channel 5 gone the list falls back to its first entry, and that choice is stored as
        // index 0.
        QCOMPARE(t.w->currentChannelList()->currentText(), u"1"_s);
        QCOMPARE(t.settings().OptionFeatures.CurrentWeatherChannel(), 0);

        // The last channel emptied leaves an empty list and the stored value as it was.
        t.enterFrequency(1, u"."_s);
        // A lone "." also empties the channel; with no entries left, nothing is stored.
        QVERIFY(t.list().isEmpty());
        QCOMPARE(t.settings().OptionFeatures.CurrentWeatherChannel(), 0);
    }

    void choosingTheCurrentChannel()
    {
        WeatherSession t;
        t.channel(7).InUse = 1;
        t.open();
        // The list is {"1", "7"}, so index 1 is channel 7, stored as 6.
        t.w->currentChannelList()->setCurrentIndex(1);
        QCOMPARE(t.settings().OptionFeatures.CurrentWeatherChannel(), 6);
        // Picking the entry already shown stores it too.
        t.settings().OptionFeatures.CurrentWeatherChannel() = 20;
        // setCurrentIndex on the index already shown changes nothing, so activated is emitted
        // directly to prove a repeat pick overwrites the stored 20.
        Q_EMIT t.w->currentChannelList()->activated(1);
        QCOMPARE(t.settings().OptionFeatures.CurrentWeatherChannel(), 6);
    }

    void narrowForChannel5()
    {
        WeatherSession t;
        t.channel(5).InUse = 1;
        t.open();
        // Opens the bandwidth list over channel 5's cell, which is grid row 4.
        t.w->editCell(5, Column::BandwidthColumn);
        QComboBox *list = t.w->bandwidthList();
        QVERIFY(!list->isHidden());
        QCOMPARE(list->currentText(), u"Wide"_s);
        QCOMPARE(
            list->geometry().topLeft(),
            t.w->grid()->visualItemRect(t.w->grid()->item(4, Column::BandwidthColumn)).topLeft());
        QCOMPARE(t.channel(5).Bandwidth, 1); // showing the cell stored nothing
        // Picking Narrow stores 0, rewrites the cell and hides the list at once.
        list->setCurrentIndex(0);
        QCOMPARE(t.channel(5).Bandwidth, 0);
        QCOMPARE(t.cell(5, Column::BandwidthColumn), u"Narrow"_s);
        QVERIFY(list->isHidden());
        QCOMPARE(t.w->editedRow(), 5); // the recorded cell survives the commit
    }

    void closingWithTheBoxOpenCommits()
    {
        WeatherSession t;
        t.open();
        t.w->editCell(4, Column::FrequencyColumn);
        // Channel 4 is unused, so its box opens empty and the typed text is the whole value.
        QTest::keyClicks(t.w->frequencyBox(), u"160.1"_s);
        // Closing the MDI subwindow commits the open box before the editor leaves the main window.
        qobject_cast<QMdiSubWindow *>(t.w->parentWidget())->close();
        QCOMPARE(t.channel(4), (WeatherChannel{1, 160.1, 0, 1}));
        QVERIFY(!t.s.window->findEditor(Editor::WeatherChannels));
    }

    void writeCommitsTheOpenEdit()
    {
        WeatherSession t;
        t.open();
        t.w->editCell(2, Column::FrequencyColumn);
        QTest::keyClicks(t.w->frequencyBox(), u"158"_s);
        // The main window's commit reaches the editor's open box, so a write never misses text
        // still being typed.
        t.s.window->commitPendingEdits();
        QCOMPARE(t.channel(2).InUse, 1);
        QCOMPARE(t.channel(2).FrequencyMHz, 158.0);
        // A second commit finds the editors hidden and stores nothing.
        t.channel(2).FrequencyMHz = 157.0;
        t.s.window->commitPendingEdits();
        QCOMPARE(t.channel(2).FrequencyMHz, 157.0);
    }

    void doubleClicksOpenEditorsOnChannelCellsOnly()
    {
        WeatherSession t;
        QVERIFY(t.activate());
        t.open();
        QWidget *viewport = t.w->grid()->viewport();
        QHeaderView *header = t.w->grid()->horizontalHeader();
        // A point 5 pixels into the Frequency heading, in header coordinates.
        const QPoint heading(header->sectionViewportPosition(Column::FrequencyColumn) + 5, 5);
        // Clicks on the heading and on a channel-number cell must open neither editor nor record a
        // row.
        QTest::mouseClick(header, Qt::LeftButton, {}, heading);
        QTest::mouseDClick(header, Qt::LeftButton, {}, heading);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, t.cellCentre(3, Column::NumberColumn));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, t.cellCentre(3, Column::NumberColumn));
        QVERIFY(t.w->frequencyBox()->isHidden());
        QVERIFY(t.w->bandwidthList()->isHidden());
        QCOMPARE(t.w->editedRow(), 0);

        QTest::mouseClick(viewport, Qt::LeftButton, {}, t.cellCentre(1, Column::FrequencyColumn));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, t.cellCentre(1, Column::FrequencyColumn));
        NumericEntryBox *box = t.w->frequencyBox();
        QVERIFY(!box->isHidden());
        QCOMPARE(box->geometry(),
                 t.w->grid()->visualItemRect(t.w->grid()->item(0, Column::FrequencyColumn)));
        QCOMPARE(box->text(), u"155.00000"_s);
        QCOMPARE(box->selectedText(), u"155.00000"_s);
        QVERIFY(box->hasFocus());
        // The comma and the letter are refused while the digits replace the selected text, so the
        // box ends as "1615".
        QTest::keyClicks(box, u"161,x5"_s);
        QCOMPARE(box->text(), u"1615"_s);

        // A click on the grid commits (1615 MHz is clamped to 170).
        QTest::mouseClick(viewport, Qt::LeftButton, {}, t.cellCentre(6, Column::BandwidthColumn));
        QVERIFY(box->isHidden());
        QCOMPARE(t.channel(1).FrequencyMHz, 170.0);

        // So does going to the current-channel list.
        t.w->editCell(2, Column::FrequencyColumn);
        QTest::keyClicks(box, u"151"_s);
        t.w->currentChannelList()->setFocus();
        QVERIFY(box->isHidden());
        QCOMPARE(t.channel(2).FrequencyMHz, 151.0);
        // No prompt is raised by the clamp or by either commit.
        QVERIFY(t.s.prompts.prompts().empty());
    }
};

QTEST_MAIN(TstWeatherWindow)
#include "tst_weatherwindow.moc"
