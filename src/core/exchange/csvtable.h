#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// Comma-separated tables as RFC 4180 has them: records end at CRLF, LF or a
// lone CR, a field in double quotes may hold separators, quotes ("") and line
// breaks. In files, a line that begins with '#' is a comment, as the common
// open-source programmer reads and writes them. The separator is a parameter
// (',' ';' or a tab) so that spreadsheet files of any locale and clipboard
// text go through the same reader. Input is bounded: the byte size, the
// record count and the fields per record are limited, and reading never fails
// any other way than with a problem report.
namespace CsvTable {

constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;
constexpr int kMaxRecords = 10'000;
constexpr int kMaxFields = 64;

struct Record
{
    int line = 0; // the text line the record starts on, from 1
    QStringList fields;
};

enum class Problem {
    TooLarge,       // more than kMaxBytes
    NotUtf8,        // a byte sequence that is not UTF-8 (or UTF-16 behind its mark)
    TooManyRecords, // more than kMaxRecords
    TooManyFields,  // a record of more than kMaxFields
    UnclosedQuote,  // a quoted field still open at the end of the text
    TextAfterQuote, // something other than a separator or line end after a closing quote
};

// Whether a line that begins with '#' is a comment or a record.
enum class CommentLines { Records, Skipped };

struct Table
{
    QChar separator = u',';
    std::vector<Record> records; // blank lines (and comments, where skipped) are left out
    std::optional<Problem> problem;
    int problemLine = 0;
    int problemColumn = 0; // field number from 1; 0 where the problem is the file's
};

// The separator of a heading line: whichever of ',' ';' and tab occurs most
// often outside quotes; ',' when none does.
QChar detectSeparator(QStringView firstLine);

// Bytes of a file: UTF-8 (a byte-order mark is skipped) or UTF-16 behind its
// byte-order mark; anything else, NUL bytes included, is NotUtf8. Comment
// lines are skipped. The separator is detected from the first line that is
// neither blank nor a comment, unless one is given.
Table read(QByteArrayView bytes, std::optional<QChar> separator = std::nullopt);

// Text already decoded (the clipboard's), with a known separator. Every field
// is unguarded.
Table parse(QStringView text, QChar separator, CommentLines comments = CommentLines::Records);

// A cell a spreadsheet would evaluate (one beginning with "=", "+", "-", "@",
// a tab or a CR) as written: behind an apostrophe, which makes it text. A
// plain number ("-12.5") or a lone sign ("+") is data and stays as it is.
// Apostrophes already leading such a cell count as part of it, so that
// unguarded() takes off exactly the one that guarded() put on.
QString guarded(const QString &field);
// A cell as read: one leading apostrophe off a guarded cell.
QString unguarded(const QString &field);

// A field as written: quoted when it holds the separator, a quote, a line
// break, or blanks at either end.
QString quoted(const QString &field, QChar separator);

// Records as UTF-8 text without a byte-order mark, each ended by `lineEnd`;
// every field guarded, then quoted where it needs to be. Reading gives the
// same fields back.
QByteArray write(const std::vector<QStringList> &records, QChar separator,
                 QStringView lineEnd = u"\r\n");

} // namespace CsvTable
