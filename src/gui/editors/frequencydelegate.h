#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Opens a FrequencyEditor over a frequency cell. The view hands an edit over
// (when the current cell moves on, or the editor loses the focus) through the
// store callback; the editor's own keys are never taken over by the view.
class FrequencyDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FrequencyDelegate(std::function<void()> store, QObject *parent = nullptr);

    // No more hand-overs, for a window that is going away.
    void detach() { m_store = nullptr; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    std::function<void()> m_store;
};
