#pragma once

#include <QObject>

// Lets Undo and Redo (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) pass from a text field to
// the program's Undo and Redo when the field has nothing of its own to undo
// or redo; a field with its own typing undoes that first. Installed on the
// application by the main window.
class UndoKeyRouter : public QObject
{
    Q_OBJECT

public:
    explicit UndoKeyRouter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
