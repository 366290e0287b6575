/*
 * Edits the radio's weather channels in a grid of number, frequency and bandwidth cells, plus a
 * list for choosing the current channel among the channels in use. A double-click opens an editor
 * over a cell, a numeric entry box for frequency or a bandwidth list, both children of the grid's
 * viewport. commitCellEdit stores the shown editor's value as one document edit, redraws the row
 * and, after a frequency, rebuilds the current list. A pending cell edit is committed on Return, a
 * bandwidth pick, a click on the grid or its headings, focus entering the current list, or
 * closing. m_loaded keeps list changes the window makes itself from being stored, and m_storing
 * keeps its own edits from redrawing everything.
 */
#include "gui/editors/weatherchannelwindow.h"

#include "core/i18n/vocabulary.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/options/weathercaptions.h"
#include "core/rules/options/weatherrules.h"
#include "core/session/session.h"
#include "gui/common/editorframe.h"
#include "gui/common/numericentrybox.h"
#include "gui/common/twips.h"
#include "gui/common/twipslayout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientTwips{4215, 6480};
// Widths of the four grid columns in twips; the third is 0 and also gets an empty heading in
// showCaptions.
constexpr int kColumnTwips[] = {700, 1200, 0, 1200};
constexpr int kHeadingTwips = 510;

} // namespace

// m_loaded stays false until every row is drawn, so filling and selecting the current list here
// does not store a choice through chooseCurrent.
WeatherChannelWindow::WeatherChannelWindow(Session &workspace, QWidget *parent)
    : QWidget(parent), m_session(workspace)
{
    setObjectName(u"weatherChannelWindow"_s);
    buildControls();
    m_current->addItems(WeatherRules::channelsInUse(settings()));
    showCaptions();
    m_current->setCurrentIndex(
        WeatherRules::currentChannelEntry(WeatherRules::channelsInUse(settings()), settings()));
    for (int channel = 1; channel <= WeatherRules::kChannels; ++channel)
        drawRow(channel);
    m_loaded = true;
    resize(sizeHint());
    // Only options edits from elsewhere, or a whole-document change, redraw; the window's own
    // edits set m_storing and draw their row themselves.
    connect(&m_session.document, &ConfigurationDocument::changed, this,
            [this](const DocumentChange &change) {
                using Scope = DocumentChange::Scope;
                if (change.scope == Scope::Everything ||
                    (change.scope == Scope::Options && !m_storing))
                    showStored();
            });
}

void WeatherChannelWindow::showStored()
{
    // An open cell editor is hidden without storing its value.
    m_frequencyBox->hide();
    m_bandwidthList->hide();
    m_loaded = false;
    {
        // Signals are blocked while the current list is refilled, so no choice is stored.
        const QSignalBlocker quiet(m_current);
        m_current->clear();
        m_current->addItems(WeatherRules::channelsInUse(settings()));
        m_current->setCurrentIndex(
            WeatherRules::currentChannelEntry(WeatherRules::channelsInUse(settings()), settings()));
    }
    for (int channel = 1; channel <= WeatherRules::kChannels; ++channel)
        drawRow(channel);
    m_loaded = true;
}

QSize WeatherChannelWindow::sizeHint() const
{
    return {Twips::toPixelsX(kClientTwips.width(), *this),
            Twips::toPixelsY(kClientTwips.height(), *this)};
}

const RadioSettings &WeatherChannelWindow::settings() const
{
    return m_session.document.data().settings;
}

void WeatherChannelWindow::buildControls()
{
    m_current = new QComboBox(this);
    m_current->setEditable(false);
    TwipsLayout::place(*m_current, 2520, 120, 1215);
    m_currentLabel = new QLabel(this);
    connect(m_current, &QComboBox::currentIndexChanged, this, &WeatherChannelWindow::chooseCurrent);
    connect(m_current, &QComboBox::activated, this, &WeatherChannelWindow::chooseCurrent);

    // One row per weather channel; cells are never edited in place, the overlay editors do that.
    m_grid = new QTableWidget(WeatherRules::kChannels, 4, this);
    TwipsLayout::place(*m_grid, 270, 600, 3675, 4935);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setFixedHeight(Twips::toPixelsY(kHeadingTwips, *this));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < 4; ++column)
        m_grid->setColumnWidth(column, Twips::toPixelsX(kColumnTwips[column], *this));
    m_grid->setColumnHidden(UnusedColumn, true);
    for (int row = 0; row < WeatherRules::kChannels; ++row) {
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Number cells are enabled but not selectable and use the button colour, so they read
            // as row headings.
            item->setFlags(column == NumberColumn ? Qt::ItemIsEnabled
                                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == NumberColumn) {
                item->setText(QString::number(row + 1));
                item->setBackground(palette().button());
            }
            m_grid->setItem(row, column, item);
        }
    }
    // Clicks on the cells or headings and focus entering the current list reach eventFilter, which
    // commits an open cell edit first.
    m_grid->viewport()->installEventFilter(this);
    m_grid->horizontalHeader()->installEventFilter(this);
    m_current->installEventFilter(this);
    // Grid rows are 0-based; editCell takes 1-based channels.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { editCell(row + 1, column); });

    // The cell editors live on the grid's viewport, so they scroll with the cells.
    m_frequencyBox = new NumericEntryBox(m_grid->viewport());
    m_frequencyBox->hide();
    connect(m_frequencyBox, &QLineEdit::returnPressed, this, &WeatherChannelWindow::commitCellEdit);
    m_bandwidthList = new QComboBox(m_grid->viewport());
    m_bandwidthList->setEditable(false);
    m_bandwidthList->hide();
    // A bandwidth pick commits at once, except while editCell only shows the cell's value with
    // m_loaded down.
    const auto pickBandwidth = [this] {
        if (m_loaded)
            commitCellEdit();
    };
    connect(m_bandwidthList, &QComboBox::currentIndexChanged, this, pickBandwidth);
    connect(m_bandwidthList, &QComboBox::activated, this, pickBandwidth);

    m_close = new QPushButton(this);
    TwipsLayout::place(*m_close, 1440, 5760, 1335, 420);
    connect(m_close, &QPushButton::clicked, this, [this] { EditorFrame::close(*this); });
}

void WeatherChannelWindow::showCaptions()
{
    setWindowTitle(m_session.settings.text(WeatherCaptions::title()));
    m_currentLabel->setText(m_session.settings.text(WeatherCaptions::currentChannelLabel()));
    TwipsLayout::placeLeftOf(*m_currentLabel, *m_current);
    using ChannelCaptions::Entry;
    const Language language = m_session.settings.language;
    m_grid->setHorizontalHeaderLabels({ChannelCaptions::text(Entry::NumberHeading, language),
                                       ChannelCaptions::text(Entry::FrequencyHeading, language),
                                       QString(),
                                       ChannelCaptions::text(Entry::BandwidthHeading, language)});
    m_bandwidthList->addItems({m_session.settings.text(WeatherCaptions::bandwidthName(0)),
                               m_session.settings.text(WeatherCaptions::bandwidthName(1))});
    m_close->setText(m_session.settings.text(Vocabulary::closeCaption()));
}

void WeatherChannelWindow::drawRow(int channel)
{
    const WeatherChannel &w = settings().weather(channel);
    m_grid->item(channel - 1, FrequencyColumn)->setText(WeatherRules::frequencyCellText(w));
    m_grid->item(channel - 1, BandwidthColumn)
        ->setText(WeatherRules::bandwidthCellText(w, m_session.settings.language));
}

void WeatherChannelWindow::editCell(int channel, int column)
{
    // Only the frequency and bandwidth columns open an editor; rows outside 1..kChannels and other
    // columns are ignored.
    if (channel < 1 || channel > WeatherRules::kChannels)
        return;
    QTableWidgetItem *cell = m_grid->item(channel - 1, column);
    if (!cell || (column != FrequencyColumn && column != BandwidthColumn))
        return;
    m_editRow = channel;
    m_editColumn = column;
    // The cell's rectangle is in viewport coordinates, which is why both editors are viewport
    // children.
    const QRect area = m_grid->visualItemRect(cell);
    if (column == FrequencyColumn) {
        m_frequencyBox->setGeometry(area);
        m_frequencyBox->setText(cell->text());
        m_frequencyBox->show();
        m_frequencyBox->setFocus();
        // A non-empty value is selected so typing replaces it.
        if (!cell->text().isEmpty())
            m_frequencyBox->selectAll();
        return;
    }
    // The list takes the cell's width but its own height.
    m_bandwidthList->setGeometry(area.x(), area.y(), area.width(),
                                 m_bandwidthList->sizeHint().height());
    // Showing the cell's value is not a pick.
    m_loaded = false;
    // A cell text missing from the list (findText gives -1) falls back to entry 0.
    m_bandwidthList->setCurrentIndex(std::max(0, m_bandwidthList->findText(cell->text())));
    m_loaded = true;
    m_bandwidthList->show();
    m_bandwidthList->setFocus();
}

void WeatherChannelWindow::commitCellEdit()
{
    // Returns unless editCell has recorded a 1-based row and a column above 0.
    if (m_editRow < 1 || m_editColumn < 1)
        return;
    const int channel = m_editRow;
    // The current-channel list rebuilt after a frequency joins the same undo step.
    const QString number = QString::number(channel);
    const QScopedValueRollback storing(m_storing, true);
    auto edit = m_session.document.edit(
        QJ_TR("WeatherChannelWindow", "Weather Channel %1").arg(number), DocumentChange::options());
    // Only an editor still shown is stored, so a later call after it hid stores no value.
    if (m_editColumn == FrequencyColumn && !m_frequencyBox->isHidden()) {
        WeatherRules::storeFrequency(edit.config().settings, channel, m_frequencyBox->text());
        drawRow(channel);
        // channelsInUse reads the settings, so the current list is rebuilt after the frequency
        // changes.
        rebuildCurrentList();
    } else if (m_editColumn == BandwidthColumn && !m_bandwidthList->isHidden()) {
        WeatherRules::storeBandwidth(edit.config().settings, channel,
                                     m_bandwidthList->currentIndex());
        drawRow(channel);
    }
    // Both editors are hidden, whichever one was open.
    m_frequencyBox->hide();
    m_bandwidthList->hide();
}

void WeatherChannelWindow::rebuildCurrentList()
{
    // The choice is kept by its text: if "5" is still in use it is chosen again; otherwise the
    // first entry, or none when the list is empty.
    const QString remembered = m_current->currentText();
    {
        const QSignalBlocker quiet(m_current);
        m_current->clear();
        m_current->addItems(WeatherRules::channelsInUse(settings()));
        // Starting from -1 makes the selection below always change the index, so
        // currentIndexChanged fires and chooseCurrent stores it.
        m_current->setCurrentIndex(-1);
    }
    // Selecting again stores the choice, as a pick does.
    const int again = m_current->findText(remembered);
    m_current->setCurrentIndex(again >= 0 ? again : m_current->count() > 0 ? 0 : -1);
}

void WeatherChannelWindow::chooseCurrent()
{
    // Skipped while the window fills the list, and when nothing is selected.
    if (!m_loaded || m_current->currentIndex() < 0)
        return;
    const QScopedValueRollback storing(m_storing, true);
    auto edit =
        m_session.document.edit(WeatherCaptions::currentChannelLabel(), DocumentChange::options());
    WeatherRules::storeCurrentChannel(edit.config().settings, m_current->currentText());
}

void WeatherChannelWindow::closeEvent(QCloseEvent *event)
{
    commitCellEdit();
    QWidget::closeEvent(event);
}

// Never consumes the event: the click or focus change goes on after any pending edit is committed.
bool WeatherChannelWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool gridClick = event->type() == QEvent::MouseButtonPress &&
                           (watched == m_grid->viewport() || watched == m_grid->horizontalHeader());
    const bool toCurrentList = event->type() == QEvent::FocusIn && watched == m_current;
    if (gridClick || toCurrentList)
        commitCellEdit();
    return QWidget::eventFilter(watched, event);
}
