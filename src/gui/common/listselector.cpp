#include "gui/common/listselector.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ListSelector {

QStringList entries(const QComboBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

void refill(QComboBox &list, const QStringList &entries)
{
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItems(entries);
    list.setCurrentIndex(-1);
}

void selectText(QComboBox &list, const QString &text)
{
    const int index = list.findText(text);
    if (!text.isEmpty() && index >= 0)
        list.setCurrentIndex(index);
}

} // namespace ListSelector
