/*
 * Keeps one factory per editor kind and a guarded pointer to the sub-window last opened for each
 * kind in the MDI area. open reuses that sub-window while subWindowOf still finds it in the area.
 * Otherwise it calls the factory, wraps the widget in an EditorSubWindow sized to the editor, adds
 * and cascades the frame, and trims it to the area's viewport. openEditors and closeAll read the
 * area's own list, so a closed editor drops out as soon as its frame leaves the area.
 */
#include "gui/shell/editorregistry.h"

#include "core/support/logging.h"
#include "gui/shell/editorsubwindow.h"

#include <QMdiArea>

EditorRegistry::EditorRegistry(QMdiArea &area, QObject *parent) : QObject(parent), m_area(area) {}

void EditorRegistry::add(Editor editor, Factory factory)
{
    // A second add for the same kind replaces the first factory.
    m_factories[editor] = std::move(factory);
}

QMdiSubWindow *EditorRegistry::subWindowOf(Editor editor) const
{
    const auto it = m_open.find(editor);
    // The QPointer is null once the frame is deleted, and a frame whose widget is gone counts as
    // closed too.
    if (it == m_open.end() || !it->second || !it->second->widget())
        return nullptr;
    // A closed window leaves the area at once, before it is deleted.
    return m_area.subWindowList().contains(it->second.data()) ? it->second.data() : nullptr;
}

QWidget *EditorRegistry::find(Editor editor) const
{
    QMdiSubWindow *sub = subWindowOf(editor);
    return sub ? sub->widget() : nullptr;
}

QWidget *EditorRegistry::open(Editor editor)
{
    if (QMdiSubWindow *sub = subWindowOf(editor)) {
        // A minimized editor is restored before it is made active.
        if (sub->isMinimized())
            sub->showNormal();
        m_area.setActiveSubWindow(sub);
        return sub->widget();
    }
    const auto factory = m_factories.find(editor);
    if (factory == m_factories.end()) {
        // An unregistered kind is logged and gives null, so callers must check the result.
        qCWarning(lcApp) << "no editor registered for kind" << int(editor);
        return nullptr;
    }
    QWidget *widget = factory->second();
    // The size the editor gave itself (every column of a list, say); the
    // sub-window's own hint knows only the editor's layout.
    const QSize wanted =
        widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
    auto *sub = new EditorSubWindow;
    sub->setWidget(widget);
    sub->setContentSize(wanted);
    m_area.addSubWindow(sub);
    // Overwrites any stale entry left by a closed editor of this kind.
    m_open[editor] = sub;
    sub->show();
    m_area.cascadeSubWindows();
    // A window never opens larger than the workspace: its contents scroll.
    const QSize room = m_area.viewport()->size();
    if (!room.isEmpty()) {
        // Example: a viewport of 800 by 600 and a frame at (40, 30) sized 900 by 500 give fits of
        // 760 by 570, so the frame becomes 760 by 500. The frame's minimum size still wins over
        // the room left.
        const QPoint at = sub->pos();
        const QSize fits(std::max(room.width() - std::max(at.x(), 0), sub->minimumWidth()),
                         std::max(room.height() - std::max(at.y(), 0), sub->minimumHeight()));
        sub->resize(sub->size().boundedTo(fits));
    }
    return widget;
}

QList<QWidget *> EditorRegistry::openEditors() const
{
    QList<QWidget *> editors;
    // Every frame in the area is listed in creation order, whether or not this registry opened it.
    const QList<QMdiSubWindow *> subWindows = m_area.subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subWindows) {
        if (sub->widget())
            editors << sub->widget();
    }
    return editors;
}

void EditorRegistry::closeAll()
{
    const QList<QMdiSubWindow *> subWindows = m_area.subWindowList(QMdiArea::CreationOrder);
    // Each frame deletes itself once its close is accepted, and leaves the area at that moment.
    for (QMdiSubWindow *sub : subWindows)
        sub->close();
}
