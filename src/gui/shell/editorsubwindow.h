#pragma once

#include <QMdiSubWindow>

// The frame of an editor in the main window. A closed editor is gone at once
// (as an unloaded window is), not merely hidden until it is deleted.
class EditorSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit EditorSubWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
