/*
 * Checks a bare file name against Windows' naming rules and returns an English reason when the
 * name must be refused. A trailing dot or space is checked first. Then the reserved device names
 * are compared, on the part before the first dot with trailing blanks removed.
 */
#include "core/support/windowsnames.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace WindowsNames {

namespace {

bool isDeviceName(const QString &stem)
{
    static const QStringList fixed{u"CON"_s, u"PRN"_s,    u"AUX"_s,
                                   u"NUL"_s, u"CONIN$"_s, u"CONOUT$"_s};
    if (fixed.contains(stem, Qt::CaseInsensitive))
        return true;
    // Only the COM and LPT names are numbered, each with a single digit, so a stem of any other
    // length is no numbered device.
    if (stem.size() != 4)
        return false;
    const QString kind = stem.left(3).toUpper();
    const QChar digit = stem.at(3);
    // COM1..COM9 and LPT1..LPT9, and the superscript digits Windows takes for 1, 2 and 3.
    const bool numbered = (digit >= u'1' && digit <= u'9') || digit == QChar(0x00B9) ||
                          digit == QChar(0x00B2) || digit == QChar(0x00B3);
    return numbered && (kind == u"COM"_s || kind == u"LPT"_s);
}

} // namespace

QString refusal(const QString &fileName)
{
    // An empty name is not refused here.
    if (fileName.isEmpty())
        return {};
    if (fileName.endsWith(u'.') || fileName.endsWith(u' '))
        return u"Windows drops a dot or space at the end of a file name, so this name would "
               "write another file; choose a name without it"_s;
    // The device is meant whatever follows the first dot, and blanks before it.
    QString stem = fileName.section(u'.', 0, 0);
    // Example: "Com3 .txt" gives the stem "Com3 ", trimmed to "Com3". isDeviceName sees "COM" and
    // '3', so the name is refused as COM3.
    while (stem.endsWith(u' '))
        stem.chop(1);
    if (isDeviceName(stem))
        return u"Windows keeps the name %1 for a device, with any extension; choose another "
               "file name"_s.arg(stem.toUpper());
    return {};
}

} // namespace WindowsNames
