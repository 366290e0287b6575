/*
 * Drives the channel window as a user does. It covers choosing band and group, the work group and
 * work channel, typing into the frequency grid and handing edits over, the detail panel of
 * per-channel selectors, captions in English and Chinese, and faulty stored data. Fixture starts a
 * GuiSession in a chosen locale, shows and activates the main window and finds the channel window
 * the program opens with. Its data helpers write the document through unrecorded(), which the
 * window does not follow, so tests show the group again or reopen before looking. Its row helpers
 * count from 1, like channel numbers, while the model counts from 0.
 */
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/i18n/messagetable.h"
#include "core/rules/channels/channelstore.h"
#include "core/session/session.h"
#include "gui/common/twips.h"
#include "gui/editors/channelgridview.h"
#include "gui/editors/channelwindow.h"
#include "gui/editors/tonedesignerwindow.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Indices of the two bands in the band selector, also stored as the band number: choosing index 0
// stores Band 0.
constexpr int kCb = 0;
constexpr int kHf = 1;
// The warning for a typed frequency outside the band, shown with an exclamation icon and one OK
// button.
const QString kOutOfRange = u"Frequency is out of range."_s;

// A started program, shown and active, with the channel window it opens. The
// shipped defaults give HF groups A..F and CB groups of 40 channels (80 in DE).
class Fixture
{
public:
    // The locale picks the language of every caption; it is English (United Kingdom) unless a test
    // asks for Chinese.
    explicit Fixture(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom))
        : s(locale)
    {
        s.window->show();
        s.window->activateWindow();
        if (!QTest::qWaitForWindowActive(s.window.get()))
            qWarning("main window not active");
        find();
    }

    void find()
    {
        // Looks the window up again. After reopen or a file open, the window found before may be
        // gone, so those paths call find.
        window = qobject_cast<ChannelWindow *>(s.window->findEditor(Editor::ChannelWindow));
        grid = window ? window->findChild<ChannelGridView *>(u"channelGrid"_s) : nullptr;
    }
    // Closes every editor and opens the channel window again on the data.
    void reopen()
    {
        // Closing every editor first means the window that opens is built anew from the data as it
        // stands. This is how the faulty-band test gets its message.
        s.window->CloseAllEditors();
        s.window->openEditor(Editor::ChannelWindow);
        find();
    }

    QComboBox *selector(const QString &name) const { return window->findChild<QComboBox *>(name); }
    QString shown(const QString &name) const { return selector(name)->currentText(); }
    QStringList entries(const QString &name) const
    {
        QStringList texts;
        for (int i = 0; i < selector(name)->count(); ++i)
            texts << selector(name)->itemText(i);
        return texts;
    }
    QLabel *label(const QString &name) const { return window->findChild<QLabel *>(name); }
    QGroupBox *frame(const QString &name) const { return window->findChild<QGroupBox *>(name); }
    QGroupBox *panel() const { return frame(u"detailPanel"_s); }

    // Every data helper writes through unrecorded(). The window sees such changes only once a
    // group is shown again.
    Configuration &data() const { return s.ws->document.unrecorded(); }
    RadioSettings &settings() const { return s.ws->document.unrecorded().settings; }
    OptionWords &words() const { return s.ws->document.unrecorded().settings.OptionFeatures; }

    // Chooses a band or group as the user does.
    void selectBand(int band) { selector(u"bandSelector"_s)->setCurrentIndex(band); }
    void selectGroup(const QString &name) { selector(u"groupSelector"_s)->setCurrentText(name); }
    // Shows the group again after its data was changed behind the window's back.
    void showGroup(const QString &name)
    {
        // Moves the selector off the group first, so that choosing it again is a change. If the
        // name is shown at index 0, index 1 is picked, otherwise index 0. With A shown, the
        // selector goes to B and back to A; with B shown, it goes to A and back to B.
        QComboBox *groups = selector(u"groupSelector"_s);
        groups->setCurrentIndex(groups->currentText() == name && groups->currentIndex() == 0 ? 1
                                                                                             : 0);
        selectGroup(name);
    }

    // Gives the group exactly these channels, in this position order.
    void setChannels(int band, int group, const QList<int> &numbers, const QString &mhz)
    {
        // Zeroing the count and appending in order makes position order the list order. For
        // example, {30, 12, 45} puts 30 at position 1 and 12 at position 2.
        settings().ChannelCount(band, group) = 0;
        for (int number : numbers)
            DefaultData::AppendChannel(data(), number, band, group, mhz);
    }
    QList<int> numbers(int band, int group) const
    {
        QList<int> list;
        // Numbers in position order, not sorted.
        for (int p = 1; p <= data().channelCount(band, group); ++p)
            list << data().channels.at(band, p, group).Number;
        return list;
    }
    const ChannelEntry *channel(int band, int group, int number) const
    {
        // Returns null when the group holds no channel of that number.
        for (int p = 1; p <= data().channelCount(band, group); ++p) {
            if (data().channels.at(band, p, group).Number == number)
                return &data().channels.at(band, p, group);
        }
        return nullptr;
    }

    int rows() const { return grid->model()->rowCount(); }
    // The row is counted from 1. Column 1 is the frequency and column 0 the channel number.
    QString cell(int row) const { return grid->model()->index(row - 1, 1).data().toString(); }
    QStringList column() const
    {
        QStringList texts;
        for (int r = 1; r <= rows(); ++r)
            texts << cell(r);
        return texts;
    }
    int currentRow() const { return grid->currentIndex().row() + 1; }
    void pickRow(int row)
    {
        // The focus comes first so the grid acts on the new current cell as it would under the
        // user.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row - 1, 1));
    }

    // Returns null when the focus is not in a line edit, as when no editor is open.
    QLineEdit *editor() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
    // While editing, the editor sits as the index widget of the current cell.
    bool editing() const { return grid->indexWidget(grid->currentIndex()) != nullptr; }
    // Opens the editor on a row with the Enter key on the grid.
    QLineEdit *edit(int row)
    {
        pickRow(row);
        // Return on the grid opens the editor of the current row.
        QTest::keyClick(grid, Qt::Key_Return);
        return editor();
    }
    // Types into a row and presses Enter.
    void enter(int row, const QString &text)
    {
        QLineEdit *line = edit(row);
        QVERIFY(line);
        // Selecting all and pressing Backspace empties the editor. The typed text then replaces
        // the shown frequency, and an empty text leaves the editor empty.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }

    GuiSession s;
    ChannelWindow *window = nullptr;
    ChannelGridView *grid = nullptr;
};

void sendText(QWidget *widget, const QString &text)
{
    // A key event with key code 0 carries only text, the way a character with no key code of its
    // own arrives.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

// Every row of the detail panel lies inside it, its label whole and left of
// its selector.
void panelFitsItsRows(const Fixture &t)
{
    // The panel holds nine selectors. Each label's object name is its selector's with "Selector"
    // replaced by "Label".
    const QRect inside = t.panel()->contentsRect();
    const QList<QComboBox *> selectors = t.panel()->findChildren<QComboBox *>();
    QCOMPARE(selectors.size(), 9);
    for (const QComboBox *selector : selectors) {
        const QString name = selector->objectName();
        const QLabel *label = t.label(QString(name).replace(u"Selector"_s, u"Label"_s));
        QVERIFY2(label, qPrintable(name));
        QVERIFY2(inside.contains(selector->geometry()), qPrintable(name));
        QVERIFY2(inside.contains(label->geometry()), qPrintable(label->text()));
        // A label narrower than its size hint would cut its text.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(label->geometry().right() < selector->geometry().left());
    }
}

} // namespace

class TstChannelWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheConfigurationsBand()
    {
        Fixture t;
        QVERIFY(t.window);
        QCOMPARE(t.window->objectName(), u"channelWindow"_s);
        QCOMPARE(t.window->windowTitle(), u"Channel Information"_s);
        // Both bands are offered, CB first. HF is shown because it is the configuration's band.
        QCOMPARE(t.entries(u"bandSelector"_s),
                 (QStringList{u"CB -- 26.9650 - 27.4050 MHz"_s, u"HF -- 25.6150 - 28.3050 MHz"_s}));
        QCOMPARE(t.shown(u"bandSelector"_s), u"HF -- 25.6150 - 28.3050 MHz"_s);
        QCOMPARE(t.frame(u"bandFrame"_s)->title(), u"HF -- 25.6150 - 28.3050 MHz"_s);
        QCOMPARE(t.entries(u"groupSelector"_s),
                 (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s}));
        QCOMPARE(t.shown(u"groupSelector"_s), u"A"_s);
        QCOMPARE(t.frame(u"groupFrame"_s)->title(), u"Band -- A"_s);
        // The work-group row belongs to CB only; on HF both its selector and its label are hidden.
        QVERIFY(t.selector(u"workGroupSelector"_s)->isHidden());
        QVERIFY(t.label(u"workGroupLabel"_s)->isHidden());
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"ON"_s);
        QCOMPARE(t.entries(u"groupValidSelector"_s), (QStringList{u"OFF"_s, u"ON"_s}));
        // One work-channel entry per channel of group A, which has 40.
        QCOMPARE(t.entries(u"workChannelSelector"_s).size(), 40);
        QCOMPARE(t.shown(u"workChannelSelector"_s), u"1"_s);
        QCOMPARE(t.grid->model()->headerData(0, Qt::Horizontal).toString(), u"CH No."_s);
        QCOMPARE(t.grid->model()->headerData(1, Qt::Horizontal).toString(), u"Frequency"_s);
        QCOMPARE(t.rows(), 40);
        QCOMPARE(t.grid->model()->index(39, 0).data().toString(), u"40"_s);
        QCOMPARE(t.cell(1), u"25.61500"_s);
        QCOMPARE(t.currentRow(), 1);
        QVERIFY(t.panel()->isVisible());
        QCOMPARE(t.panel()->title(), u"More Information -- CH 1"_s);
        QVERIFY(t.s.prompts.texts().isEmpty());
        QVERIFY(!t.s.ws->dataFiles().HasUnsavedChanges()); // opening stores nothing
    }

    void labelsSitBeforeTheirSelectors()
    {
        Fixture t;
        t.selectBand(kCb);
        // The gap is 100 twips in pixels, and every label must end exactly that many pixels before
        // its selector. CB is chosen so the work-group row is laid out too.
        const int gap = Twips::toPixelsX(100, *t.window);
        for (const QString &name : {u"group"_s, u"workGroup"_s, u"groupValid"_s, u"workChannel"_s,
                                    u"rep"_s, u"busy"_s, u"toneType"_s, u"power"_s}) {
            const QLabel *label = t.label(name + u"Label"_s);
            const QComboBox *selector = t.selector(name + u"Selector"_s);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->geometry().right() + 1, selector->geometry().left() - gap);
        }
        const QRect grid = t.grid->geometry();
        const QRect panel = t.panel()->geometry();
        // From left to right come the selector column, the grid and the detail panel.
        QVERIFY(t.selector(u"workChannelSelector"_s)->geometry().right() < grid.left());
        QVERIFY(grid.right() < panel.left());
        // The grid header is 510 twips high.
        QCOMPARE(t.grid->horizontalHeader()->height(), Twips::toPixelsY(510, *t.window));
    }

    void bandChangeStoresTheBandAndShowsItsGroup()
    {
        Fixture t;
        t.selectBand(kCb);
        // Choosing CB stores band 0 and updates the band text, its limits and the main window
        // title.
        QCOMPARE(t.settings().Band, kCb);
        QCOMPARE(t.s.ws->profile.bandText, u"26.9650 - 27.4050 MHz"_s);
        QCOMPARE(t.s.ws->profile.limits.lower, 26.965);
        QCOMPARE(t.s.ws->profile.limits.upper, 27.405);
        QCOMPARE(t.s.window->windowTitle(),
                 u"QJ6150[26.9650 - 27.4050 MHz][File Name:(not saved)[*]]"_s);
        QVERIFY(!t.selector(u"workGroupSelector"_s)->isHidden());
        QVERIFY(!t.label(u"workGroupLabel"_s)->isHidden());
        // CB opens on its first group, EU.
        QCOMPARE(t.shown(u"groupSelector"_s), u"EU"_s);
        QCOMPARE(t.cell(1), u"26.96500"_s);

        t.selectGroup(u"DE"_s);
        // DE is group 6 of CB. The group is stored per band, so returning to CB shows DE again
        // with its 80 rows.
        QCOMPARE(t.settings().CurrentGroup[kCb], 6);
        t.selectBand(kHf);
        QCOMPARE(t.settings().Band, kHf);
        QCOMPARE(t.s.ws->profile.limits.upper, 28.305);
        QCOMPARE(t.s.window->windowTitle(),
                 u"QJ6150[25.6150 - 28.3050 MHz][File Name:(not saved)[*]]"_s);
        QCOMPARE(t.shown(u"groupSelector"_s), u"A"_s);
        QVERIFY(t.selector(u"workGroupSelector"_s)->isHidden());
        t.selectBand(kCb);
        QCOMPARE(t.shown(u"groupSelector"_s), u"DE"_s);
        QCOMPARE(t.rows(), 80);
    }

    // The rows of every group: tst_channelrules and tst_defaults.
    void rowsPerGroup_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("rows");
        QTest::newRow("DE") << kCb << u"DE"_s << 80;
    }
    void rowsPerGroup()
    {
        QFETCH(int, band);
        QFETCH(QString, group);
        QFETCH(int, rows);
        Fixture t;
        t.selectBand(band);
        t.selectGroup(group);
        QCOMPARE(t.rows(), rows);
        QCOMPARE(t.frame(u"groupFrame"_s)->title(), u"Band -- "_s + group);
        // The last row's number equals the row count, and that row holds a frequency.
        QCOMPARE(t.grid->model()->index(rows - 1, 0).data().toString(), QString::number(rows));
        QVERIFY(!t.cell(rows).isEmpty());
    }

    void groupWithoutChannels()
    {
        Fixture t;
        // Group B gets no channels while its stored current channel is 7.
        t.settings().ChannelCount(kHf, 2) = 0;
        t.settings().CurrentChannel(kHf, 2) = 7;
        t.selectGroup(u"B"_s);
        QCOMPARE(t.column(), QStringList(40, QString()));
        // The empty grid still makes row 7 current. The panel hides, and the work-channel selector
        // is empty with no current entry.
        QCOMPARE(t.currentRow(), 7);
        QVERIFY(t.panel()->isHidden());
        QVERIFY(t.entries(u"workChannelSelector"_s).isEmpty());
        QCOMPARE(t.selector(u"workChannelSelector"_s)->currentIndex(), -1);
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    void workChannelThatIsNoChannelBecomesTheLowest()
    {
        Fixture t;
        // Positions 30, 12 and 45; the stored work channel 77 is none of them.
        t.setChannels(kHf, 2, {30, 12, 45}, u"28.0"_s);
        t.words().WorkChannel(kHf, 2) = 77;
        t.selectGroup(u"B"_s);
        // Entries are sorted by number. The unknown 77 gives way to the lowest, 12, and that is
        // stored back.
        QCOMPARE(t.entries(u"workChannelSelector"_s), (QStringList{u"12"_s, u"30"_s, u"45"_s}));
        QCOMPARE(t.shown(u"workChannelSelector"_s), u"12"_s);
        QCOMPARE(t.words().WorkChannel(kHf, 2), 12);

        t.selector(u"workChannelSelector"_s)->setCurrentText(u"45"_s);
        // A choice made in the selector is stored as it is.
        QCOMPARE(t.words().WorkChannel(kHf, 2), 45);
    }

    void invalidWorkGroupGivesWayToTheFirstValidGroup()
    {
        Fixture t;
        // CB groups 1 (EU) and 3 (UK) are switched off, and the stored work group is EU.
        t.words().GroupValid(kCb, 1) = 0;
        t.words().GroupValid(kCb, 3) = 0;
        t.words().WorkGroup(kCb) = 1;
        t.selectBand(kCb);
        // Only valid groups are offered, and the work group moves to the first of them, CE, stored
        // as 2.
        QCOMPARE(t.entries(u"workGroupSelector"_s),
                 (QStringList{u"CE"_s, u"PL"_s, u"I2"_s, u"DE"_s, u"IN"_s}));
        QCOMPARE(t.shown(u"workGroupSelector"_s), u"CE"_s);
        QCOMPARE(t.words().WorkGroup(kCb), 2);

        // The user's choice is stored; switching that group off moves the work group on.
        t.selector(u"workGroupSelector"_s)->setCurrentText(u"DE"_s);
        QCOMPARE(t.words().WorkGroup(kCb), 6);
        t.selectGroup(u"DE"_s);
        t.selector(u"groupValidSelector"_s)->setCurrentText(u"OFF"_s);
        QCOMPARE(t.words().GroupValid(kCb, 6), 0);
        // Switching DE off sends the work group back to the first valid group, and DE leaves the
        // list.
        QCOMPARE(t.words().WorkGroup(kCb), 2);
        QCOMPARE(t.entries(u"workGroupSelector"_s),
                 (QStringList{u"CE"_s, u"PL"_s, u"I2"_s, u"IN"_s}));
    }

    void lastValidGroupCannotBeSwitchedOff()
    {
        Fixture t;
        // HF stores groups up to 12 though only A to F are offered; every one but A is switched
        // off.
        for (int g = 2; g <= 12; ++g)
            t.words().GroupValid(kHf, g) = 0;
        t.selector(u"groupValidSelector"_s)->setCurrentText(u"OFF"_s);
        // Switching off A, the last valid group, is refused without a message. The selector
        // returns to ON and the stored flag stays 1.
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"ON"_s);
        QCOMPARE(t.words().GroupValid(kHf, 1), 1);
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    void switchingOnAGroupWithoutLowChannels()
    {
        Fixture t;
        // B holds only 45 and 60, both beyond its 40 rows. It is switched off with a stored work
        // channel of 3.
        t.setChannels(kHf, 2, {45, 60}, u"28.0"_s);
        t.words().GroupValid(kHf, 2) = 0;
        t.words().WorkChannel(kHf, 2) = 3;
        t.selectGroup(u"B"_s);
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"OFF"_s);
        // Row 1 of B is empty.
        QCOMPARE(t.cell(1), QString());

        t.selector(u"groupValidSelector"_s)->setCurrentText(u"ON"_s);
        QCOMPARE(t.words().GroupValid(kHf, 2), 1);
        // Switching B on appends channel 1 after 45 and 60, with the frequency text 28145000.
        QCOMPARE(t.numbers(kHf, 2), (QList<int>{45, 60, 1}));
        QCOMPARE(t.channel(kHf, 2, 1)->Frequency.text(), u"28145000"_s);
        QCOMPARE(t.cell(1), u"28.14500"_s);
        // Showing the group made 45 its work channel; it stays one of its channels.
        QCOMPARE(t.words().WorkChannel(kHf, 2), 45);
        // The selector lists numbers in order, though 1 is stored last.
        QCOMPARE(t.entries(u"workChannelSelector"_s), (QStringList{u"1"_s, u"45"_s, u"60"_s}));
        QCOMPARE(t.shown(u"workChannelSelector"_s), u"45"_s);

        // A group that has a low channel is switched on as it is.
        t.selector(u"groupValidSelector"_s)->setCurrentText(u"OFF"_s);
        t.selector(u"groupValidSelector"_s)->setCurrentText(u"ON"_s);
        // Switching off and on again adds nothing more.
        QCOMPARE(t.numbers(kHf, 2), (QList<int>{45, 60, 1}));
    }

    void typingAFrequencyIntoAnEmptyRow()
    {
        Fixture t;
        t.selectBand(kCb);
        // EU is given channels 1 and 2 only.
        t.setChannels(kCb, 1, {1, 2}, u"26.965"_s);
        t.showGroup(u"EU"_s);
        QCOMPARE(t.cell(12), QString());
        t.enter(12, u"27.065"_s);
        const ChannelEntry *added = t.channel(kCb, 1, 12);
        QVERIFY(added);
        // A typed frequency is stored as six digits and two blanks, unlike the eight digits of the
        // shipped channels.
        QCOMPARE(added->Frequency.text(), u"270650  "_s);
        QCOMPARE(t.cell(12), u"27.06500"_s);
        // Enter stores the value, closes the editor and moves down one row. The new channel
        // becomes the current channel and a work-channel choice.
        QCOMPARE(t.currentRow(), 13);
        QVERIFY(!t.editing());
        QCOMPARE(t.settings().CurrentChannel(kCb, 1), 12);
        QVERIFY(t.entries(u"workChannelSelector"_s).contains(u"12"_s));
        QVERIFY(t.s.prompts.texts().isEmpty());

        // From the last row Enter goes on to row 1.
        t.enter(40, u"27.405"_s);
        QCOMPARE(t.cell(40), u"27.40500"_s);
        QCOMPARE(t.currentRow(), 1);
        QCOMPARE(t.panel()->title(), u"More Information -- CH 1"_s);
    }

    // A digit typed on a selected cell opens its editor with that digit, as
    // in a spreadsheet; a letter does nothing.
    void typingOnASelectedCellStartsTheEdit()
    {
        Fixture t;
        t.selectBand(kCb);
        t.setChannels(kCb, 1, {1, 2}, u"26.965"_s);
        t.showGroup(u"EU"_s);
        t.pickRow(2);
        QTest::keyClick(t.grid, Qt::Key_A);
        QVERIFY(!t.editing());
        // The letter left the grid as it was; a digit opens the editor.
        QTest::keyClick(t.grid, Qt::Key_2);
        QVERIFY(t.editing());
        QLineEdit *line = t.editor();
        QVERIFY(line);
        // The digit that opened the editor is its whole text, not added to the old frequency.
        QCOMPARE(line->text(), u"2"_s);
        QTest::keyClicks(line, u"7.005"_s);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(t.cell(2), u"27.00500"_s);
    }

    void enterOnAnEmptyEditor()
    {
        Fixture t;
        // A holds channels 1 to 3.
        t.setChannels(kHf, 1, {1, 2, 3}, u"28.0"_s);
        t.showGroup(u"A"_s);
        // Enter on an empty editor over an empty row adds nothing and moves down.
        t.enter(12, QString());
        QCOMPARE(t.currentRow(), 13);
        QCOMPARE(t.cell(12), QString());
        QCOMPARE(t.numbers(kHf, 1), (QList<int>{1, 2, 3}));

        // Enter on an emptied editor over channel 2 removes it.
        t.enter(2, QString());
        QCOMPARE(t.currentRow(), 3);
        QCOMPARE(t.numbers(kHf, 1), (QList<int>{1, 3}));
        QCOMPARE(t.cell(2), QString());
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    // A cell opened and left unchanged stores nothing: a UK channel (outside
    // the CB range) survives being looked at, and a shipped eight-digit
    // frequency keeps its form, so the file shows no change.
    void lookingAtACellChangesNothing()
    {
        Fixture t;
        t.selectBand(kCb);
        // UK channel 5 is at 27.64125, above the CB band's upper limit of 27.405.
        t.selectGroup(u"UK"_s);
        const QList<int> before = t.numbers(kCb, 3);
        QLineEdit *line = t.edit(5);
        QVERIFY(line);
        QCOMPARE(line->text(), u"27.64125"_s);
        // Enter without a change stores nothing, so no warning is raised for a frequency the user
        // did not type.
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(t.currentRow(), 6);
        QVERIFY(t.s.prompts.texts().isEmpty());
        QCOMPARE(t.numbers(kCb, 3), before);
        QCOMPARE(t.channel(kCb, 3, 5)->Frequency.text(), u"27641250"_s);
        QCOMPARE(t.cell(5), u"27.64125"_s);

        t.selectGroup(u"EU"_s);
        t.edit(7);
        t.pickRow(9); // the focus moves on: the edit is handed over
        // EU channel 7 keeps its eight-digit text rather than the six-digit form a typed value
        // gets.
        QCOMPARE(t.channel(kCb, 1, 7)->Frequency.text(), u"27035000"_s);
        // Once the pending edit is handed over, the document has nothing unsaved.
        t.window->commitPendingEdit();
        QVERIFY(!t.s.ws->dataFiles().HasUnsavedChanges());
    }

    void theEditorTakesDigitsAndAPointOnly()
    {
        Fixture t;
        QLineEdit *line = t.edit(5);
        QVERIFY(line);
        QCOMPARE(line->text(), u"25.66500"_s); // the display text, selected
        QCOMPARE(line->selectedText(), line->text());
        QTest::keyClick(line, Qt::Key_Backspace);
        // Only the digits and the point are kept, giving 25.6.
        QTest::keyClicks(line, u"a2-5, .X6"_s);
        // A character sent as text alone is refused too.
        sendText(line, u"频"_s);
        QCOMPARE(line->text(), u"25.6"_s);

        QApplication::clipboard()->setText(u"28.1"_s);
        // Neither Ctrl+V nor Shift+Insert adds anything.
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(line->text(), u"25.6"_s);
        line->selectAll();
        // Cut and copy change neither the text nor the clipboard, which still holds 28.1.
        QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(line->text(), u"25.6"_s);
        QCOMPARE(QApplication::clipboard()->text(), u"28.1"_s);
        // Moves the cursor to the end without selecting.
        line->end(false);

        QTest::keyClicks(line, u"2500"_s); // an eighth character is refused
        // 25.6 plus three of the four digits makes seven characters, 25.6250.
        QCOMPARE(line->text(), u"25.6250"_s);

        // A right click opens no menu, and the editor stays open.
        QTest::mouseClick(line, Qt::RightButton);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(line->contextMenuPolicy(), Qt::PreventContextMenu);
        QVERIFY(t.editing());

        QTest::keyClick(line, Qt::Key_Return);
        // Enter stores the edit, shown as 25.62500.
        QCOMPARE(t.cell(5), u"25.62500"_s);
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    void clearingChannels()
    {
        Fixture t;
        t.selectBand(kCb);
        // DE: only its channel 5 is low. EU: channel 3 alone. Every other group off.
        for (int g = 2; g <= 12; ++g)
            t.words().GroupValid(kCb, g) = g == 6 ? 1 : 0;
        // DE holds 5 and 50, and EU holds only 3. EU is group 1, which the loop starting at group
        // 2 leaves valid.
        t.setChannels(kCb, 6, {5, 50}, u"27.065"_s);
        t.setChannels(kCb, 1, {3}, u"27.065"_s);
        t.selectGroup(u"DE"_s);

        // Clearing a high channel beside the group's one low channel: while EU
        // still has a low channel, DE becomes invalid.
        t.enter(50, QString());
        QCOMPARE(t.numbers(kCb, 6), (QList<int>{5}));
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"OFF"_s);
        QCOMPARE(t.words().GroupValid(kCb, 6), 0);
        QCOMPARE(t.cell(50), QString());

        // EU's channel 3 is now the band's last low channel of a valid group.
        t.selectGroup(u"EU"_s);
        t.enter(3, QString());
        // Clearing the band's last low channel of a valid group is refused without a message. The
        // channel, its cell and the group's ON all stay.
        QCOMPARE(t.numbers(kCb, 1), (QList<int>{3}));
        QCOMPARE(t.cell(3), u"27.06500"_s);
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"ON"_s);

        // With DE valid again, EU's only low channel goes and EU becomes invalid.
        t.words().GroupValid(kCb, 6) = 1;
        // Now the channel goes, EU turns OFF and the work-group list holds DE alone.
        t.enter(3, QString());
        QVERIFY(t.numbers(kCb, 1).isEmpty());
        QCOMPARE(t.cell(3), QString());
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"OFF"_s);
        QCOMPARE(t.entries(u"workGroupSelector"_s), QStringList{u"DE"_s});
        // None of these steps raises a message.
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    // A typo is warned about and the channel keeps its frequency; a national
    // plan's own channel retypes unchanged.
    void outOfPlanIsWarnedAboutAndKept()
    {
        Fixture t;
        t.selectBand(kCb);
        // 27.4051 is just above the CB upper limit of 27.405.
        t.enter(12, u"27.4051"_s);
        QCOMPARE(t.s.prompts.texts(), QStringList{kOutOfRange});
        QCOMPARE(t.s.prompts.prompts().front().icon, PromptIcon::Exclamation);
        QCOMPARE(t.s.prompts.prompts().front().buttons, PromptButtons::Ok);
        QVERIFY(t.channel(kCb, 1, 12));
        // The channel keeps its stored text and shown value, and Enter still moves down a row.
        QCOMPARE(t.channel(kCb, 1, 12)->Frequency.text(), u"27105000"_s);
        QCOMPARE(t.cell(12), u"27.10500"_s);
        QCOMPARE(t.currentRow(), 13);

        t.s.prompts.clear();
        t.selectGroup(u"DE"_s);
        // DE rows 53 and 54 take frequencies below the CB lower limit of 26.965 without a warning.
        // Channel 53, retyped at its own 26.685, keeps its eight-digit text.
        t.enter(53, u"26.685"_s);
        t.enter(54, u"26.7"_s);
        QVERIFY(t.s.prompts.texts().isEmpty());
        QCOMPARE(t.channel(kCb, 6, 53)->Frequency.text(), u"26685000"_s); // as stored
        QCOMPARE(t.cell(54), u"26.70000"_s);
    }

    // A channel stored without a frequency shows an empty cell; Enter on it clears it.
    void blankChannelIsClearedByEnter()
    {
        Fixture t;
        t.selectBand(kCb);
        t.data().channels.at(kCb, 5, 1).Frequency.set("FFFFFFFF");
        t.showGroup(u"EU"_s);
        QCOMPARE(t.cell(5), QString());
        QLineEdit *line = t.edit(5);
        QVERIFY(line);
        QCOMPARE(line->text(), QString());
        // Enter with the editor still empty removes the channel, as an emptied editor does.
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(!t.channel(kCb, 1, 5));
        QVERIFY(t.s.prompts.texts().isEmpty());
    }

    void handingTheEditOverStoresItOnce_data()
    {
        // Ways an open edit is handed over: 0 is the main window committing pending edits, 1 is
        // the focus moving to a selector, 2 is a click on another row, and 3 is the window's Close
        // button.
        QTest::addColumn<int>("how");
        QTest::newRow("write to the radio") << 0;
        QTest::newRow("focus to a selector") << 1;
        QTest::newRow("another row clicked") << 2;
        QTest::newRow("window closed") << 3;
    }
    void handingTheEditOverStoresItOnce()
    {
        QFETCH(int, how);
        Fixture t;
        t.selectBand(kCb);
        QLineEdit *line = t.edit(12);
        QVERIFY(line);
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, u"27.4051"_s);
        // The QPointer turns null once the window is deleted, so the test knows whether it may
        // still use the window.
        QPointer<ChannelWindow> window = t.window;
        switch (how) {
        case 0:
            t.s.window->commitPendingEdits();
            break;
        case 1:
            t.selector(u"groupValidSelector"_s)->setFocus(Qt::MouseFocusReason);
            break;
        case 2: {
            const QModelIndex row3 = t.grid->model()->index(2, 1);
            QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, {},
                              t.grid->visualRect(row3).center());
            QCOMPARE(t.currentRow(), 3);
            break;
        }
        case 3:
            t.window->findChild<QPushButton *>(u"closeButton"_s)->click();
            // The window goes away only as events are processed, so the check is retried.
            QTRY_VERIFY(window.isNull());
            break;
        }
        // Every way hands the out-of-range text over once: one warning, and the stored frequency
        // unchanged.
        QCOMPARE(t.s.prompts.texts(), QStringList{kOutOfRange});
        QCOMPARE(t.channel(kCb, 1, 12)->Frequency.text(), u"27105000"_s);
        if (window) {
            QVERIFY(!t.editing());
            QCOMPARE(t.cell(12), u"27.10500"_s);
            // If the window survives, a second commit and a focus change must not warn again.
            t.s.window->commitPendingEdits();
            t.grid->setFocus();
        }
        QCOMPARE(t.s.prompts.texts().size(), 1);
    }

    // Escape drops the edit and shows the cell as it was, even after a stray
    // digit and a Backspace; Enter and Tab store it.
    void escapeBacksOutOfAnEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Escape leaves EU channel 7 at its stored 27035000. Enter and Tab store 27.405 in the
        // six-digit form.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << u"27035000"_s << u"27.03500"_s;
        QTest::newRow("Enter") << int(Qt::Key_Return) << u"274050  "_s << u"27.40500"_s;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << u"274050  "_s << u"27.40500"_s;
    }
    void escapeBacksOutOfAnEdit()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Fixture t;
        t.selectBand(kCb);
        t.selectGroup(u"EU"_s);
        QLineEdit *line = t.edit(7);
        QVERIFY(line);
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, u"27.405"_s);
        QTest::keyClick(line, Qt::Key(key));
        QVERIFY(!t.editing());
        QCOMPARE(t.channel(kCb, 1, 7)->Frequency.text(), stored);
        QCOMPARE(t.cell(7), shown);
        QVERIFY(t.s.prompts.texts().isEmpty());
        if (key != Qt::Key_Escape)
            return;
        // An edit backed out of leaves nothing to undo.
        QVERIFY(!t.s.ws->document.canUndo());
        // A stray digit, Escape, Backspace and a click on another row: the
        // channel is still there.
        t.pickRow(8);
        // The digit opens an editor and Escape closes it; the Backspace that follows goes to the
        // grid and must not clear channel 8.
        QTest::keyClick(t.grid, Qt::Key_5);
        QVERIFY(t.editing());
        QTest::keyClick(t.editor(), Qt::Key_Escape);
        QTest::keyClick(t.grid, Qt::Key_Backspace);
        const QModelIndex row3 = t.grid->model()->index(2, 1);
        QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, {},
                          t.grid->visualRect(row3).center());
        // Channel 8 is still there and unchanged, and nothing was recorded.
        QVERIFY(t.channel(kCb, 1, 8));
        QCOMPARE(t.cell(8), u"27.05500"_s);
        QVERIFY(!t.s.ws->document.canUndo());
    }

    void doubleClickOpensTheFrequencyCellOnly()
    {
        Fixture t;
        // Model row 3 is channel 4. Column 0 holds its number and column 1 its frequency.
        const QModelIndex number = t.grid->model()->index(3, 0);
        const QModelIndex frequency = t.grid->model()->index(3, 1);
        t.pickRow(1);
        QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, {},
                          t.grid->visualRect(number).center());
        QTest::mouseDClick(t.grid->viewport(), Qt::LeftButton, {},
                           t.grid->visualRect(number).center());
        // Clicks on the number column neither open an editor nor move the current row off 1.
        QVERIFY(!t.editing());
        QCOMPARE(t.currentRow(), 1);

        // The title is changed so the check below shows that opening the frequency cell sets it
        // again.
        t.window->setWindowTitle(u"something else"_s);
        QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, {},
                          t.grid->visualRect(frequency).center());
        QTest::mouseDClick(t.grid->viewport(), Qt::LeftButton, {},
                           t.grid->visualRect(frequency).center());
        QVERIFY(t.editing());
        QCOMPARE(t.window->windowTitle(), u"Channel Information"_s);
        // Opening the cell makes channel 4 the stored current channel of HF group A.
        QCOMPARE(t.settings().CurrentChannel(kHf, 1), 4);
        QCOMPARE(t.editor()->text(), t.cell(4));
    }

    void detailPanel()
    {
        Fixture t;
        // A gets channels 3 and 12, so position 2 is channel 12 and twelve refers to it.
        t.setChannels(kHf, 1, {3, 12}, u"28.0"_s);
        ChannelEntry &twelve = t.data().channels.at(kHf, 2, 1);
        // Busy 7 is outside the BUSY list. The other fields are set so the final comparison covers
        // them.
        twelve.Busy = 7;
        twelve.HiCut = 1;
        twelve.Cdt = 2;
        twelve.CtcIndex = 30;
        twelve.DcsIndex = 90;
        twelve.Roger = 4;
        twelve.Power = 2;
        // A copy of the channel before any edit in the window.
        const ChannelEntry before = twelve;
        t.showGroup(u"A"_s);
        QComboBox *rep = t.selector(u"repSelector"_s);
        QComboBox *pub = t.selector(u"publicSelector"_s);
        QComboBox *busy = t.selector(u"busySelector"_s);
        QComboBox *hiCut = t.selector(u"hiCutSelector"_s);
        QCOMPARE(t.entries(u"repSelector"_s), (QStringList{u"OFF"_s, u"+"_s, u"-"_s}));
        QCOMPARE(t.entries(u"publicSelector"_s), (QStringList{u"OFF"_s, u"ON"_s}));

        t.pickRow(5);
        // Row 5 holds no channel, so the panel hides.
        QVERIFY(t.panel()->isHidden());
        t.pickRow(12);
        QVERIFY(t.panel()->isVisible());
        QCOMPARE(t.panel()->title(), u"More Information -- CH 12"_s);
        QCOMPARE(busy->currentText(), u"(7)"_s); // 7 is not in the list
        QCOMPARE(hiCut->currentText(), u"ON"_s);
        QVERIFY(busy->isEnabled());

        // Public ON stores 1 and greys BUSY and HI-CUT, which keep showing their values.
        pub->setCurrentText(u"ON"_s);
        QCOMPARE(twelve.Public, 1);
        QVERIFY(!busy->isEnabled());
        QVERIFY(!hiCut->isEnabled());
        QCOMPARE(hiCut->currentText(), u"ON"_s);
        rep->setCurrentText(u"-"_s);
        QCOMPARE(twelve.Rep, 2);
        // Each choice is its own undo step, named after the field and the channel. Channel 3 is
        // not touched.
        QCOMPARE(t.s.ws->document.undoName().text(Language::English), u"REP of A CH 12"_s);
        QCOMPARE(t.data().channels.at(kHf, 1, 1).Rep, 0);
        QCOMPARE(twelve.Busy, 7); // kept until BUSY itself is chosen

        // Channel 3 shows its own values. Back on 12, BUSY is greyed again since 12 is still
        // Public.
        t.pickRow(3);
        QCOMPARE(t.panel()->title(), u"More Information -- CH 3"_s);
        QVERIFY(busy->isEnabled());
        QCOMPARE(rep->currentText(), u"OFF"_s);
        t.pickRow(12);
        QVERIFY(!busy->isEnabled());
        // Public OFF enables BUSY again, and choosing ON stores 1 in place of the 7.
        pub->setCurrentText(u"OFF"_s);
        QVERIFY(busy->isEnabled());
        busy->setCurrentText(u"ON"_s);
        QCOMPARE(twelve.Busy, 1);

        // Refilling the roger choices must leave the channel alone. Apart from REP and BUSY, which
        // the test changed, and Public, which went ON and back OFF, it still equals before.
        t.window->refillRogerChoices();
        ChannelEntry carried = twelve;
        carried.Rep = before.Rep;
        carried.Busy = before.Busy;
        QVERIFY(carried == before);
    }

    // The rows below HI-CUT: tone type, CTCSS, DCS, roger beep and power.
    void detailRowsBelowHiCut()
    {
        Fixture t;
        t.setChannels(kHf, 1, {3, 12}, u"28.0"_s);
        ChannelEntry &twelve = t.data().channels.at(kHf, 2, 1);
        // Stored values outside every list.
        twelve.Cdt = 3;
        twelve.CtcIndex = 38;
        twelve.DcsIndex = 104;
        twelve.Roger = 9;
        twelve.Power = 5;
        // Kept to show that displaying these values stores nothing.
        const ChannelEntry faulty = twelve;
        const ChannelEntry three = t.data().channels.at(kHf, 1, 1);
        t.showGroup(u"A"_s);
        t.pickRow(12);
        QComboBox *type = t.selector(u"toneTypeSelector"_s);
        QComboBox *ctcss = t.selector(u"ctcssSelector"_s);
        QComboBox *dcs = t.selector(u"dcsSelector"_s);
        QComboBox *roger = t.selector(u"rogerSelector"_s);
        QComboBox *power = t.selector(u"powerSelector"_s);
        // Each unknown value shows in brackets.
        QCOMPARE(type->currentText(), u"(3)"_s);
        QCOMPARE(ctcss->currentText(), u"(38)"_s);
        QCOMPARE(dcs->currentText(), u"(104)"_s);
        QCOMPARE(roger->currentText(), u"(9)"_s);
        QCOMPARE(power->currentText(), u"(5)"_s);
        QVERIFY(twelve == faulty);
        // An unknown tone type greys both CTCSS and DCS.
        QVERIFY(!ctcss->isEnabled());
        QVERIFY(!dcs->isEnabled());
        // The bracketed entry follows the list's own entries.
        QCOMPARE(t.entries(u"rogerSelector"_s),
                 (QStringList{u"OFF"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"(9)"_s}));
        panelFitsItsRows(t);

        // Picking the first entry shown stores it.
        Q_EMIT power->activated(0);
        // Index 0 is Low, so power becomes 0. Other fields, the unknown tone type among them, stay
        // as stored.
        QCOMPARE(twelve.Power, 0);
        QCOMPARE(twelve.Cdt, 3);

        type->setCurrentText(u"CTCSS"_s);
        // Choosing CTCSS stores type 1 and enables the CTCSS list only.
        QCOMPARE(twelve.Cdt, 1);
        QVERIFY(ctcss->isEnabled());
        QVERIFY(!dcs->isEnabled());
        ctcss->setCurrentText(u"91.5"_s);
        // 91.5 is stored as index 8, and D754N below as index 103.
        QCOMPARE(twelve.CtcIndex, 8);
        type->setCurrentText(u"DCS"_s);
        QVERIFY(!ctcss->isEnabled());
        QVERIFY(dcs->isEnabled());
        dcs->setCurrentText(u"D754N"_s);
        QCOMPARE(twelve.DcsIndex, 103);
        QCOMPARE(twelve.CtcIndex, 8); // kept while DCS is the type
        // Roger 3 stores 3 and High stores power 2. Channel 3 stays as copied.
        roger->setCurrentText(u"3"_s);
        QCOMPARE(twelve.Roger, 3);
        power->setCurrentText(u"High"_s);
        QCOMPARE(twelve.Power, 2);
        QVERIFY(t.data().channels.at(kHf, 1, 1) == three);

        // Public greys BUSY and HI-CUT only.
        t.selector(u"publicSelector"_s)->setCurrentText(u"ON"_s);
        // Only BUSY and HI-CUT are greyed.
        QVERIFY(!t.selector(u"busySelector"_s)->isEnabled());
        QVERIFY(!t.selector(u"hiCutSelector"_s)->isEnabled());
        for (QComboBox *open : {type, dcs, roger, power, t.selector(u"repSelector"_s)})
            QVERIFY2(open->isEnabled(), qPrintable(open->objectName()));

        // Another row shows its own values; back on 12 the tone rows follow its type.
        t.pickRow(3);
        // Channel 3 is not of DCS type, so DCS is greyed. Back on 12, its D754N and the enabled
        // DCS list return.
        QVERIFY(!dcs->isEnabled());
        t.pickRow(12);
        QCOMPARE(dcs->currentText(), u"D754N"_s);
        QVERIFY(dcs->isEnabled());

        // Switching set 3 off in the designer clears the channel's reference,
        // and the list no longer offers it.
        auto *designer =
            qobject_cast<ToneDesignerWindow *>(t.s.window->openEditor(Editor::ToneDesigner));
        QVERIFY(designer);
        designer->tabs()->setCurrentIndex(2);
        designer->recycleList()->setCurrentIndex(0);
        // Channel 12's roger falls back to 0 and set 3 leaves the list, while power is untouched.
        QCOMPARE(twelve.Roger, 0);
        QCOMPARE(t.entries(u"rogerSelector"_s),
                 (QStringList{u"OFF"_s, u"1"_s, u"2"_s, u"4"_s, u"5"_s}));
        QCOMPARE(roger->currentText(), u"OFF"_s);
        QCOMPARE(power->currentText(), u"High"_s);
    }

    // A file whose tone, roger and power fields are out of range opens with
    // the first entries shown, and saving it again keeps every channel byte.
    void outOfRangeFieldsFromAFileStayAsStored()
    {
        Fixture t;
        t.setChannels(kHf, 1, {3, 12}, u"28.0"_s);
        ChannelEntry &twelve = t.data().channels.at(kHf, 2, 1);
        // Values outside every list, including a negative DCS index.
        twelve.Cdt = 7;
        twelve.CtcIndex = 200;
        twelve.DcsIndex = -4;
        twelve.Roger = 12;
        twelve.Power = 300;
        // Names the untitled document odd.dat, keeping its untitled flag, so the save writes there
        // and the channels go to odd.fre beside it.
        t.s.ws->document.setFile(t.s.tree.path(u"odd.dat"_s), t.s.ws->document.isUntitled());
        QVERIFY(t.s.ws->dataFiles().SaveDataFile(t.s.prompts));
        // The saved channel bytes, compared at the end with a second save under another name.
        const QByteArray channels = t.s.tree.readFile(u"odd.fre"_s);

        // The queued file answers the Open dialog.
        t.s.prompts.queueFile(t.s.tree.path(u"odd.dat"_s));
        t.s.window->action(MainCaptions::Entry::Open)->trigger();
        // The open replaces the channel window, so it is found again.
        t.find();
        t.pickRow(12);
        // Each field shows its bracketed value.
        QCOMPARE(t.shown(u"toneTypeSelector"_s), u"(7)"_s);
        QCOMPARE(t.shown(u"ctcssSelector"_s), u"(200)"_s);
        QCOMPARE(t.shown(u"dcsSelector"_s), u"(-4)"_s);
        QCOMPARE(t.shown(u"rogerSelector"_s), u"(12)"_s);
        QCOMPARE(t.shown(u"powerSelector"_s), u"(300)"_s);
        // The next row shows its own values without the bracketed entries.
        t.pickRow(3);
        QCOMPARE(t.shown(u"powerSelector"_s), u"Low"_s);
        // Only the list's own entries remain, with no bracketed one left over from channel 12.
        QCOMPARE(t.entries(u"powerSelector"_s), (QStringList{u"Low"_s, u"Mid"_s, u"High"_s}));
        t.pickRow(12);

        t.s.prompts.queueFile(t.s.tree.path(u"again.dat"_s));
        t.s.window->action(MainCaptions::Entry::SaveAs)->trigger();
        // Saving under a new name writes the same channel bytes, so showing the values changed
        // none of them.
        QCOMPARE(t.s.tree.readFile(u"again.fre"_s), channels);
        QVERIFY(t.s.prompts.prompts().empty());
    }

    void chineseCaptions()
    {
        Fixture t(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(t.window->windowTitle(), u"信道信息"_s);
        QCOMPARE(t.grid->model()->headerData(0, Qt::Horizontal).toString(), u"信道"_s);
        QCOMPARE(t.grid->model()->headerData(1, Qt::Horizontal).toString(), u"频率"_s);
        QCOMPARE(t.label(u"bandLabel"_s)->text(), u"模式选择"_s);
        QCOMPARE(t.label(u"groupLabel"_s)->text(), u"组"_s);
        QCOMPARE(t.frame(u"groupFrame"_s)->title(), u"组 -- A"_s);
        QCOMPARE(t.label(u"workGroupLabel"_s)->text(), u"工作组"_s);
        QCOMPARE(t.label(u"groupValidLabel"_s)->text(), u"组有效"_s);
        QCOMPARE(t.label(u"workChannelLabel"_s)->text(), u"当前工作信道"_s);
        QCOMPARE(t.window->findChild<QPushButton *>(u"closeButton"_s)->text(), u"关闭(&C)"_s);
        // The band entries are the same in both languages.
        QCOMPARE(t.entries(u"bandSelector"_s),
                 (QStringList{u"CB -- 26.9650 - 27.4050 MHz"_s, u"HF -- 25.6150 - 28.3050 MHz"_s}));
        QCOMPARE(t.entries(u"groupValidSelector"_s), (QStringList{u"关"_s, u"开"_s}));
        QCOMPARE(t.shown(u"groupValidSelector"_s), u"开"_s);
        QCOMPARE(t.entries(u"repSelector"_s), (QStringList{u"关"_s, u"+"_s, u"-"_s}));
        QCOMPARE(t.entries(u"busySelector"_s), (QStringList{u"关"_s, u"开"_s}));
        // The panel title stays in English.
        QCOMPARE(t.panel()->title(), u"More Information -- CH 1"_s);
        QStringList panelLabels;
        for (const QLabel *label : t.panel()->findChildren<QLabel *>())
            panelLabels << label->text();
        // Label texts in the panel's child order. REP, Public, BUSY, HI-CUT, CTCSS and DCS stay as
        // in English.
        QCOMPARE(panelLabels,
                 (QStringList{u"REP"_s, u"Public"_s, u"BUSY"_s, u"HI-CUT"_s, u"亚音类型"_s,
                              u"CTCSS"_s, u"DCS"_s, u"RB音"_s, u"功率"_s}));
        QCOMPARE(t.entries(u"toneTypeSelector"_s), (QStringList{u"关"_s, u"CTCSS"_s, u"DCS"_s}));
        QCOMPARE(t.entries(u"powerSelector"_s), (QStringList{u"低"_s, u"中"_s, u"高"_s}));
        QCOMPARE(t.entries(u"rogerSelector"_s).front(), u"关"_s);
        // The Chinese labels must fit their rows as the English ones do.
        panelFitsItsRows(t);

        // 29 is above the HF upper limit, so the Chinese out-of-range warning is shown.
        t.enter(12, u"29"_s);
        QCOMPARE(t.s.prompts.texts(), QStringList{u"频率超出范围。"_s});
    }

    // The grid fits its frame in both languages: no column reaches past the
    // view, as many rows show in Chinese as in English, and showing the
    // work-group selector (CB) does not widen the window.
    void gridFitsItsFrameInBothLanguages()
    {
        QList<int> rowsShown;
        for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                      QLocale(QLocale::Chinese, QLocale::China)}) {
            Fixture t(locale);
            // The subwindow around the channel window.
            QWidget *frame = t.window->parentWidget();
            const int width = frame->width();
            t.selectBand(kCb);
            // Showing the work-group row on CB leaves the frame width unchanged.
            QCOMPARE(frame->width(), width);
            t.selectGroup(u"DE"_s);
            // On DE, both columns together fit within the viewport.
            QVERIFY(t.grid->columnWidth(0) + t.grid->columnWidth(1) <= t.grid->viewport()->width());
            // Counts whole rows visible by integer division of the viewport height by one row's
            // height.
            rowsShown << t.grid->viewport()->height() / t.grid->rowHeight(0);
        }
        QCOMPARE(rowsShown.at(1), rowsShown.at(0));
    }

    void faultyStoredChannels()
    {
        Fixture t;
        // Channel 45 cannot be shown in a 40-row group: the fill stops there.
        t.setChannels(kHf, 2, {3, 45, 7}, u"28.0"_s);
        // Channel 3 is current, so the one message is about channels beyond the rows.
        t.settings().CurrentChannel(kHf, 2) = 3;
        t.selectGroup(u"B"_s);
        const auto told = [&t](Message message) {
            return MessageTable::text(message, t.s.ws->settings.language);
        };
        QCOMPARE(t.s.prompts.texts(), QStringList{told(Message::ChannelsBeyondRows)});
        // Channel 3 is shown, while channel 7, stored after 45, is not.
        QCOMPARE(t.cell(3), u"28.00000"_s);
        QCOMPARE(t.cell(7), QString());

        // As the current channel it only has its own message.
        t.s.prompts.clear();
        // With 45 current, only the current-channel message appears and the fill goes on, so
        // channel 7 shows.
        t.settings().CurrentChannel(kHf, 2) = 45;
        t.showGroup(u"B"_s);
        QCOMPARE(t.s.prompts.texts(), QStringList{told(Message::ChannelBeyondRows)});
        QCOMPARE(t.cell(7), u"28.00000"_s);

        t.s.prompts.clear();
        // In group C, current channel 41 is beyond the 40 rows, and position 5 gets a frequency
        // text with a letter in it.
        t.settings().CurrentChannel(kHf, 3) = 41;
        t.data().channels.at(kHf, 5, 3).Frequency.set("2X615000");
        t.selectGroup(u"C"_s);
        // Both messages appear, the frequency one first.
        QCOMPARE(t.s.prompts.texts(), (QStringList{told(Message::StoredFrequencyNotNumber),
                                                   told(Message::CurrentChannelOutOfRange)}));
        // The faulty text shows as 25.615, without the five decimals of a valid value.
        QCOMPARE(t.cell(5), u"25.615"_s);

        // A band number the model lacks is told about when the window opens.
        t.s.prompts.clear();
        t.settings().Band = 5;
        t.reopen();
        QCOMPARE(t.s.prompts.texts(), QStringList{told(Message::StoredBandNotValid)});
    }

    void editsGoToTheGroupShown()
    {
        Fixture t;
        // The stored group "G" is not offered: "A" is shown, and A is what the user edits.
        t.settings().CurrentGroup[kHf] = 7;
        // Group 7's channels, kept to show that the edit never reaches them.
        const QList<int> g = t.numbers(kHf, 7);
        t.reopen();
        // Only A to F are offered, so A is shown in place of the stored group.
        QCOMPARE(t.shown(u"groupSelector"_s), u"A"_s);
        t.setChannels(kHf, 1, {1}, u"28.0"_s);
        t.showGroup(u"A"_s);
        t.enter(12, u"28.1"_s);
        QVERIFY(t.channel(kHf, 1, 12));
        // The edit lands in A, and group 7 is unchanged.
        QCOMPARE(t.numbers(kHf, 7), g);
        QCOMPARE(t.cell(12), u"28.10000"_s);
    }
};

QTEST_MAIN(TstChannelWindow)
#include "tst_channelwindow.moc"
