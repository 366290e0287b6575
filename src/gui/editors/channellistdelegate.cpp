/*
 * Chooses the editor from the model's data: a cell with an invalid kEntriesRole value gets a
 * FrequencyEditor, and any other cell gets a combo box filled with those entries. setEditorData
 * and setModelData branch on the editor's type: a combo box exchanges a list position
 * (kPositionRole in, current index out), and a QLineEdit exchanges text through EditRole.
 */
#include "gui/editors/channellistdelegate.h"

#include "gui/editors/channellistmodel.h"
#include "gui/editors/frequencyeditor.h"

#include <QComboBox>

QWidget *ChannelListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    const QVariant entries = index.data(ChannelListModel::kEntriesRole);
    if (!entries.isValid()) {
        auto *editor = new FrequencyEditor(parent);
        editor->setAlignment(Qt::AlignCenter);
        return editor;
    }
    auto *list = new QComboBox(parent);
    list->addItems(entries.toStringList());
    // The tone lists are long: a short pop-up that scrolls.
    list->setMaxVisibleItems(12);
    // A choice is stored at once, as in the channel window's panel.
    connect(list, &QComboBox::activated, this, &ChannelListDelegate::commitChoice);
    return list;
}

void ChannelListDelegate::commitChoice()
{
    // sender() is the combo box whose activated signal ran this slot.
    if (auto *list = qobject_cast<QWidget *>(sender())) {
        Q_EMIT commitData(list);
        Q_EMIT closeEditor(list);
    }
}

void ChannelListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor))
        list->setCurrentIndex(index.data(ChannelListModel::kPositionRole).toInt());
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void ChannelListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor))
        model->setData(index, list->currentIndex(), Qt::EditRole);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}
