#pragma once

#include <QMdiSubWindow>

// The frame of an editor in the main window. A closed editor is gone at once
// (as an unloaded window is), not merely hidden until it is deleted. Its size
// hint is the size the editor gave itself (every column of a list, say), so
// that opening and cascading keep it.
class EditorSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit EditorSubWindow(QWidget *parent = nullptr);

    void setContentSize(QSize size) { m_contentSize = size; }
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QSize m_contentSize;
};
