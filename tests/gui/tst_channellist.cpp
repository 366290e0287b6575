/*
 * Drives the HF channel list window through the real main window. It covers how the window opens
 * and fits the workspace, how copy, cut, paste and delete act on whole rows through the clipboard
 * as single undo steps, and how its edits and the channel window's show in each other. Fixture
 * starts a GuiSession, shows and activates the main window, triggers the channel-list action and
 * finds the table view and group filter by object name. Its helpers select rows by group and
 * channel number and press keys on the view, so every edit takes the path a user's does.
 */
#include "core/data/defaultdata.h"
#include "core/i18n/maincaptions.h"
#include "core/session/session.h"
#include "gui/editors/channelgridview.h"
#include "gui/editors/channellistmodel.h"
#include "gui/editors/channellistwindow.h"
#include "gui/editors/channelwindow.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;
using MainCaptions::Entry;

namespace {

// Band index of HF; every helper reads and writes this band only.
constexpr int kHf = 1;
// Model columns the tests read; column 0 holds the group letter.
constexpr int kColumnFrequency = 2;
constexpr int kColumnPower = 11;

// A started program (HF band, every group A..F filled) with the channel list
// opened from the Edit menu beside the channel window it starts with.
class Fixture
{
public:
    Fixture()
    {
        s.window->show();
        s.window->activateWindow();
        // A window that is not active may not receive the key clicks sent later. This is only
        // warned about, and the fixture goes on.
        if (!QTest::qWaitForWindowActive(s.window.get()))
            qWarning("main window not active");
        s.window->action(Entry::ChannelList)->trigger();
        // If the action opened nothing, list, view and filter all stay null.
        list = qobject_cast<ChannelListWindow *>(s.window->findEditor(Editor::ChannelList));
        view = list ? list->findChild<QTableView *>(u"channelList"_s) : nullptr;
        filter = list ? list->findChild<QComboBox *>(u"groupFilter"_s) : nullptr;
    }

    const Configuration &data() const { return s.ws->document.data(); }
    // Sets up the data as a file open would: every view shows it, nothing to undo.
    void setUp(const std::function<void(Configuration &)> &change)
    {
        // The change works on a copy; the document takes it as a whole through reset().
        Configuration config = data();
        change(config);
        s.ws->document.reset(config);
    }
    const ChannelEntry *channel(int group, int number) const
    {
        // Channels are kept by position, not by number, so the group is scanned for the wanted
        // Number. The result is null when the group has no channel of that number.
        for (int p = 1; p <= data().channelCount(kHf, group); ++p) {
            if (data().channels.at(kHf, p, group).Number == number)
                return &data().channels.at(kHf, p, group);
        }
        return nullptr;
    }

    ChannelListModel *model() const { return qobject_cast<ChannelListModel *>(view->model()); }
    // Empty slots have rows too, so rowOf finds a row for any group and number in the band.
    int rowOf(int group, int number) const { return model()->rowOf({kHf, group, number}); }
    QString cell(int group, int number, int column) const
    {
        return model()->index(rowOf(group, number), column).data().toString();
    }
    void selectRows(int group, int first, int last)
    {
        view->setFocus();
        // The top row becomes the current index, then the selection is replaced by rows first to
        // last, whole rows wide.
        const QModelIndex top = model()->index(rowOf(group, first), kColumnFrequency);
        view->setCurrentIndex(top);
        view->selectionModel()->select(
            QItemSelection(top, model()->index(rowOf(group, last), kColumnFrequency)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Control is the default modifier, so key(Qt::Key_C) is Ctrl+C; Delete is sent with
    // NoModifier.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        view->setFocus();
        QTest::keyClick(view, key, modifiers);
    }
    // Types a frequency into a list cell, as the user does, and presses Enter.
    void enter(int group, int number, const QString &text)
    {
        selectRows(group, number, number);
        // F2 opens the cell's editor, which takes the focus, so the focused widget must be a
        // QLineEdit.
        QTest::keyClick(view, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        // Clearing first makes the typed text replace the shown frequency.
        line->clear();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        // The view hands the edit over once the key event has been handled.
        QCoreApplication::processEvents();
    }

    GuiSession s;
    ChannelListWindow *list = nullptr;
    QTableView *view = nullptr;
    QComboBox *filter = nullptr;
};

} // namespace

class TstChannelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithEverySlotOfTheBand()
    {
        Fixture t;
        QVERIFY(t.view);
        QCOMPARE(t.list->windowTitle(), u"Channel List"_s);
        // Six groups of 40 slots each, every slot a row whether it holds a channel or not.
        QCOMPARE(t.model()->rowCount(), 6 * 40);
        QCOMPARE(t.model()->headerData(kColumnPower, Qt::Horizontal).toString(), u"Power"_s);
        // The filter offers "All" and the six group letters.
        QCOMPARE(t.filter->count(), 7);
        QCOMPARE(t.filter->itemText(0), u"All"_s);
        t.filter->setCurrentText(u"C"_s);
        QCOMPARE(t.model()->rowCount(), 40);
        // Column 0 shows the row's group.
        QCOMPARE(t.cell(3, 40, 0), u"C"_s);
        // The tree opens the same window.
        t.s.window->activateTreeItem(t.s.window->tree()->topLevelItem(0)->child(1));
        // The tree item brings up the same window rather than a second one.
        QCOMPARE(t.s.window->findEditor(Editor::ChannelList), t.list);
        // Opening shows no messages.
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    // At the main window's opening size the list fits the workspace, title
    // bar included, and takes the room it has; a workspace wide enough shows
    // every column.
    void opensWithinTheWorkspace_data()
    {
        QTest::addColumn<QSize>("mainSize"); // empty: the opening size
        QTest::newRow("opening size") << QSize();
        QTest::newRow("wide workspace") << QSize(1900, 1100);
    }
    void opensWithinTheWorkspace()
    {
        QFETCH(QSize, mainSize);
        GuiSession s;
        if (mainSize.isValid())
            s.window->resize(mainSize);
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QWidget *list = s.window->openEditor(Editor::ChannelList);
        QVERIFY(list);
        // room is the MDI viewport, and frame is the subwindow around the list with its title bar.
        const QRect room = s.window->mdiArea()->viewport()->rect();
        const QRect frame = list->parentWidget()->geometry();
        QVERIFY2(room.contains(frame), qPrintable(u"%1x%2 in %3x%4"_s.arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(room.width())
                                                      .arg(room.height())));
        auto *view = list->findChild<QTableView *>(u"channelList"_s);
        // The widths of all columns are summed and compared with the view's viewport width.
        int columns = 0;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            columns += view->columnWidth(c);
        const bool allInView = view->viewport()->width() >= columns;
        // With a wide window every column must show. At the opening size it is enough that the
        // frame reaches the room's right edge, with one pixel of slack.
        if (mainSize.isValid())
            QVERIFY2(allInView,
                     qPrintable(u"%1 of %2"_s.arg(view->viewport()->width()).arg(columns)));
        else
            QVERIFY(allInView || frame.right() >= room.right() - 1); // as wide as the room allows
        // The frame takes more than half the room's height or reaches its bottom.
        QVERIFY(frame.height() > room.height() / 2 || frame.bottom() >= room.bottom() - 1);
    }

    void copyPastesIntoAnotherGroup()
    {
        Fixture t;
        // Group B starts empty, and A's channel 7 gets values the paste must carry: frequency text
        // 275550, power 2 and REP 1.
        t.setUp([](Configuration &c) {
            c.settings.ChannelCount(kHf, 2) = 0; // group B empty
            ChannelEntry &seven = c.channels.at(kHf, 7, 1);
            QCOMPARE(seven.Number, 7);
            seven.Frequency.setText(u"275550"_s);
            seven.Power = 2;
            seven.Rep = 1;
        });

        // Copies rows 6 to 8 of A.
        t.selectRows(1, 6, 8);
        t.key(Qt::Key_C);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(u"Group\tCH\tFrequency\t"_s));
        // A header line and three rows, each ending in a newline.
        QCOMPARE(copied.count(u'\n'), 4);

        // Pasting three rows at B 38 fills 38, 39 and 40, the last slots of the group.
        t.selectRows(2, 38, 38);
        t.key(Qt::Key_V);
        QCOMPARE(t.s.prompts.texts(), QStringList());
        QCOMPARE(t.data().channelCount(kHf, 2), 3);
        // B 38 shows the frequency of A 6. B 39 carries channel 7's stored fields, with power 2
        // shown as High.
        QCOMPARE(t.cell(2, 38, kColumnFrequency), t.cell(1, 6, kColumnFrequency));
        QCOMPARE(t.channel(2, 39)->Frequency.cleaned(), u"275550"_s);
        QCOMPARE(t.channel(2, 39)->Power, 2);
        QCOMPARE(t.channel(2, 39)->Rep, 1);
        QCOMPARE(t.cell(2, 39, kColumnPower), u"High"_s);
        QVERIFY(t.channel(2, 40));

        // The whole paste is one step: one Ctrl+Z empties group B again.
        QCOMPARE(t.s.window->action(Entry::Undo)->text(), u"&Undo Paste of B CH 38–40"_s);
        // One undo removes all three channels, and since setUp recorded nothing, nothing is left
        // to undo.
        t.key(Qt::Key_Z);
        QCOMPARE(t.data().channelCount(kHf, 2), 0);
        QCOMPARE(t.cell(2, 39, kColumnFrequency), QString());
        QVERIFY(!t.s.ws->document.canUndo());
    }

    void cutAndDeleteAreOneStepEach()
    {
        Fixture t;
        const Configuration before = t.data();
        t.selectRows(3, 10, 12);
        t.key(Qt::Key_X);
        // Cut fills the clipboard as copy does: a header and three rows.
        QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 4);
        QVERIFY(!t.channel(3, 10) && !t.channel(3, 11) && !t.channel(3, 12));
        t.selectRows(3, 20, 21);
        t.key(Qt::Key_Delete, Qt::NoModifier);
        QVERIFY(!t.channel(3, 20) && !t.channel(3, 21));
        // Undo runs newest first, so the delete comes back before the cut.
        QCOMPARE(t.s.ws->document.undoName().text(Language::English), u"Delete of C CH 20–21"_s);
        t.s.ws->document.undo();
        QVERIFY(t.channel(3, 20) && t.channel(3, 21) && !t.channel(3, 10));
        QCOMPARE(t.s.ws->document.undoName().text(Language::English), u"Cut of C CH 10–12"_s);
        t.s.ws->document.undo();
        // After both undos the data equals the starting copy.
        QVERIFY(t.data() == before);
    }

    void editsShowInTheChannelWindowAndBack()
    {
        Fixture t;
        auto *window = qobject_cast<ChannelWindow *>(t.s.window->findEditor(Editor::ChannelWindow));
        QVERIFY(window);
        auto *grid = window->findChild<ChannelGridView *>(u"channelGrid"_s);
        // The channel window starts on group A, so its grid row 4 is channel 5.
        QCOMPARE(window->findChild<QComboBox *>(u"groupSelector"_s)->currentText(), u"A"_s);

        // The list to the window: a frequency typed, then a setting chosen.
        t.enter(1, 5, u"27.555"_s);
        QCOMPARE(t.cell(1, 5, kColumnFrequency), u"27.55500"_s);
        QCOMPARE(grid->model()->index(4, 1).data().toString(), u"27.55500"_s);
        const QModelIndex power = t.model()->index(t.rowOf(1, 5), kColumnPower);
        t.view->setCurrentIndex(power);
        t.view->edit(power);
        auto *list = qobject_cast<QComboBox *>(t.view->indexWidget(power));
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        // Setting the index alone does not emit activated, which a combo box emits only for a
        // user's choice. It is emitted by hand so the choice is stored.
        list->setCurrentIndex(2);
        Q_EMIT list->activated(2);
        QCOMPARE(t.channel(1, 5)->Power, 2);
        // Making channel 5 current in the grid shows its new power in the window's own selector.
        grid->setCurrentIndex(grid->model()->index(4, 1));
        QCOMPARE(window->findChild<QComboBox *>(u"powerSelector"_s)->currentText(), u"High"_s);

        // The window to the list: a channel cleared in the grid.
        grid->setFocus();
        // Grid row 5 is channel 6. Return opens its editor, and Return on the emptied editor
        // removes the channel.
        grid->setCurrentIndex(grid->model()->index(5, 1));
        QTest::keyClick(grid, Qt::Key_Return);
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        line->clear();
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!t.channel(1, 6));
        QCOMPARE(t.cell(1, 6, kColumnFrequency), QString());
        // An empty slot's power cell cannot be edited.
        QVERIFY(!(t.model()->index(t.rowOf(1, 6), kColumnPower).flags() & Qt::ItemIsEditable));
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    void invalidPasteRefusedWhole()
    {
        Fixture t;
        const Configuration before = t.data();
        // Two rows with no header line. The second gives CTCSS 69.9, which the list does not
        // offer.
        QApplication::clipboard()->setText(u"\t\t27.0650\n\t\t27.0700\tCTCSS\t69.9\n"_s);
        t.selectRows(4, 1, 1);
        t.key(Qt::Key_V);
        // One prompt names the row, counted from 1 over the pasted lines, the column and the
        // value. The first, valid row is not pasted either, and no undo step is made.
        QCOMPARE(t.s.prompts.prompts().size(), std::size_t(1));
        const Prompt &refused = t.s.prompts.prompts().front();
        QCOMPARE(refused.text,
                 u"Nothing was pasted.\nRow 2, column CTCSS: \"69.9\" is not in the list."_s);
        QCOMPARE(refused.icon, PromptIcon::Exclamation);
        QVERIFY(t.data() == before);
        QVERIFY(!t.s.ws->document.canUndo());
    }
};

QTEST_MAIN(TstChannelList)
#include "tst_channellist.moc"
