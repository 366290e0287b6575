/*
 * Turns a spreadsheet's CSV bytes into records of text fields, and records back into CSV bytes.
 * read limits the size and decodes either UTF-16 behind a byte-order mark or UTF-8 with or without
 * one. It picks the separator from the heading line unless the caller gives one, then hands the
 * text to parse. parse splits the text into records, each tagged with its first line, and drops
 * comment and blank lines. A fault comes back as a Table that carries a Problem with its line and
 * column in place of records. When writing, guarded puts an apostrophe before cells that start
 * like a formula, and unguarded takes one off while parsing, so such text survives a round trip.
 */
#include "core/exchange/csvtable.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace CsvTable {

namespace {

// Builds a table with no records, only the problem and its place; a line or column of 0 means no
// place is given.
Table failed(Problem problem, int line, int column)
{
    Table table;
    table.problem = problem;
    table.problemLine = line;
    table.problemColumn = column;
    return table;
}

// An empty line, or one holding only "", parses to one empty field and is dropped. A line holding
// only "," gives two empty fields and is kept.
bool isBlank(const Record &record)
{
    return record.fields.size() == 1 && record.fields.front().isEmpty();
}

// The line of the first byte sequence that is not UTF-8 text: a NUL byte
// counts, as UTF-16 without a byte-order mark is full of them.
int firstBadLine(QByteArrayView bytes)
{
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView part = bytes.sliced(start, end - start);
        // Each line is decoded alone with a fresh decoder. A line-break byte cannot sit inside a
        // UTF-8 sequence, so cutting at it splits no character.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(decoder(part));
        if (decoder.hasError() || part.contains('\0'))
            return line;
        ++line;
        start = end + 1;
    }
    return 1;
}

// These leading characters count as the start of a formula: =, +, -, @, tab and carriage return.
bool startsFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// "-12", "+0.5", "3.25", "+", "-": values a spreadsheet shows as they are.
bool isPlainNumber(QStringView text)
{
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.sliced(1);
    if (text.isEmpty())
        return true; // a lone sign
    // A point needs digits on both sides, so "3." and ".5" are not plain. "1.2.3" fails because
    // its fraction holds a point.
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    const auto digits = [](QStringView s) {
        return !s.isEmpty() &&
               std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return digits(whole) && (point < 0 || digits(fraction));
}

// The first line of `text` that is neither blank nor a comment: the heading.
QStringView headingLine(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        // A line counts as blank when it holds only whitespace. '#' marks a comment only as the
        // line's very first character, so " #x" is taken as the heading.
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            return text.sliced(start);
        start = end + 1;
    }
    return {};
}

// The text after the apostrophes leading `field`.
QStringView afterApostrophes(QStringView field)
{
    qsizetype k = 0;
    while (k < field.size() && field[k] == u'\'')
        ++k;
    return field.sliced(k);
}

} // namespace

// Examples: "=A1" becomes "'=A1" and "-x" becomes "'-x", while "-12" and "abc" stay as written.
// "'=A1" becomes "''=A1", because unguarded takes exactly one apostrophe off such a field.
QString guarded(const QString &field)
{
    const QStringView rest = afterApostrophes(field);
    // A signed number is left bare only when no apostrophe leads it.
    if (!startsFormula(rest) || (rest.size() == field.size() && isPlainNumber(field)))
        return field;
    return u'\'' + field;
}

// Drops one leading apostrophe, and only when apostrophes come before a formula start. "'-12"
// gives "-12" and "''=A1" gives "'=A1", while "'abc" stays as written.
QString unguarded(const QString &field)
{
    const QStringView rest = afterApostrophes(field);
    if (rest.size() == field.size() || !startsFormula(rest))
        return field;
    return field.sliced(1);
}

// Counts commas, semicolons and tabs outside quotes, up to the first line break outside quotes,
// and takes the most frequent. Ties and a line with none go to the earlier candidate, so "a;b;c,d"
// gives ';' and "name" gives ','.
QChar detectSeparator(QStringView firstLine)
{
    constexpr std::array<QChar, 3> kCandidates{u',', u';', u'\t'};
    std::array<int, 3> counts{};
    bool inQuotes = false;
    for (const QChar c : firstLine) {
        // A doubled quote inside quotes flips the state twice, leaving it as it was.
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == u'\n' || c == u'\r'))
            break;
        else if (!inQuotes) {
            for (std::size_t k = 0; k < kCandidates.size(); ++k)
                counts[k] += c == kCandidates[k] ? 1 : 0;
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kCandidates.size(); ++k) {
        if (counts[k] > counts[best])
            best = k;
    }
    return kCandidates[best];
}

Table read(QByteArrayView bytes, std::optional<QChar> separator)
{
    if (bytes.size() > kMaxBytes)
        return failed(Problem::TooLarge, 0, 0);
    // A spreadsheet's "Unicode text" is UTF-16 behind its byte-order mark.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    // FF FE marks little-endian UTF-16 and FE FF big-endian. An odd byte count or a NUL in the
    // decoded text rejects the file, with no line given.
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        const QString text = decoder(bytes.sliced(2));
        if (decoder.hasError() || bytes.size() % 2 != 0 || text.contains(QChar(0)))
            return failed(Problem::NotUtf8, 0, 0);
        return parse(text, separator.value_or(detectSeparator(headingLine(text))),
                     CommentLines::Skipped);
    }
    // The UTF-8 byte-order mark is skipped so it does not become part of the first heading; the
    // line count from firstBadLine is the same either way.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError() || bytes.contains('\0'))
        return failed(Problem::NotUtf8, firstBadLine(bytes), 0);
    return parse(text, separator.value_or(detectSeparator(headingLine(text))),
                 CommentLines::Skipped);
}

// Fields are kept untrimmed, and each one, quoted or not, passes through unguarded.
Table parse(QStringView text, QChar separator, CommentLines comments)
{
    Table table;
    table.separator = separator;
    if (text.size() > kMaxBytes)
        return failed(Problem::TooLarge, 0, 0);

    // record.line is the line on which a record starts, so a record whose quoted field spans lines
    // is reported at its first line.
    int line = 1;
    Record record{line, {}};
    QString field;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Ends the current field; false when the record has too many.
    const auto endField = [&]() {
        record.fields << unguarded(field);
        field.clear();
        // The check comes after adding, so kMaxFields fields pass and one more fails; the failure
        // is reported at column kMaxFields + 1.
        return record.fields.size() <= kMaxFields;
    };
    // Ends the current record at a line break (or the end of the text).
    const auto endRecord = [&]() {
        if (!isBlank(record))
            table.records.push_back(std::move(record));
        record = Record{line, {}};
        // Counted after adding, so kMaxRecords records pass and one more fails.
        return table.records.size() <= std::size_t(kMaxRecords);
    };
    // Steps over one line break at i; false when there is none.
    const auto lineBreak = [&]() {
        if (text[i] == u'\r') {
            // "\r\n", a lone "\r" and "\n" each count as one line break.
            i += (i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        } else if (text[i] == u'\n') {
            ++i;
        } else {
            return false;
        }
        ++line;
        return true;
    };

    // i may equal n so that a trailing separator yields a last empty field: "a," gives the fields
    // "a" and "".
    while (i <= n) {
        const int column = int(record.fields.size()) + 1;
        // '#' starts a comment only as the first character of a record, never in a later field or
        // after spaces.
        if (comments == CommentLines::Skipped && column == 1 && i < n && text[i] == u'#') {
            // The whole line, quotes and all, up to its end.
            while (i < n && text[i] != u'\r' && text[i] != u'\n')
                ++i;
            // A last comment line with no line break ends the text; its empty record is never
            // stored.
            if (i == n)
                break;
            lineBreak();
            record.line = line;
            continue;
        }
        if (i < n && text[i] == u'"') {
            // A quoted field up to its closing quote; "" stands for one quote.
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                // Line breaks inside quotes are kept as written and still counted, so later
                // records get their true line numbers.
                if (text[i] == u'\r' || text[i] == u'\n') {
                    const qsizetype from = i;
                    lineBreak();
                    field += text.sliced(from, i - from);
                    continue;
                }
                field += text[i++];
            }
            // Reported at the line and column where the quote opened.
            if (!closed)
                return failed(Problem::UnclosedQuote, startLine, column);
            // After a closing quote only a separator, a line break or the end may follow, so "ab"c
            // fails here.
            if (i < n && text[i] != separator && text[i] != u'\r' && text[i] != u'\n')
                return failed(Problem::TextAfterQuote, line, column);
        } else {
            const qsizetype from = i;
            while (i < n && text[i] != separator && text[i] != u'\r' && text[i] != u'\n')
                ++i;
            field = text.sliced(from, i - from).toString();
        }
        if (!endField())
            return failed(Problem::TooManyFields, record.line, kMaxFields + 1);
        if (i == n) {
            if (!endRecord())
                return failed(Problem::TooManyRecords, line, 0);
            break;
        }
        if (text[i] == separator) {
            ++i;
            continue;
        }
        lineBreak();
        // lineBreak has already moved line on, so line - 1 is the last line of the record.
        if (!endRecord())
            return failed(Problem::TooManyRecords, line - 1, 0);
        // Text that ends in a line break stops here, with no empty record added.
        if (i == n)
            break;
    }
    return table;
}

// Quotes a field that holds the separator, a quote, CR or LF, or that starts or ends with
// whitespace, and doubles its inner quotes: 5" becomes "5""".
QString quoted(const QString &field, QChar separator)
{
    const bool needsQuotes =
        field.contains(separator) || field.contains(u'"') || field.contains(u'\n') ||
        field.contains(u'\r') ||
        (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
    if (!needsQuotes)
        return field;
    QString text = field;
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

// Guarding comes before quoting, so the apostrophe lands inside any quotes. Every record, the last
// one too, ends with lineEnd, and toUtf8 gives UTF-8 bytes with no byte-order mark.
QByteArray write(const std::vector<QStringList> &records, QChar separator, QStringView lineEnd)
{
    QString text;
    for (const QStringList &record : records) {
        for (qsizetype k = 0; k < record.size(); ++k) {
            if (k > 0)
                text += separator;
            text += quoted(guarded(record.at(k)), separator);
        }
        text += lineEnd;
    }
    return text.toUtf8();
}

} // namespace CsvTable
