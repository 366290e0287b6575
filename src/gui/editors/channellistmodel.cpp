/*
 * Presents the channel slots of one band, optionally filtered to a group, as table rows. Each row
 * is a Slot from ChannelListRows::slotsOf, and each cell's text, editability and colour are read
 * live from the ConfigurationDocument. Writes go back through the document: setData, paste and
 * clearRows open a named edit step and store through ChannelStore or ChannelDetails::store. The
 * document's changed signal then reaches onDocumentChanged, which reloads, refreshes one group, or
 * refreshes everything depending on the change's scope. m_band, m_filter and m_slots are rebuilt
 * only in reload.
 */
#include "gui/editors/channellistmodel.h"

#include "core/data/configurationdocument.h"
#include "core/data/radiogroups.h"
#include "core/i18n/uitext.h"
#include "core/rules/channels/channelstepnames.h"
#include "core/rules/channels/channelstore.h"
#include "core/support/promptservice.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

using namespace Qt::StringLiterals;
using ChannelListRows::Column;
using ChannelListRows::Slot;

namespace {

Column columnOf(const QModelIndex &index)
{
    // There is no bounds check: the column must be below the size of kColumns.
    return ChannelListRows::kColumns[std::size_t(index.column())];
}

const UiText kPasteName = QJ_TR("ChannelListModel", "Paste");
const UiText kCutName = QJ_TR("ChannelListModel", "Cut");
const UiText kDeleteName = QJ_TR("ChannelListModel", "Delete");

// The change that covers the slots: their group, or everything when they span groups.
DocumentChange changeOf(const std::vector<Slot> &used)
{
    if (used.empty())
        return DocumentChange::everything();
    DocumentChange change = DocumentChange::channels(used.front().band, used.front().group);
    for (const Slot &slot : used)
        change = change.mergedWith(DocumentChange::channels(slot.band, slot.group));
    return change;
}

// "Delete of EU CH 3–5": the rows by group, in the order the list shows them.
UiText stepName(const UiText &action, const std::vector<Slot> &used)
{
    std::vector<ChannelStepNames::GroupChannels> groups;
    for (const Slot &slot : used) {
        // A new group starts whenever the band or group differs from the previous slot, so slots
        // must arrive in list order. For example, EU 3, EU 4, EU 5 form one group with numbers 3,
        // 4, 5, while A1, B1, A2 form three groups.
        if (groups.empty() || groups.back().band != slot.band || groups.back().group != slot.group)
            groups.push_back({slot.band, slot.group, {}});
        groups.back().numbers << slot.number;
    }
    return ChannelStepNames::channels(action, groups);
}

QList<int> sortedUnique(QList<int> rows)
{
    // Sorting and removing duplicates turns a selection like {5, 2, 5} into {2, 5}, so each row is
    // handled once and in list order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

ChannelListModel::ChannelListModel(ConfigurationDocument &document, PromptService &prompts,
                                   Language language, QObject *parent)
    : QAbstractTableModel(parent), m_doc(document), m_prompts(prompts), m_language(language)
{
    reload();
    connect(&m_doc, &ConfigurationDocument::changed, this, &ChannelListModel::onDocumentChanged);
}

const Configuration &ChannelListModel::config() const
{
    return m_doc.data();
}

void ChannelListModel::onDocumentChanged(const DocumentChange &change)
{
    // Another band shown (a band choice, an open, a read, an undo): other rows.
    if (config().settings.Band != m_band && Model::isBand(config().settings.Band)) {
        reload();
        return;
    }
    switch (change.scope) {
    case DocumentChange::Scope::Channels:
    case DocumentChange::Scope::Group:
        // Group-level changes refresh only that group's rows; changes to Options or Band emit
        // nothing.
        refreshGroup(change.band, change.group);
        return;
    case DocumentChange::Scope::Options:
    case DocumentChange::Scope::Band:
        return;
    case DocumentChange::Scope::Tones:
    case DocumentChange::Scope::Everything:
        refreshAll();
        return;
    }
}

void ChannelListModel::reload()
{
    beginResetModel();
    const int band = config().settings.Band;
    // An invalid band falls back to the CB band, so m_band is always a valid band.
    m_band = Model::isBand(band) ? band : Model::kCbBand;
    // A filter beyond the new band's group count is reset to 0.
    if (m_filter > RadioGroups::groupsOf(m_band))
        m_filter = 0;
    m_slots = ChannelListRows::slotsOf(m_band, m_filter);
    endResetModel();
}

void ChannelListModel::setGroupFilter(int group)
{
    // The group is clamped into range; for example, a request for group 9 on a band with 4 groups
    // becomes 4.
    m_filter = std::clamp(group, 0, RadioGroups::groupsOf(m_band));
    reload();
}

int ChannelListModel::rowOf(const Slot &slot) const
{
    const auto it = std::find(m_slots.begin(), m_slots.end(), slot);
    // A linear search returns -1 for a slot that is not among the current rows, for example one
    // hidden by the filter.
    return it == m_slots.end() ? -1 : int(it - m_slots.begin());
}

void ChannelListModel::refreshGroup(int band, int group)
{
    if (band != m_band || m_slots.empty())
        return;
    int first = -1;
    int last = -1;
    for (std::size_t row = 0; row < m_slots.size(); ++row) {
        // A negative group matches every row; the emitted range runs from the first to the last
        // matching row, so any rows in between are refreshed too.
        if (group < 0 || m_slots[row].group == group) {
            if (first < 0)
                first = int(row);
            last = int(row);
        }
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first, 0), index(last, ChannelListRows::kColumnCount - 1));
}

QString ChannelListModel::copyText(const QList<int> &rows) const
{
    std::vector<Slot> picked;
    for (int row : sortedUnique(rows)) {
        // Rows outside the model are dropped without notice.
        if (row >= 0 && row < rowCount())
            picked.push_back(slotAt(row));
    }
    return ChannelListRows::clipboardText(config(), picked, m_language);
}

bool ChannelListModel::paste(const QString &text, int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    const ChannelListRows::Paste paste =
        ChannelListRows::parsePaste(text, config(), slotAt(row), m_language);
    // A parse error is shown in an OK prompt and nothing is stored.
    if (!paste.error.isEmpty()) {
        m_prompts.ask(Prompt{paste.error, PromptButtons::Ok, PromptIcon::Exclamation, {}});
        return false;
    }
    if (paste.rows.empty())
        return false;
    // Every row joins one step: one undo takes the whole paste back.
    const Slot &first = paste.rows.front().slot;
    std::vector<Slot> pasted;
    for (const ChannelListRows::PastedRow &row : paste.rows)
        pasted.push_back(row.slot);
    // The step is named after every pasted slot and opened before any store, so the frequency and
    // detail writes below belong to it.
    auto edit =
        m_doc.edit(stepName(kPasteName, pasted), DocumentChange::channels(first.band, first.group));
    ChannelStore store(m_doc, m_prompts, m_language);
    for (const ChannelListRows::PastedRow &pasted : paste.rows) {
        const Slot &slot = pasted.slot;
        store.storeCell(slot.band, slot.group, slot.number, pasted.frequency);
        for (std::size_t f = 0; f < pasted.positions.size(); ++f) {
            // positions[f] belongs to kFields[f]; an empty entry leaves that setting as it is.
            if (pasted.positions[f])
                ChannelDetails::store(edit.config(), slot.band, slot.group, slot.number,
                                      ChannelDetails::kFields[f], *pasted.positions[f]);
        }
    }
    return true;
}

void ChannelListModel::clearRows(const QList<int> &rows, Action action)
{
    std::vector<Slot> used;
    for (int row : sortedUnique(rows)) {
        // Only rows that hold a channel are cleared, so an all-empty selection opens no edit step
        // at all.
        if (row >= 0 && row < rowCount() && ChannelListRows::channelAt(config(), slotAt(row)))
            used.push_back(slotAt(row));
    }
    if (used.empty())
        return;
    auto edit =
        m_doc.edit(stepName(action == Action::Cut ? kCutName : kDeleteName, used), changeOf(used));
    ChannelStore store(m_doc, m_prompts, m_language);
    for (const Slot &slot : used)
        store.storeCell(slot.band, slot.group, slot.number, QString());
}

int ChannelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

int ChannelListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelListRows::kColumnCount;
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Slot slot = slotAt(index.row());
    const Column column = columnOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ChannelListRows::cellText(config(), slot, column, m_language);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
        // A setting the channel does not use now shows greyed, as in the panel.
        if (ChannelListRows::fieldOf(column) && ChannelListRows::channelAt(config(), slot) &&
            !ChannelListRows::isEditable(config(), slot, column))
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case kEntriesRole:
        // Only setting columns have entries; the frequency column returns an invalid value, which
        // the delegate takes as a request for the frequency editor.
        if (const auto field = ChannelListRows::fieldOf(column))
            return ChannelDetails::entries(*field, config().settings, m_language);
        return {};
    case kPositionRole:
        if (const auto field = ChannelListRows::fieldOf(column)) {
            // An empty slot gives no position, so the drop-down opens on its first entry.
            if (const ChannelEntry *entry = ChannelListRows::channelAt(config(), slot))
                return ChannelDetails::shownPosition(*field, ChannelDetails::value(*entry, *field),
                                                     config().settings);
        }
        return {};
    default:
        return {};
    }
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ChannelListRows::kColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return ChannelListRows::heading(ChannelListRows::kColumns[std::size_t(section)],
                                        m_language);
    return {};
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (ChannelListRows::isEditable(config(), slotAt(index.row()), columnOf(index)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ChannelListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Going through flags() applies the same editability test that the view sees, so a greyed
    // setting cannot be written.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const Slot slot = slotAt(index.row());
    const Column column = columnOf(index);
    if (column == Column::Frequency) {
        // Text is trimmed before comparing, so " 27.185 " typed over a stored "27.185" counts as
        // unchanged.
        const QString typed = value.toString().trimmed();
        // A cell opened and left as it was keeps the channel exactly as stored.
        if (typed == ChannelListRows::cellText(config(), slot, column, m_language))
            return false;
        ChannelStore(m_doc, m_prompts, m_language)
            .storeCell(slot.band, slot.group, slot.number, typed);
        return true;
    }
    bool ok = false;
    const int position = value.toInt(&ok);
    // A value that is not an integer is rejected without opening an edit step.
    if (!ok)
        return false;
    // Every column other than Frequency is expected to map to a field here; fieldOf is
    // dereferenced without a check.
    const ChannelDetails::Field field = *ChannelListRows::fieldOf(column);
    // Each setting change is its own named undo step, limited to the slot's group.
    auto edit = m_doc.edit(ChannelStepNames::setting(field, slot.band, slot.group, slot.number),
                           DocumentChange::channels(slot.band, slot.group));
    return ChannelDetails::store(edit.config(), slot.band, slot.group, slot.number, field,
                                 position);
}
