#pragma once

#include <QStringList>

class QComboBox;

// Drop-down lists as the editors use them: filling a list runs no change
// handler and leaves it without a selected entry, so selecting any entry
// afterwards runs the handler, as a user's choice does.
namespace ListSelector {

QStringList entries(const QComboBox &list);
// The entries without one showStored added.
QStringList listedEntries(const QComboBox &list);

void refill(QComboBox &list, const QStringList &entries);

// Selects the entry with this text; a text that is not listed (or "") leaves
// the list as it is.
void selectText(QComboBox &list, const QString &text);

// Shows a stored value: the entry at `position`, or, for a value the list has
// no entry for (position < 0), an added last entry with the value in brackets
// ("(21)"), so that the list never hides what is stored. An added entry goes
// at the next call; picking it stores nothing (see showsUnlisted).
void showStored(QComboBox &list, int position, int stored);
// Whether the list shows an entry added by showStored.
bool showsUnlisted(const QComboBox &list);

} // namespace ListSelector
