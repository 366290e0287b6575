/*
 * Checks a CSV byte buffer against per-column rules for the generic programmer format. faults
 * decodes the bytes as UTF-8, walks the lines, skips blank and '#' lines, takes the first
 * remaining line as the heading row, and passes each later cell to the rule keyed by its column's
 * heading. A rule returns an empty string for an accepted cell or a reason, which faults prefixes
 * with the line number and heading. Tones are compared as whole tenths of a hertz against a fixed
 * set, and codes as integers against another.
 */
#include "support/chirpcolumnrules.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace ChirpColumnRules {

namespace {

// One line's fields: commas outside double quotes separate, "" is a quote.
// A field never spans lines in these files.
QStringList fieldsOf(const QString &line)
{
    // Trace of a,"b,""c""": "a" ends at the first comma; the quote opens quoting, the comma inside
    // is kept and each doubled quote adds one quote, giving the fields a and b,"c". A trailing
    // comma yields a final empty field.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype k = 0; k < line.size(); ++k) {
        const QChar c = line[k];
        // A doubled quote counts only inside a quoted stretch; outside one, each quote just
        // toggles quoting and is dropped.
        if (quoted && c == u'"' && k + 1 < line.size() && line[k + 1] == u'"') {
            field += u'"';
            ++k;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

bool isNumber(const QString &text)
{
    // Digits with an optional fraction: "-1", "1e3", ".5" and "5." are all refused.
    static const QRegularExpression number(u"^[0-9]+(\\.[0-9]+)?$"_s);
    return number.match(text).hasMatch();
}

// Tenths of a hertz, so that "88.5" and "88.50" are the same tone.
int tenths(const QString &text)
{
    // "88.5" and "88.50" both give 885; text that is not a number gives -1, which the tone set
    // does not hold.
    return isNumber(text) ? qRound(text.toDouble() * 10) : -1;
}

const QSet<int> &standardTones()
{
    // Built once on first call and shared by every later check.
    static const QSet<int> tones{670,  693,  719,  744,  770,  797,  825,  854,  885,  915,
                                 948,  974,  1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273,
                                 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679,
                                 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966, 1995,
                                 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};
    return tones;
}

const QSet<int> &standardCodes()
{
    // Codes are held as decimal integers matching the digits as written, so "023" and "23" both
    // read as 23.
    static const QSet<int> codes{
        23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
        116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
        225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
        325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
        452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
        627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};
    return codes;
}

using Rule = std::function<QString(const QString &)>; // the reason a cell is refused, or ""

// Exact, case-sensitive match; an empty cell passes only where "" is listed.
Rule oneOf(QStringList words)
{
    return [words](const QString &cell) {
        return words.contains(cell) ? QString() : u"\"%1\" is not one of its words"_s.arg(cell);
    };
}

const std::map<QString, Rule> &rules()
{
    // Accepts every cell, including an empty one.
    const auto any = [](const QString &) {
        return QString();
    };
    const auto number = [](const QString &cell) {
        return isNumber(cell) ? QString() : u"\"%1\" is not a number"_s.arg(cell);
    };
    const auto tone = [](const QString &cell) {
        return standardTones().contains(tenths(cell))
                   ? QString()
                   : u"\"%1\" is not a standard tone"_s.arg(cell);
    };
    const auto code = [](const QString &cell) {
        static const QRegularExpression digits(u"^[0-9]{1,3}$"_s);
        // One to three digits only, so "0023" is refused even though 23 is in the set.
        return digits.match(cell).hasMatch() && standardCodes().contains(cell.toInt())
                   ? QString()
                   : u"\"%1\" is not a standard code"_s.arg(cell);
    };
    // A function-local static, so the table and its captured rules are built on the first call and
    // reused.
    static const std::map<QString, Rule> table{
        {u"Location"_s,
         [](const QString &cell) {
             // Digits only: "12.0" is refused here though Frequency would take it.
             static const QRegularExpression whole(u"^[0-9]+$"_s);
             return whole.match(cell).hasMatch() ? QString()
                                                 : u"\"%1\" is not a memory number"_s.arg(cell);
         }},
        {u"Name"_s, any},
        {u"Frequency"_s, number},
        {u"Duplex"_s, oneOf({u""_s, u"+"_s, u"-"_s, u"split"_s, u"off"_s})},
        {u"Offset"_s, number},
        {u"Tone"_s,
         oneOf({u""_s, u"Tone"_s, u"TSQL"_s, u"DTCS"_s, u"Cross"_s, u"TSQL-R"_s, u"DTCS-R"_s})},
        {u"rToneFreq"_s, tone},
        {u"cToneFreq"_s, tone},
        {u"DtcsCode"_s, code},
        {u"DtcsPolarity"_s, oneOf({u"NN"_s, u"NR"_s, u"RN"_s, u"RR"_s})},
        {u"RxDtcsCode"_s, code},
        // Sent -> listened for, each a tone, a code or nothing, not both nothing.
        {u"CrossMode"_s, oneOf({u"Tone->Tone"_s, u"Tone->DTCS"_s, u"DTCS->Tone"_s, u"DTCS->DTCS"_s,
                                u"Tone->"_s, u"DTCS->"_s, u"->Tone"_s, u"->DTCS"_s})},
        {u"Mode"_s,
         oneOf({u"FM"_s,   u"NFM"_s,   u"WFM"_s, u"AM"_s,   u"NAM"_s, u"DV"_s,   u"USB"_s, u"LSB"_s,
                u"CW"_s,   u"RTTY"_s,  u"DIG"_s, u"PKT"_s,  u"NCW"_s, u"NCWR"_s, u"CWR"_s, u"P25"_s,
                u"Auto"_s, u"RTTYR"_s, u"FSK"_s, u"FSKR"_s, u"DMR"_s, u"DN"_s})},
        {u"TStep"_s, oneOf({u"2.50"_s, u"5.00"_s, u"6.25"_s, u"10.00"_s, u"12.50"_s, u"15.00"_s,
                            u"20.00"_s, u"25.00"_s, u"30.00"_s, u"50.00"_s, u"100.00"_s})},
        {u"Skip"_s, oneOf({u""_s, u"S"_s, u"P"_s})},
        {u"Power"_s,
         [](const QString &cell) {
             // A number with an optional trailing W: "5W" and "0.5" pass, "5 W" and "W" do not.
             static const QRegularExpression watts(u"^[0-9]+(\\.[0-9]+)?W?$"_s);
             return watts.match(cell).hasMatch() ? QString() : u"\"%1\" is not watts"_s.arg(cell);
         }},
        {u"Comment"_s, any},
        {u"URCALL"_s, any},
        {u"RPT1CALL"_s, any},
        {u"RPT2CALL"_s, any},
        {u"DVCODE"_s, any},
    };
    return table;
}

} // namespace

QStringList faults(QByteArrayView csv)
{
    QStringList found;
    const QString text = QString::fromUtf8(csv);
    // Invalid UTF-8 decodes to replacement characters, so the re-encoded bytes differ; the file
    // then reports this single fault and nothing else.
    if (text.toUtf8() != csv)
        return {u"not UTF-8 text"_s};
    QStringList headings;
    int number = 0;
    // number counts every line, skipped ones included, so the numbers reported match the file's
    // own lines.
    for (QString line : text.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = fieldsOf(line);
        // The first line that is neither blank nor a comment is taken as the headings, whatever
        // its content.
        if (headings.isEmpty()) {
            headings = fields;
            for (const QString &heading : headings) {
                // An unknown heading is reported but stays in place, so its column still counts
                // toward row width while its cells go unchecked.
                if (rules().count(heading) == 0)
                    found << u"line %1: unknown column %2"_s.arg(number).arg(heading);
            }
            for (const QString &required : {u"Location"_s, u"Frequency"_s}) {
                if (!headings.contains(required))
                    found << u"line %1: no column %2"_s.arg(number).arg(required);
            }
            continue;
        }
        if (fields.size() != headings.size()) {
            // A row with too few or too many cells is reported once, and none of its cells are
            // checked.
            found << u"line %1: %2 cells for %3 columns"_s.arg(number)
                         .arg(fields.size())
                         .arg(headings.size());
            continue;
        }
        for (qsizetype k = 0; k < fields.size(); ++k) {
            const auto rule = rules().find(headings[k]);
            if (rule == rules().end())
                continue;
            if (const QString reason = rule->second(fields[k]); !reason.isEmpty())
                found << u"line %1, %2: %3"_s.arg(number).arg(headings[k], reason);
        }
    }
    // Reached for empty input or a file of only blank and comment lines.
    if (headings.isEmpty())
        found << u"no heading"_s;
    return found;
}

} // namespace ChirpColumnRules
