#pragma once

#include <QLineEdit>

// The in-cell frequency editor: digits and "." only, at most seven typed
// characters, Backspace and the other control keys as usual; Escape backs out. Nothing can be
// pasted, dropped or composed into it, and it has no context menu.
class FrequencyEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit FrequencyEditor(QWidget *parent = nullptr);

Q_SIGNALS:
    // Enter was pressed: the grid moves on to the next row.
    void enterPressed();
    // Escape was pressed: the edit is dropped and the cell shows what it held.
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool accepts(const QKeyEvent &event) const;
};
