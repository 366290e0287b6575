#include "gui/editors/frequencyeditor.h"

#include "core/rules/channels/cellkeys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

FrequencyEditor::FrequencyEditor(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool FrequencyEditor::accepts(const QKeyEvent &event) const
{
    if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Paste) ||
        event.matches(QKeySequence::Cut))
        return false;
    const QString typed = event.text();
    bool printable = false;
    for (QChar c : typed) {
        if (CellKeys::action(c.unicode()) != CellKeys::Action::Pass)
            return false;
        printable = printable || c.unicode() >= 32;
    }
    // The length limit holds for typing only: a longer text shown on opening
    // (the eight-character display form) is kept as it is.
    const qsizetype kept = text().size() - selectedText().size();
    return !printable || kept + typed.size() <= CellKeys::kMaxLength;
}

void FrequencyEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Q_EMIT escapePressed();
    } else if (accepts(*event)) {
        QLineEdit::keyPressEvent(event);
    }
    // Keys the editor does not use stay with it; the grid behind never sees them.
    event->accept();
}

void FrequencyEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FrequencyEditor::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on some systems.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FrequencyEditor::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void FrequencyEditor::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
}
