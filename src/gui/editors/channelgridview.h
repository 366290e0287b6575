#pragma once

#include <QTableView>

// The channel grid: Enter opens the frequency editor of the current row, a
// digit or "." typed on it opens the editor with that character (as a
// spreadsheet does), typing does not search, and the window opens and closes
// the editor itself.
class ChannelGridView : public QTableView
{
    Q_OBJECT

public:
    explicit ChannelGridView(QWidget *parent = nullptr);

    // Opens the editor of the cell; false when it cannot be edited.
    bool openEditor(const QModelIndex &index);
    // The open editor of the cell, if any, hands its text over and closes.
    void commitCellEditor(const QModelIndex &index);
    // The open editor of the cell, if any, closes without handing its text over.
    void dropCellEditor(const QModelIndex &index);

    void keyboardSearch(const QString &) override {}

Q_SIGNALS:
    void enterPressed();
    void typedToEdit(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
