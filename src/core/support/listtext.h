#pragma once

#include <QStringList>

// Look-ups on the entries of a drop-down list.
namespace ListText {

// The first entry equal to `text`; else the first entry; "" for an empty list.
QString FindListEntry(const QStringList &entries, const QString &text);

// The entry at `value`; the first entry when `value` is negative or beyond the
// last entry; "" for an empty list.
QString ListTextAt(const QStringList &entries, int value);

} // namespace ListText
