/*
 * Shows the channel list: a group filter above a table view bound to a ChannelListModel, with
 * Copy, Cut, Paste and Delete acting on whole rows. The filter's position goes to the model as its
 * group filter, 0 meaning All, and when the model resets onto another band the filter is filled
 * again with that band's groups. The clipboard actions collect the selected rows, or the current
 * row when nothing is selected, and hand them to the model, which makes the edits; the window only
 * moves text to and from the system clipboard. commitPendingEdit stores a cell edit still open in
 * the table.
 */
#include "gui/editors/channellistwindow.h"

#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/i18n/uitext.h"
#include "core/rules/channels/channelgroups.h"
#include "core/session/session.h"
#include "gui/common/listselector.h"
#include "gui/editors/channellistdelegate.h"
#include "gui/editors/channellistmodel.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using ChannelListRows::Column;

namespace {

const UiText kTitle = QJ_TR("ChannelListWindow", "Channel List");
const UiText kAllGroups = QJ_TR("ChannelListWindow", "All");
const UiText kCopy = QJ_TR("ChannelListWindow", "Copy");
const UiText kCut = QJ_TR("ChannelListWindow", "Cut");
const UiText kPaste = QJ_TR("ChannelListWindow", "Paste");
const UiText kDelete = QJ_TR("ChannelListWindow", "Delete");

// The number of rows that fitColumns makes room for when it sizes the window's height.
constexpr int kRowsInView = 20;

// The table view with a way to store the edit still open in it.
class ListView : public QTableView
{
public:
    using QTableView::QTableView;

    // An editor sits on the current index only in EditingState. commitData hands its value to the
    // model through the delegate, and closeEditor with NoHint removes it without moving to another
    // cell.
    void commitOpenEditor()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

} // namespace

ChannelListWindow::ChannelListWindow(Session &workspace, PromptService &prompts, QWidget *parent)
    : QWidget(parent), m_session(workspace), m_prompts(prompts)
{
    setObjectName(u"channelListWindow"_s);
    const Language language = m_session.settings.language;
    setWindowTitle(kTitle.text(language));

    m_filterLabel = new QLabel(ChannelListRows::heading(Column::Group, language), this);
    m_groupFilter = new QComboBox(this);
    m_groupFilter->setObjectName(u"groupFilter"_s);
    m_filterLabel->setBuddy(m_groupFilter);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_filterLabel);
    filterRow->addWidget(m_groupFilter);
    filterRow->addStretch();

    m_model = new ChannelListModel(m_session.document, m_prompts, language, this);
    m_view = new ListView(this);
    m_view->setObjectName(u"channelList"_s);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ChannelListDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed lets typing in the current cell start an edit there.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->verticalHeader()->hide();
    // Each row is the font's line height plus 8 pixels.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 8);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_view);

    // The keys work while the table has the focus; an open cell editor keeps
    // its own Ctrl+C, Ctrl+V and Delete.
    const auto addAction = [this, language](const UiText &caption, QKeySequence keys,
                                            void (ChannelListWindow::*run)()) {
        auto *action = new QAction(caption.text(language), m_view);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run);
        m_view->addAction(action);
    };
    addAction(kCopy, QKeySequence::Copy, &ChannelListWindow::copyRows);
    addAction(kCut, QKeySequence::Cut, &ChannelListWindow::cutRows);
    addAction(kPaste, QKeySequence::Paste, &ChannelListWindow::pasteRows);
    addAction(kDelete, QKeySequence::Delete, &ChannelListWindow::deleteRows);
    // The view's context menu lists the four actions added above, with their shortcuts.
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    fillGroupFilter();
    fitColumns();
    // std::max turns a position of -1, which the combo box reports while it is empty, into 0, so
    // the model then shows every group.
    connect(m_groupFilter, &QComboBox::currentIndexChanged, this,
            [this](int position) { m_model->setGroupFilter(std::max(position, 0)); });
    // Another band shown: the filter offers its groups.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // m_shownBand holds the band the filter was last filled for, so a reset that keeps the
        // band leaves the user's filter choice alone.
        if (m_model->band() != m_shownBand)
            fillGroupFilter();
    });
}

void ChannelListWindow::fillGroupFilter()
{
    m_shownBand = m_model->band();
    // The blocker stops clear, addItems and setCurrentIndex from sending currentIndexChanged back
    // into setGroupFilter while the list is rebuilt.
    const QSignalBlocker quiet(m_groupFilter);
    m_groupFilter->clear();
    m_groupFilter->addItem(kAllGroups.text(m_session.settings.language));
    m_groupFilter->addItems(ChannelGroups::groupList(m_shownBand));
    // Position 0 is All and positions 1.. follow groupList, the same numbering the model's filter
    // uses, so the filter's position is taken from the model.
    m_groupFilter->setCurrentIndex(m_model->groupFilter());
}

void ChannelListWindow::fitColumns()
{
    // Wide enough for the heading and every entry the column can show, so
    // the widths stay put whatever the channels hold.
    const Language language = m_session.settings.language;
    const QFontMetrics cells = m_view->fontMetrics();
    const QFontMetrics headings(m_view->horizontalHeader()->font());
    // Header margin on both sides plus 12 pixels, added to every column's widest text.
    const int margin = 2 * m_view->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    int total = 0;
    for (int c = 0; c < ChannelListRows::kColumnCount; ++c) {
        const Column column = ChannelListRows::kColumns[std::size_t(c)];
        QStringList texts;
        // Enumerated columns are measured over every entry of their field, the Group column over
        // the band's group names, and each other column over two sample texts: the long group's
        // channel count and a frequency.
        if (const auto field = ChannelListRows::fieldOf(column))
            texts = ChannelDetails::entries(*field, m_session.document.data().settings, language);
        else if (column == Column::Group)
            texts = ChannelGroups::groupList(m_model->band());
        else
            texts << QString::number(RadioGroups::kLongGroupChannels) << u"27.60125"_s;
        int width = headings.horizontalAdvance(ChannelListRows::heading(column, language));
        for (const QString &text : std::as_const(texts))
            width = std::max(width, cells.horizontalAdvance(text));
        // A drop-down list needs room for its arrow.
        if (ChannelListRows::fieldOf(column))
            width += m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        m_view->setColumnWidth(c, width + margin);
        total += width + margin;
    }
    const int scrollBar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Every column in view when there is room; the registry fits the window
    // to the workspace, where the list scrolls sideways.
    const QMargins margins = layout()->contentsMargins();
    // The width holds every column, the vertical scroll bar, the view's frame on both sides and
    // the layout margins. The height holds kRowsInView rows, the header, the filter row, the top
    // and bottom margins and the spacing between the filter row and the table.
    resize(total + scrollBar + 2 * m_view->frameWidth() + margins.left() + margins.right(),
           m_view->verticalHeader()->defaultSectionSize() * kRowsInView +
               m_view->horizontalHeader()->sizeHint().height() +
               m_groupFilter->sizeHint().height() + layout()->contentsMargins().top() +
               layout()->contentsMargins().bottom() + layout()->spacing());
}

QList<int> ChannelListWindow::selectedRows() const
{
    QList<int> rows;
    const QModelIndexList picked = m_view->selectionModel()->selectedIndexes();
    // selectedIndexes has one index per selected cell, so a row selected whole appears once for
    // each of its columns.
    for (const QModelIndex &index : picked)
        rows << index.row();
    if (rows.isEmpty() && m_view->currentIndex().isValid())
        rows << m_view->currentIndex().row();
    return rows;
}

void ChannelListWindow::commitPendingEdit()
{
    // m_view is always created as a ListView in the constructor, which is what lets this cast
    // reach commitOpenEditor.
    static_cast<ListView *>(m_view)->commitOpenEditor();
}

void ChannelListWindow::copyRows()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(m_model->copyText(rows));
}

void ChannelListWindow::cutRows()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // The rows are copied before they are emptied; Action::Cut tells the model which user action
    // the clearing belongs to.
    QGuiApplication::clipboard()->setText(m_model->copyText(rows));
    m_model->clearRows(rows, ChannelListModel::Action::Cut);
}

void ChannelListWindow::pasteRows()
{
    const QModelIndex current = m_view->currentIndex();
    const QString text = QGuiApplication::clipboard()->text();
    // Paste needs a current cell as its starting row and clipboard text to write. The model
    // reports a refused cell to the user itself, so its result is not used here.
    if (!current.isValid() || text.isEmpty())
        return;
    m_model->paste(text, current.row());
}

void ChannelListWindow::deleteRows()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        m_model->clearRows(rows, ChannelListModel::Action::Delete);
}
