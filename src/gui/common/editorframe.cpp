/*
 * Closes an editor through its MDI frame when it sits in one, or closes the widget itself
 * otherwise.
 */
#include "gui/common/editorframe.h"

#include <QMdiSubWindow>

namespace EditorFrame {

void close(QWidget &editor)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(editor.parentWidget()))
        frame->close();
    else
        editor.close();
}

} // namespace EditorFrame
