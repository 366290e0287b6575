/*
 * Builds and runs the channel window: band and group selectors, group-valid and work-channel
 * selectors, a one-column frequency grid and a detail panel, all placed at fixed twip positions.
 * Selecting a band fills the group list and selects that band's stored current group, which sets
 * the grid's rows and fills them from the document; the current row's channel fills the panel.
 * Every user edit opens one document edit while m_storing is set, so onDocumentChanged skips the
 * window's own changes and redraws only for changes made elsewhere. m_handlersEnabled is cleared
 * while the code itself sets selectors, so their handlers store nothing. A cell edit runs from
 * openCellEditor to storeCellEdit, which the delegate calls when the grid hands the edit over;
 * m_editing, m_editor and m_editRow track the open editor meanwhile.
 */
#include "gui/editors/channelwindow.h"

#include "core/data/groups.h"
#include "core/i18n/messagetable.h"
#include "core/i18n/vocabulary.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channelgridfill.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/channelstepnames.h"
#include "core/rules/channels/channelstore.h"
#include "core/rules/channels/groupsettings.h"
#include "core/rules/channels/workchannels.h"
#include "core/session/session.h"
#include "core/support/listtext.h"
#include "core/support/numbertext.h"
#include "core/support/promptservice.h"
#include "gui/common/listselector.h"
#include "gui/common/twips.h"
#include "gui/common/twipslayout.h"
#include "gui/editors/channeldetailpanel.h"
#include "gui/editors/channelgridmodel.h"
#include "gui/editors/channelgridview.h"
#include "gui/editors/frequencydelegate.h"
#include "gui/editors/frequencyeditor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

using namespace Qt::StringLiterals;
using ChannelCaptions::Entry;
using GroupSettings::GroupValidChange;

namespace {

// The window's layout in twips: left, top, width, height inside the enclosing frame.
constexpr QSize kClient{10245, 7815};
constexpr QPoint kBandLabel{240, 165};
constexpr QRect kBandSelector{120, 480, 3255, 345};
constexpr QRect kBandFrame{120, 840, 9975, 6255};
constexpr QRect kGroupSelector{1320, 435, 855, 345};
constexpr QRect kWorkGroupSelector{3600, 435, 1215, 345};
constexpr QRect kGroupFrame{120, 960, 9735, 5175};
constexpr QRect kGroupValidSelector{2040, 600, 1575, 345};
constexpr QRect kWorkChannelSelector{2040, 1080, 1575, 345};
constexpr QRect kGrid{3840, 240, 2040, 4815};
constexpr QRect kDetailPanel{6000, 120, 3615, 4935};
constexpr QRect kCloseButton{8400, 7320, 1095, 375};
// kHeadingHeight is the grid header's height; kNumberWidth is the least width of the number
// column; three quarters of kFrequencyWidth is the least width of the frequency column.
constexpr int kHeadingHeight = 510;
constexpr int kNumberWidth = 500;
constexpr int kFrequencyWidth = 1260;

// Passes a twips rectangle to TwipsLayout::place field by field.
void placeAt(QWidget &widget, const QRect &twips)
{
    TwipsLayout::place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

ChannelWindow::ChannelWindow(Session &workspace, PromptService &prompts, QWidget *parent)
    : QWidget(parent), m_session(workspace), m_prompts(prompts)
{
    setObjectName(u"channelWindow"_s);
    buildControls();

    // With the handlers off, selecting the stored band during setup calls no showBand and writes
    // no current group back into the document.
    m_handlersEnabled = false;
    resetGrid();
    showCaptions();
    // Selecting the band fills the group list, selects the band's group and
    // fills the grid.
    const int band = m_session.document.data().settings.Band;
    if (Model::isBand(band))
        m_bandSelector->setCurrentIndex(band);
    else
        m_prompts.tell(MessageTable::text(Message::StoredBandNotValid, language()));
    // m_open is set only once setup is done; onDocumentChanged ignores every change before this
    // and after closeEvent clears it.
    m_open = true;
    m_handlersEnabled = true;

    connect(&m_session.document, &ConfigurationDocument::changed, this,
            &ChannelWindow::onDocumentChanged);
}

ChannelWindow::~ChannelWindow()
{
    m_delegate->detach();
}

void ChannelWindow::onDocumentChanged(const DocumentChange &change)
{
    // The window's own edits have been shown already.
    if (!m_open || m_storing)
        return;
    // The band and group compared below are those selected on screen, which can differ from those
    // stored.
    const int b = shownBand();
    const int g = shownGroup();
    switch (change.scope) {
    case DocumentChange::Scope::Everything:
    case DocumentChange::Scope::Band:
        // A stored band other than the shown one is selected, which refills the group list and
        // grid through onBandChanged. For a Band change that is all; for Everything the roger
        // choices and the shown group are then refreshed as well.
        if (m_session.document.data().settings.Band != b) {
            const int band = m_session.document.data().settings.Band;
            if (Model::isBand(band))
                m_bandSelector->setCurrentIndex(band);
            if (change.scope == DocumentChange::Scope::Band)
                return;
        }
        refillRogerChoices();
        refreshShownGroup();
        return;
    case DocumentChange::Scope::Channels:
    case DocumentChange::Scope::Group:
        // A change touching the shown group redraws the whole group; a change to another group of
        // the same band rebuilds only the work-group list.
        if (change.touchesGroup(b, g))
            refreshShownGroup();
        else if (change.band == b)
            fillWorkGroupList();
        return;
    case DocumentChange::Scope::Tones:
        refillRogerChoices();
        return;
    case DocumentChange::Scope::Options:
        // Option changes leave this window as it is.
        return;
    }
}

void ChannelWindow::refreshShownGroup()
{
    const int b = shownBand();
    const int g = shownGroup();
    if (!Model::isBand(b) || !Model::isGroup(g))
        return;
    // An edit open in the grid belongs to data that is gone.
    if (m_editing)
        dropCellEditor();
    const Configuration &config = m_session.document.data();
    // The rollback restores m_handlersEnabled when the function returns, so the selector changes
    // made while refreshing store nothing.
    const QScopedValueRollback quiet(m_handlersEnabled, false);
    ListSelector::selectText(*m_groupValidSelector,
                             ListText::ListTextAt(ListSelector::entries(*m_groupValidSelector),
                                                  config.settings.OptionFeatures.GroupValid(b, g)));
    fillWorkGroupList();
    fillWorkChannelList();
    showWorkChannel();
    // Unlike fillGrid, only the cells are replaced here: the current row stays where it was.
    m_model->setCells(ChannelGridFill::fill(config, b, g, m_model->rows(),
                                            m_session.frequencyRules(m_prompts), m_prompts,
                                            language())
                          .cells);
    showDetailsOfCurrentRow();
}

QComboBox *ChannelWindow::addSelector(QWidget *frame, const char *name, QRect twips)
{
    auto *selector = new QComboBox(frame);
    selector->setObjectName(QString::fromLatin1(name));
    placeAt(*selector, twips);
    return selector;
}

QLabel *ChannelWindow::addLabel(QWidget *frame, QComboBox *selector)
{
    auto *label = new QLabel(frame);
    // The label takes the selector's name with Selector replaced by Label, e.g. groupSelector
    // gives groupLabel. It is positioned later, in placeLabels, once its text is known.
    label->setObjectName(selector->objectName().replace(u"Selector"_s, u"Label"_s));
    return label;
}

void ChannelWindow::buildControls()
{
    // The window has a fixed size, the client area converted from twips for this widget.
    setFixedSize(Twips::toPixelsX(kClient.width(), *this),
                 Twips::toPixelsY(kClient.height(), *this));

    m_bandLabel = new QLabel(this);
    m_bandLabel->setObjectName(u"bandLabel"_s);
    m_bandLabel->move(Twips::toPixelsX(kBandLabel.x(), *this),
                      Twips::toPixelsY(kBandLabel.y(), *this));
    m_bandSelector = addSelector(this, "bandSelector", kBandSelector);
    ListSelector::refill(*m_bandSelector, ChannelGroups::bandList());

    m_bandFrame = new QGroupBox(this);
    m_bandFrame->setObjectName(u"bandFrame"_s);
    placeAt(*m_bandFrame, kBandFrame);
    m_groupSelector = addSelector(m_bandFrame, "groupSelector", kGroupSelector);
    m_groupLabel = addLabel(m_bandFrame, m_groupSelector);
    m_workGroupSelector = addSelector(m_bandFrame, "workGroupSelector", kWorkGroupSelector);
    m_workGroupLabel = addLabel(m_bandFrame, m_workGroupSelector);

    m_groupFrame = new QGroupBox(m_bandFrame);
    m_groupFrame->setObjectName(u"groupFrame"_s);
    placeAt(*m_groupFrame, kGroupFrame);
    m_groupValidSelector = addSelector(m_groupFrame, "groupValidSelector", kGroupValidSelector);
    m_groupValidLabel = addLabel(m_groupFrame, m_groupValidSelector);
    m_workChannelSelector = addSelector(m_groupFrame, "workChannelSelector", kWorkChannelSelector);
    m_workChannelLabel = addLabel(m_groupFrame, m_workChannelSelector);

    m_model = new ChannelGridModel(this);
    m_grid = new ChannelGridView(m_groupFrame);
    m_grid->setObjectName(u"channelGrid"_s);
    placeAt(*m_grid, kGrid);
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    // Compact rows, so that a good part of the group is in view at once. The
    // cells hold digits only: the digits' own height, not the line height of
    // the font (taller for a Chinese font), sets the row, so both languages
    // show as many rows.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(
        m_grid->fontMetrics().tightBoundingRect(u"0123456789"_s).height() + 10);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate calls storeCellEdit whenever the grid hands an edit over; only the frequency
    // column uses it.
    m_delegate = new FrequencyDelegate([this] { storeCellEdit(); }, this);
    m_grid->setItemDelegateForColumn(ChannelGridModel::kFrequencyColumn, m_delegate);

    m_panel = new ChannelDetailPanel(m_groupFrame);
    placeAt(*m_panel, kDetailPanel);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(u"closeButton"_s);
    placeAt(*m_closeButton, kCloseButton);

    connect(m_bandSelector, &QComboBox::currentIndexChanged, this, &ChannelWindow::onBandChanged);
    connect(m_groupSelector, &QComboBox::currentIndexChanged, this, &ChannelWindow::onGroupChanged);
    connect(m_workGroupSelector, &QComboBox::currentIndexChanged, this,
            &ChannelWindow::onWorkGroupChanged);
    connect(m_groupValidSelector, &QComboBox::currentIndexChanged, this,
            &ChannelWindow::onGroupValidChanged);
    connect(m_workChannelSelector, &QComboBox::currentIndexChanged, this,
            &ChannelWindow::onWorkChannelChanged);
    connect(m_panel, &ChannelDetailPanel::selectorChanged, this, &ChannelWindow::onDetailChanged);
    connect(m_grid, &ChannelGridView::doubleClicked, this, &ChannelWindow::onGridDoubleClicked);
    connect(m_grid, &ChannelGridView::enterPressed, this, &ChannelWindow::openCellEditor);
    // A typed key opens the editor and puts the typed text in it. The check covers openCellEditor
    // returning early, as it does for the number column or when the grid opens no editor.
    connect(m_grid, &ChannelGridView::typedToEdit, this, [this](const QString &text) {
        openCellEditor();
        if (m_editing && m_editor)
            m_editor->setText(text);
    });
    // Every change of the current cell shows the details of its row's channel, or hides the panel.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ChannelWindow::showDetailsOfCurrentRow);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        // Inside an MDI area the sub-window frame is closed; a window standing alone closes
        // itself.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
            frame->close();
        else
            close();
    });
}

void ChannelWindow::placeLabels()
{
    const std::pair<QLabel *, QComboBox *> pairs[] = {
        {m_groupLabel, m_groupSelector},
        {m_workGroupLabel, m_workGroupSelector},
        {m_groupValidLabel, m_groupValidSelector},
        {m_workChannelLabel, m_workChannelSelector},
    };
    // Each label is placed left of its selector by its current text, so this runs after
    // showCaptions has set the texts.
    for (const auto &[label, selector] : pairs)
        TwipsLayout::placeLeftOf(*label, *selector);
    m_bandLabel->adjustSize();
    m_panel->placeLabels();
}

Language ChannelWindow::language() const
{
    return m_session.settings.language;
}

int ChannelWindow::shownBand() const
{
    // The band number is the band selector's position.
    return m_bandSelector->currentIndex();
}

int ChannelWindow::shownGroup() const
{
    // The group number is looked up from the name shown in the group selector, for the shown band.
    return Groups::GroupNumberOf(shownBand(), m_groupSelector->currentText());
}

int ChannelWindow::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // Rows are numbered from 1; 0 means the grid has no current cell.
    return current.isValid() ? current.row() + 1 : 0;
}

void ChannelWindow::setCurrentRow(int row)
{
    // A row outside 1..rows clears the current index instead of selecting a cell.
    m_grid->setCurrentIndex(row >= 1 && row <= m_model->rows()
                                ? m_model->index(row - 1, ChannelGridModel::kFrequencyColumn)
                                : QModelIndex());
}

void ChannelWindow::resetGrid()
{
    // The number column is wide enough for its heading in either language, so
    // the layout is the same in both; the frequency column takes the rest of
    // the grid, so no sideways scrolling.
    const QFontMetrics heading(m_grid->horizontalHeader()->font());
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_grid) + 4;
    // The language not shown is measured without shaping it: laying out Chinese
    // text loads the CJK fallback font, megabytes the English start-up does not need.
    const auto advance = [&](Language lang) {
        const QString text = ChannelCaptions::text(Entry::NumberHeading, lang);
        if (lang == language())
            return heading.horizontalAdvance(text);
        int width = 0;
        for (const QChar c : text)
            width += c.script() == QChar::Script_Han || c.unicode() >= 0x2E80
                         ? heading.height() // a full-width glyph is about one em
                         : heading.horizontalAdvance(c);
        return width;
    };
    // At least kNumberWidth twips, widened to fit the heading in English and in the shown
    // language.
    int numberWidth = Twips::toPixelsX(kNumberWidth, *this);
    // English as well, so that the column keeps its width across a switch
    // (only the shown language's catalogue is loaded).
    for (Language lang : {Language::English, m_session.settings.language})
        numberWidth = std::max(numberWidth, advance(lang) + margin);
    // The width left for columns excludes the grid's frame on both sides and the vertical scroll
    // bar. For example a grid 300 pixels wide with a 1-pixel frame and a 16-pixel scroll bar
    // leaves 282, so a 60-pixel number column gives the frequency column 222.
    const int available = m_grid->width() - 2 * m_grid->frameWidth() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    m_grid->setColumnWidth(ChannelGridModel::kNumberColumn, numberWidth);
    // The frequency column takes the rest, but never less than three quarters of kFrequencyWidth,
    // which brings back sideways scrolling on a narrow grid.
    m_grid->setColumnWidth(
        ChannelGridModel::kFrequencyColumn,
        std::max(available - numberWidth, Twips::toPixelsX(kFrequencyWidth, *this) * 3 / 4));
    m_grid->horizontalHeader()->setFixedHeight(Twips::toPixelsY(kHeadingHeight, *this));
    // The panel stays hidden until a row holding a channel is shown, and any open editor is
    // dropped, since the grid's rows are about to change.
    m_panel->hide();
    dropCellEditor();
}

void ChannelWindow::showCaptions()
{
    const Language lang = language();
    const auto text = [lang](Entry entry) {
        return ChannelCaptions::text(entry, lang);
    };
    setWindowTitle(text(Entry::WindowTitle));
    m_bandLabel->setText(text(Entry::BandLabel));
    m_groupLabel->setText(text(Entry::GroupLabel));
    m_model->setHeadings(text(Entry::NumberHeading), text(Entry::FrequencyHeading));
    m_groupValidLabel->setText(text(Entry::GroupValid));
    m_workChannelLabel->setText(text(Entry::WorkChannel));
    // The panel gets the settings too, not only the language, when its captions are set.
    m_panel->setLanguage(lang, m_session.document.data().settings);
    m_workGroupLabel->setText(text(Entry::WorkGroupLabel));
    // Position 1 of this list is ON, which onGroupValidChanged relies on when it selects ON again.
    ListSelector::refill(*m_groupValidSelector, ChannelDetails::onOffEntries(lang));
    // Labels are placed after every text is set, since their width follows their text.
    placeLabels();
    m_closeButton->setText(Vocabulary::closeCaption().text(lang));
}

void ChannelWindow::onBandChanged(int position)
{
    // Position -1 comes while the selector is empty; there is no band to show.
    if (position < 0)
        return;
    // The work-group controls exist only for the CB band.
    const bool cb = position == Model::kCbBand;
    m_workGroupLabel->setVisible(cb);
    m_workGroupSelector->setVisible(cb);
    const RadioSettings &settings = m_session.document.data().settings;
    // Only the user's choice of another band goes to the session; a band selected by the code
    // itself, with the handlers off, or one equal to the stored band does not.
    if (position != settings.Band && m_handlersEnabled)
        m_session.showBand(position);
    m_bandFrame->setTitle(m_bandSelector->itemText(position));

    const QStringList groups = ChannelGroups::groupList(position);
    ListSelector::refill(*m_groupSelector, groups);
    fillWorkGroupList();
    m_handlersEnabled = false;
    // CurrentGroup, one entry per band, holds the group number last shown in that band; it is
    // selected by name with the handlers off, so onGroupChanged does not write it back.
    const int current = settings.CurrentGroup[std::size_t(position)];
    ListSelector::selectText(
        *m_groupSelector, ListText::FindListEntry(groups, Groups::GroupNameOf(position, current)));
    m_handlersEnabled = true;
}

void ChannelWindow::onGroupChanged(int position)
{
    // The grid gets the row count of the group at this list position before the cells are filled.
    m_model->setRows(ChannelGroups::rowsOf(m_session.document.data().settings.Band, position));
    const QString name = m_groupSelector->currentText();
    // The group shown is view state: it is kept in the data, but not as an edit.
    if (m_handlersEnabled)
        m_session.document.unrecorded().settings.CurrentGroup[std::size_t(shownBand())] =
            qint16(Groups::GroupNumberOf(shownBand(), name));
    m_groupFrame->setTitle(m_groupLabel->text() + u" -- "_s + name);
    fillWorkChannelList();
    // resetGrid runs before fillGrid: columns are sized, the panel hidden and any editor dropped,
    // and only then are the cells filled.
    resetGrid();
    fillGrid();
}

void ChannelWindow::fillGrid()
{
    const int b = shownBand();
    const int g = shownGroup();
    if (!Model::isBand(b) || !Model::isGroup(g))
        return;
    const Configuration &config = m_session.document.data();
    ListSelector::selectText(*m_groupValidSelector,
                             ListText::ListTextAt(ListSelector::entries(*m_groupValidSelector),
                                                  config.settings.OptionFeatures.GroupValid(
                                                      b, m_groupSelector->currentIndex() + 1)));
    showWorkChannel();

    const ChannelGridFill fill = ChannelGridFill::fill(
        config, b, g, m_model->rows(), m_session.frequencyRules(m_prompts), m_prompts, language());
    m_model->setCells(fill.cells);
    // When the fill names a current row, it becomes the grid's current cell and the row an edit
    // would start on.
    if (fill.currentRow) {
        setCurrentRow(*fill.currentRow);
        m_editRow = *fill.currentRow;
    }
    // The current row may have been current already: its panel is shown all the same.
    showDetailsOfCurrentRow();
}

void ChannelWindow::refreshRow(int row)
{
    const int b = shownBand();
    const int g = shownGroup();
    if (!Model::isBand(b) || !Model::isGroup(g))
        return;
    const Configuration &config = m_session.document.data();
    ListSelector::selectText(*m_groupValidSelector,
                             ListText::ListTextAt(ListSelector::entries(*m_groupValidSelector),
                                                  config.settings.OptionFeatures.GroupValid(b, g)));
    fillWorkGroupList();
    // findPosition gives 0 when no channel is stored for the row. A found channel is shown;
    // otherwise a row inside the grid is emptied and a row outside it is reported to the user.
    if (const int p = ChannelGroups::findPosition(config, b, g, row)) {
        showChannel(config.channels.at(b, p, g), row);
        return;
    }
    if (row < 1 || row > m_model->rows()) {
        m_prompts.tell(MessageTable::text(Message::ChannelBeyondRows, language()));
        return;
    }
    m_model->setCell(row, {});
}

void ChannelWindow::showChannel(const ChannelEntry &entry, int row)
{
    if (row < 1 || row > m_model->rows()) {
        m_prompts.tell(MessageTable::text(Message::ChannelBeyondRows, language()));
        return;
    }
    // The stored frequency text is turned into its display form by the session's frequency rules.
    m_model->setCell(row,
                     m_session.frequencyRules(m_prompts).StoredToDisplay(entry.Frequency.text()));
    // The panel follows the current row only; other rows just get their cell.
    if (row == currentRow())
        fillPanel(entry);
}

void ChannelWindow::fillPanel(const ChannelEntry &entry)
{
    m_panel->show();
    // With the handlers off, the panel's selectors being set to the entry's values reach
    // onDetailChanged without storing anything.
    m_handlersEnabled = false;
    m_panel->showEntry(entry, m_session.document.data().settings, language());
    m_handlersEnabled = true;
}

void ChannelWindow::showDetailsOfCurrentRow()
{
    const int row = currentRow();
    if (row < 1)
        return;
    const int b = shownBand();
    const int g = shownGroup();
    const Configuration &config = m_session.document.data();
    if (const int p = ChannelGroups::findPosition(config, b, g, row))
        fillPanel(config.channels.at(b, p, g));
    else
        m_panel->hide();
}

void ChannelWindow::fillWorkGroupList()
{
    const int b = shownBand();
    if (!Model::isBand(b))
        return;
    // The work group follows the valid groups; correcting it is no edit of its own.
    const QString shown = GroupSettings::rebuildWorkGroup(m_session.document.unrecorded(), b);
    ListSelector::refill(*m_workGroupSelector,
                         GroupSettings::workGroupNames(m_session.document.data(), b));
    ListSelector::selectText(*m_workGroupSelector, shown);
}

void ChannelWindow::fillWorkChannelList()
{
    ListSelector::refill(
        *m_workChannelSelector,
        WorkChannels::channelNumberTexts(m_session.document.data(), shownBand(), shownGroup()));
}

void ChannelWindow::showWorkChannel()
{
    const int b = shownBand();
    const int g = shownGroup();
    if (!Model::isBand(b) || !Model::isGroup(g))
        return;
    // The stored work channel number is turned into its list text and looked up among the entries
    // shown.
    const int work = m_session.document.data().settings.OptionFeatures.WorkChannel(b, g);
    ListSelector::selectText(*m_workChannelSelector,
                             ListText::FindListEntry(ListSelector::entries(*m_workChannelSelector),
                                                     ChannelGroups::channelText(work)));
}

void ChannelWindow::onWorkGroupChanged(int position)
{
    // Stored whatever the handlers flag says: a rebuilt list always names a valid work group.
    const int b = shownBand();
    if (position < 0 || !Model::isBand(b))
        return;
    const auto group = qint16(Groups::GroupNumberOf(b, m_workGroupSelector->itemText(position)));
    // Refilling the list selects the stored group again: no edit to make.
    if (m_session.document.data().settings.OptionFeatures.WorkGroup(b) == group)
        return;
    // Declared before the edit, the rollback outlives it: m_storing is still true while the edit
    // object is destroyed, so any change notice sent then is skipped by onDocumentChanged. The
    // same holds in every edit handler below.
    const QScopedValueRollback storing(m_storing, true);
    // The step's caption is the work-group label, and the change names the band and the newly
    // chosen group.
    auto edit = m_session.document.edit(ChannelCaptions::caption(Entry::WorkGroupLabel),
                                        DocumentChange::groupSettings(b, group));
    edit.config().settings.OptionFeatures.WorkGroup(b) = group;
}

void ChannelWindow::onWorkChannelChanged(int position)
{
    const int b = shownBand();
    const int g = shownGroup();
    if (!m_handlersEnabled || position < 0 || !Model::isBand(b) || !Model::isGroup(g))
        return;
    const QScopedValueRollback storing(m_storing, true);
    auto edit = m_session.document.edit(ChannelStepNames::workChannel(b, g),
                                        DocumentChange::groupSettings(b, g));
    edit.config().settings.OptionFeatures.WorkChannel(b, g) =
        qint16(ChannelGroups::channelNumberOf(m_workChannelSelector->itemText(position)));
}

void ChannelWindow::onGroupValidChanged(int position)
{
    const int b = shownBand();
    const int g = shownGroup();
    if (!m_handlersEnabled || position < 0 || !Model::isBand(b) || !Model::isGroup(g))
        return;
    const QScopedValueRollback storing(m_storing, true);
    auto edit =
        m_session.document.edit(ChannelStepNames::groupValid(b, g), DocumentChange::channels(b, g));
    switch (GroupSettings::setGroupValid(edit.config(), b, g, position)) {
    case GroupValidChange::Refused:
        // Selecting ON again runs this handler once more and stores it.
        m_groupValidSelector->setCurrentIndex(1);
        return;
    case GroupValidChange::Stored:
        fillWorkGroupList();
        return;
    // The default channel is added inside the same edit, so turning the group on and adding the
    // channel are one undo step. The work lists are then rebuilt and row 1 is redrawn from what is
    // stored now.
    case GroupValidChange::NeedsDefaultChannel:
        GroupSettings::addDefaultChannel(edit.config(), b, g);
        fillWorkGroupList();
        fillWorkChannelList();
        showWorkChannel();
        refreshRow(1);
        return;
    }
}

void ChannelWindow::onDetailChanged(ChannelDetails::Field field, int position)
{
    if (!m_handlersEnabled)
        return;
    // The setting is stored for the channel in the current row of the shown group.
    const int row = currentRow();
    const QScopedValueRollback storing(m_storing, true);
    auto edit =
        m_session.document.edit(ChannelStepNames::setting(field, shownBand(), shownGroup(), row),
                                DocumentChange::channels(shownBand(), shownGroup()));
    // When store reports false, neither of the panel's follow-up rules below is applied.
    if (!ChannelDetails::store(edit.config(), shownBand(), shownGroup(), row, field, position))
        return;
    if (field == ChannelDetails::Field::Public)
        m_panel->applyPublicRule(position);
    else if (field == ChannelDetails::Field::Cdt)
        m_panel->applyToneRule(position);
}

void ChannelWindow::refillRogerChoices()
{
    // A set that stopped being usable has been cleared from the channels
    // already; the shown row is filled again from what is stored now.
    m_panel->refillRoger(language(), m_session.document.data().settings);
    if (!m_panel->isHidden())
        showDetailsOfCurrentRow();
}

void ChannelWindow::onGridDoubleClicked()
{
    const QModelIndex current = m_grid->currentIndex();
    // A double click on the number column opens no editor.
    if (!current.isValid() || current.column() < ChannelGridModel::kFrequencyColumn)
        return;
    setWindowTitle(ChannelCaptions::text(Entry::WindowTitle, language()));
    openCellEditor();
}

void ChannelWindow::openCellEditor()
{
    const QModelIndex current = m_grid->currentIndex();
    // One editor at a time: while one is open, another open request does nothing.
    if (!current.isValid() || m_editing)
        return;
    m_editCol = current.column();
    m_editRow = current.row() + 1;
    const int b = shownBand();
    const int groupPosition = m_groupSelector->currentIndex();
    // The row being edited is kept as the group's current channel, as view state with no undo
    // step; the group number is the group selector's position plus 1.
    if (Model::isBand(b) && groupPosition >= 0)
        m_session.document.unrecorded().settings.CurrentChannel(b, groupPosition + 1) =
            qint16(m_editRow);
    // Only the frequency column has an editor. The row is recorded as current even when no editor
    // opens.
    if (m_editCol != ChannelGridModel::kFrequencyColumn || !m_grid->openEditor(current))
        return;
    m_editor = qobject_cast<FrequencyEditor *>(m_grid->indexWidget(current));
    if (!m_editor)
        return;
    m_editing = true;
    // The text the editor opened with lets storeCellEdit tell an unchanged cell from an edit.
    m_openedText = m_editor->text();
    connect(m_editor, &FrequencyEditor::enterPressed, this, &ChannelWindow::onEditorEnter);
    connect(m_editor, &FrequencyEditor::escapePressed, this, &ChannelWindow::cancelCellEdit);
}

void ChannelWindow::cancelCellEdit()
{
    if (!m_editing)
        return;
    const int row = m_editRow;
    // Nothing is handed over: the flags go first, so that the editor losing
    // the focus while it closes stores nothing.
    m_editing = false;
    m_editor = nullptr;
    m_grid->dropCellEditor(editIndex());
    m_grid->setFocus();
    // The row shows again what is stored, throwing away what was typed.
    refreshRow(row);
}

void ChannelWindow::onEditorEnter()
{
    // With one data column, Enter always moves on to the next row, whether the
    // editor holds a frequency or is empty.
    moveToNextRow();
}

void ChannelWindow::moveToNextRow()
{
    // Moving the current row hands the edit over; the grid then has the focus.
    setCurrentRow(ChannelGroups::nextRow(currentRow(), m_model->rows()));
    m_grid->setFocus();
    commitPendingEdit();
}

QModelIndex ChannelWindow::editIndex() const
{
    // m_editRow counts from 1, model rows from 0.
    return m_model->index(m_editRow - 1, ChannelGridModel::kFrequencyColumn);
}

// Runs when the grid hands an edit over: the editor is hidden, then its text is
// stored for the row it was opened on. Every hand-over after the first finds
// the edit already stored.
void ChannelWindow::storeCellEdit()
{
    if (!m_editing || m_editRow <= 0 || m_editCol != ChannelGridModel::kFrequencyColumn)
        return;
    // The flags are cleared before anything else, so a second hand-over, such as one caused by the
    // editor hiding or losing the focus, returns at the guard above.
    m_editing = false;
    // The QPointer is null if the editor has been destroyed meanwhile, and then nothing is stored.
    const QPointer<FrequencyEditor> editor = m_editor;
    m_editor = nullptr;
    if (!editor)
        return;
    const QString typed = editor->text();
    // The focus moves to the grid before the editor hides, so that it stays there instead of
    // passing to another widget.
    if (editor->hasFocus())
        m_grid->setFocus();
    editor->hide();
    // Only an edit is stored: a cell opened and left as it was keeps the
    // channel exactly as stored. An empty cell left empty is still stored, so
    // that a channel without a readable frequency can be cleared.
    if (typed == m_openedText && !m_openedText.isEmpty()) {
        refreshRow(m_editRow);
        return;
    }
    // A readable number is shown through NumberText::fixed with 4 at once; any other text is shown
    // as typed. ChannelStore is given the typed text, not the formatted one.
    const auto number = NumberText::toDouble(typed);
    m_model->setCell(m_editRow, number ? NumberText::fixed(*number, 4) : typed);
    {
        const QScopedValueRollback storing(m_storing, true);
        ChannelStore(m_session.document, m_prompts, language())
            .storeCell(shownBand(), shownGroup(), m_editRow, typed);
    }
    // While the window is still open, the row and the work-channel list are redrawn from what was
    // stored.
    if (m_open) {
        refreshRow(m_editRow);
        // Adding or clearing a channel may have moved the work channel.
        fillWorkChannelList();
        showWorkChannel();
    }
}

void ChannelWindow::dropCellEditor()
{
    // The grid removes the editor at the edit's cell without handing anything over, so nothing is
    // stored.
    m_grid->dropCellEditor(editIndex());
    m_editor = nullptr;
    m_editing = false;
}

void ChannelWindow::commitPendingEdit()
{
    // Handing the edit over makes the delegate call storeCellEdit, which stores the text and
    // clears the same flags.
    if (m_editing)
        m_grid->commitCellEditor(editIndex());
    // An editor the grid no longer holds has nothing to hand over.
    m_editing = false;
    m_editor = nullptr;
}

void ChannelWindow::closeEvent(QCloseEvent *event)
{
    // The open edit is stored first, while the window still follows the document.
    commitPendingEdit();
    if (m_open) {
        m_open = false;
        // Every connection from the document to this window is dropped, onDocumentChanged among
        // them.
        disconnect(&m_session.document, nullptr, this, nullptr);
    }
    QWidget::closeEvent(event);
}
