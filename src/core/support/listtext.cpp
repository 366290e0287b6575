/*
 * Looks up drop-down entries by text or by index, falling back to the first entry, which
 * QStringList::value gives as empty when the list is empty.
 */
#include "core/support/listtext.h"

namespace ListText {

QString FindListEntry(const QStringList &entries, const QString &text)
{
    if (entries.contains(text))
        return text;
    return entries.value(0);
}

QString ListTextAt(const QStringList &entries, int value)
{
    if (value < 0 || value >= entries.size())
        return entries.value(0);
    return entries.at(value);
}

} // namespace ListText
