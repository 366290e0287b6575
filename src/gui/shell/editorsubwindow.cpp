/*
 * Frames an editor in the MDI area. The frame deletes itself on close and leaves the area as soon
 * as a close is accepted. Its size hint is built from the content size that EditorRegistry sets
 * before adding it.
 */
#include "gui/shell/editorsubwindow.h"

#include <QCloseEvent>
#include <QMdiArea>

EditorSubWindow::EditorSubWindow(QWidget *parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

QSize EditorSubWindow::sizeHint() const
{
    // Example: content of 400 by 300 with margins of 4, 24, 4 and 4 gives 408 by 328, raised to
    // the minimum size hint if that is larger.
    if (!m_contentSize.isValid())
        return QMdiSubWindow::sizeHint();
    const QMargins frame = contentsMargins();
    return (m_contentSize + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
        .expandedTo(minimumSizeHint());
}

void EditorSubWindow::closeEvent(QCloseEvent *event)
{
    QMdiSubWindow::closeEvent(event);
    // A close the editor refused leaves the frame in place.
    if (!event->isAccepted())
        return;
    QMdiArea *area = mdiArea();
    if (area && area->subWindowList().contains(this))
        area->removeSubWindow(this);
}
