#pragma once

#include "core/rules/channels/channellistrows.h"

#include <QAbstractTableModel>
#include <vector>

class ConfigurationDocument;
class PromptService;
struct Configuration;
struct DocumentChange;

// The channel list's rows over the edited configuration: every slot of the
// radio's groups of the current band, or of one group. Edits go through the
// same stores as the channel window; each user action is one undo step. The
// rows follow every change of the document, whoever made it.
class ChannelListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The texts of an enumerated cell's list, and the position it shows.
    static constexpr int kEntriesRole = Qt::UserRole;
    static constexpr int kPositionRole = Qt::UserRole + 1;

    ChannelListModel(ConfigurationDocument &document, PromptService &prompts, Language language,
                     QObject *parent = nullptr);

    int band() const { return m_band; }
    // 0 shows every group of the band, 1.. one group.
    void setGroupFilter(int group);
    int groupFilter() const { return m_filter; }

    ChannelListRows::Slot slotAt(int row) const { return m_slots.at(std::size_t(row)); }
    // The row of a slot; -1 when the filter hides it.
    int rowOf(const ChannelListRows::Slot &slot) const;

    QString copyText(const QList<int> &rows) const;
    // Writes clipboard rows from the slot of `row` on, after checking every cell;
    // false (after one message, nothing stored) when a cell is refused.
    bool paste(const QString &text, int row);
    // Every row shows what is stored now.
    void refreshAll() { refreshGroup(m_band, -1); }

    // Empties the slots of the rows: the second half of Cut, or Delete.
    enum class Action { Cut, Delete };
    void clearRows(const QList<int> &rows, Action action);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A frequency text, or the list position of an enumerated cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    const Configuration &config() const;
    void onDocumentChanged(const DocumentChange &change);
    void reload();
    // The rows of one group changed; -1 for every row.
    void refreshGroup(int band, int group);

    ConfigurationDocument &m_doc;
    PromptService &m_prompts;
    Language m_language;
    int m_band = 0;
    int m_filter = 0;
    std::vector<ChannelListRows::Slot> m_slots;
};
