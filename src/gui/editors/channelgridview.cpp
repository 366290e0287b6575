/*
 * A table view whose Enter key and typed digits become signals instead of starting Qt's own
 * editing, so the owning window decides when the frequency editor opens and closes.
 */
#include "gui/editors/channelgridview.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

ChannelGridView::ChannelGridView(QWidget *parent) : QTableView(parent)
{
    // With no edit triggers, an editor opens only through openEditor.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
}

bool ChannelGridView::openEditor(const QModelIndex &index)
{
    // Passing AllEditTriggers to edit() overrides the view's NoEditTriggers for this call only.
    return edit(index, AllEditTriggers, nullptr);
}

void ChannelGridView::commitCellEditor(const QModelIndex &index)
{
    if (QWidget *editor = indexWidget(index)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ChannelGridView::dropCellEditor(const QModelIndex &index)
{
    if (QWidget *editor = indexWidget(index))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ChannelGridView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        event->accept();
        return;
    }
    const QString text = event->text();
    // Only Shift and keypad modifiers are allowed, so Ctrl+1 or Alt+1 falls through to the normal
    // key handling.
    const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
    if (plain && text.size() == 1 && (text.front().isDigit() || text == u"."_s)) {
        Q_EMIT typedToEdit(text);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
