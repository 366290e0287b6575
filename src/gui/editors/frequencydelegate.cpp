#include "gui/editors/frequencydelegate.h"

#include "gui/editors/frequencyeditor.h"

#include <QEvent>

FrequencyDelegate::FrequencyDelegate(std::function<void()> store, QObject *parent)
    : QStyledItemDelegate(parent), m_store(std::move(store))
{
}

QWidget *FrequencyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &) const
{
    auto *editor = new FrequencyEditor(parent);
    editor->setAlignment(Qt::AlignCenter);
    return editor;
}

void FrequencyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::DisplayRole).toString());
}

void FrequencyDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    if (m_store)
        m_store();
}

bool FrequencyDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Enter, Tab and Escape keep the editor's own meaning (Tab moves the focus
    // on); the focus leaving the editor still hands the edit over.
    if (event->type() == QEvent::KeyPress)
        return false;
    return QStyledItemDelegate::eventFilter(object, event);
}
