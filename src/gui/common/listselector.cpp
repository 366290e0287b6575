/*
 * Helpers on drop-down lists: refill them, select by text, and show a stored value that may have
 * no entry. For such a value showStored appends a single entry marked by item data under
 * kUnlistedRole, and listedEntries and showsUnlisted read that mark to tell it from the real
 * entries.
 */
#include "gui/common/listselector.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ListSelector {

namespace {
// Marks the entry showStored adds.
constexpr int kUnlistedRole = Qt::UserRole + 1;
} // namespace

QStringList entries(const QComboBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

QStringList listedEntries(const QComboBox &list)
{
    QStringList texts = entries(list);
    // Only the last entry is checked, because showStored always appends the marked entry and
    // removes any earlier one first.
    if (!texts.isEmpty() && list.itemData(list.count() - 1, kUnlistedRole).toBool())
        texts.removeLast();
    return texts;
}

void refill(QComboBox &list, const QStringList &entries)
{
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItems(entries);
    // The index is cleared inside the blocker, so the next selection counts as a change even when
    // it picks the first entry.
    list.setCurrentIndex(-1);
}

void showStored(QComboBox &list, int position, int stored)
{
    const int last = list.count() - 1;
    if (last >= 0 && list.itemData(last, kUnlistedRole).toBool()) {
        // Removing the shown entry moves the selection: nothing to report.
        const QSignalBlocker quiet(list);
        list.removeItem(last);
    }
    if (position < 0) {
        // With three entries and a stored 21, "(21)" becomes entry 3 and is selected.
        list.addItem(u'(' + QString::number(stored) + u')');
        list.setItemData(list.count() - 1, true, kUnlistedRole);
        position = list.count() - 1;
    }
    // This runs outside the blocker, so the list's change handler runs as it would for a user's
    // choice.
    list.setCurrentIndex(position);
}

bool showsUnlisted(const QComboBox &list)
{
    return list.currentIndex() >= 0 && list.itemData(list.currentIndex(), kUnlistedRole).toBool();
}

void selectText(QComboBox &list, const QString &text)
{
    const int index = list.findText(text);
    if (!text.isEmpty() && index >= 0)
        list.setCurrentIndex(index);
}

} // namespace ListSelector
