/*
 * Appends one timestamped line per call to a per-day file in m_folder, with the clock injected so
 * the day and time come from m_clock. writeLine formats through lineBytes, refuses a file whose
 * tail is already the "full" line (endsWithFullLine), and swaps in that line when the limit would
 * be passed. removeOldFiles dates each file by its name through dayOfFileName.
 */
#include "core/support/dailylog.h"

#include "core/support/logging.h"

#include <QDir>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString kFullText = u"this day's log is full, later lines are not kept"_s;

// The day a "logYYYYMMDD.txt" file is of; an invalid date for any other name.
QDate dayOfFileName(const QString &name)
{
    // 15 characters: "log", eight digits and ".txt".
    if (name.size() != 15 || !name.startsWith(u"log"_s) || !name.endsWith(u".txt"_s))
        return {};
    int number[3] = {};
    const int widths[3] = {4, 2, 2};
    qsizetype at = 3;
    for (int part = 0; part < 3; ++part) {
        for (int i = 0; i < widths[part]; ++i, ++at) {
            const char16_t c = name.at(at).unicode();
            if (c < u'0' || c > u'9')
                return {};
            number[part] = number[part] * 10 + (c - u'0');
        }
    }
    // An impossible month or day gives an invalid QDate, which removeOldFiles skips like any
    // foreign name.
    return QDate(number[0], number[1], number[2]);
}

} // namespace

DailyLog::DailyLog(QString folder, Clock clock, qint64 maxFileBytes)
    : m_folder(std::move(folder)), m_clock(std::move(clock)), m_maxFileBytes(maxFileBytes)
{
}

QString DailyLog::hexText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex().toUpper());
}

QString DailyLog::filePathFor(const QDate &day) const
{
    return QDir(m_folder).filePath(u"log"_s + day.toString(u"yyyyMMdd"_s) + u".txt"_s);
}

QByteArray DailyLog::lineBytes(const QDateTime &now, const QString &caption,
                               const QString &text) const
{
    const QString line = u'"' + now.toString(u"yyyy-MM-dd HH:mm:ss"_s) + u"---"_s + caption +
                         u": "_s + text + u'"' + u"\r\n"_s;
    return line.toUtf8();
}

QString DailyLog::fullCaption() const
{
    // The C locale keeps this caption independent of the user's locale; endsWithFullLine rebuilds
    // it, so a different m_maxFileBytes no longer recognises files sealed under the old limit.
    return u"log limit "_s +
           QLocale::c().formattedDataSize(m_maxFileBytes, 0, QLocale::DataSizeTraditionalFormat);
}

bool DailyLog::endsWithFullLine(const QString &path, qint64 size) const
{
    // Only the tail after the timestamp is rebuilt, so the match holds whatever time the full line
    // was written.
    const QByteArray ending =
        (u"---"_s + fullCaption() + u": "_s + kFullText + u"\"\r\n"_s).toUtf8();
    QFile file(path);
    if (size < ending.size() || !file.open(QIODevice::ReadOnly) || !file.seek(size - ending.size()))
        return false;
    return file.read(ending.size()) == ending;
}

bool DailyLog::writeLine(const QString &caption, const QString &text) const
{
    if (m_folder.isEmpty())
        return false;
    const QDateTime now = m_clock();
    QFile file(filePathFor(now.date()));
    // The file is opened and closed on every line, so file.size() is the length on disk at this
    // moment.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCDebug(lcSupport) << "log line skipped:" << file.errorString();
        return false;
    }
    QByteArray bytes = lineBytes(now, caption, text);
    const qint64 size = file.size();
    // A file that said it is full stays as it is, whatever the size of later lines.
    if (endsWithFullLine(file.fileName(), size))
        return false;
    // With a limit of 100, a 90-byte file and a 20-byte line, the full line is written instead,
    // even if it passes the limit itself. Later calls then stop at endsWithFullLine.
    const bool full = size + bytes.size() > m_maxFileBytes;
    if (full) {
        qCInfo(lcSupport) << "the day's log is full:" << file.fileName();
        bytes = lineBytes(now, fullCaption(), kFullText);
    }
    const bool written = file.write(bytes) == bytes.size();
    if (!written)
        qCDebug(lcSupport) << "log line skipped:" << file.errorString();
    // The full line counts as skipped, so the caller gets false even when it was written.
    return written && !full;
}

int DailyLog::removeOldFiles() const
{
    if (m_folder.isEmpty())
        return 0;
    // With kKeepDays 31, a file dated exactly 31 days ago is kept (day >= oldestKept) and one
    // dated 32 days ago is removed.
    const QDate oldestKept = m_clock().date().addDays(-kKeepDays);
    const QDir folder(m_folder);
    int removed = 0;
    // No name filter: it would bring the regular expression engine into every start.
    for (const QString &name : folder.entryList(QDir::Files)) {
        const QDate day = dayOfFileName(name);
        if (!day.isValid() || day >= oldestKept)
            continue;
        if (QFile::remove(folder.filePath(name)))
            ++removed;
        else
            qCDebug(lcSupport) << "old log not removed:" << folder.filePath(name);
    }
    if (removed > 0)
        qCInfo(lcSupport) << "removed" << removed << "day logs older than" << kKeepDays << "days";
    return removed;
}
