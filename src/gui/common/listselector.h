#pragma once

#include <QStringList>

class QComboBox;

// Drop-down lists as the editors use them: filling a list runs no change
// handler and leaves it without a selected entry, so selecting any entry
// afterwards runs the handler, as a user's choice does.
namespace ListSelector {

QStringList entries(const QComboBox &list);

void refill(QComboBox &list, const QStringList &entries);

// Selects the entry with this text; a text that is not listed (or "") leaves
// the list as it is.
void selectText(QComboBox &list, const QString &text);

} // namespace ListSelector
