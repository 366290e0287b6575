#include "gui/common/undokeyrouter.h"

#include <QKeyEvent>
#include <QLineEdit>

UndoKeyRouter::UndoKeyRouter(QObject *parent) : QObject(parent) {}

bool UndoKeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    // A field claims these keys before any shortcut sees them (a shortcut
    // override); one with nothing to undo gives them up.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *field = qobject_cast<const QLineEdit *>(watched);
    if (!field)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) ||
                      (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
    if ((undo && !field->isUndoAvailable()) || (redo && !field->isRedoAvailable())) {
        event->ignore();
        return true;
    }
    return false;
}
