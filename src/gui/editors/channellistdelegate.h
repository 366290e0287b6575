#pragma once

#include <QStyledItemDelegate>

// Edits a channel list cell: the frequency in the channel grid's own editor,
// an enumerated setting through a drop-down list that stores the entry chosen.
class ChannelListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    void commitChoice();
};
