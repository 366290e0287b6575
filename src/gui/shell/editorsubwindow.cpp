#include "gui/shell/editorsubwindow.h"

#include <QCloseEvent>
#include <QMdiArea>

EditorSubWindow::EditorSubWindow(QWidget *parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void EditorSubWindow::closeEvent(QCloseEvent *event)
{
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    QMdiArea *area = mdiArea();
    if (area && area->subWindowList().contains(this))
        area->removeSubWindow(this);
}
