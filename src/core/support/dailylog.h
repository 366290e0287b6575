#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>

// The day's serial-traffic log: log<YYYYMMDD>.txt in the program folder, one
// quoted line per block of bytes. It is for diagnosis only and never stops the
// caller: a file that cannot be written is skipped. It stays small: a day's
// file stops growing at a size limit (its last line says so), and day files
// more than kKeepDays old are removed when the program starts.
class DailyLog
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr qint64 kMaxFileBytes = 10 * 1024 * 1024;
    static constexpr int kKeepDays = 31;

    explicit DailyLog(QString folder = {}, Clock clock = &QDateTime::currentDateTime,
                      qint64 maxFileBytes = kMaxFileBytes);

    // Two upper-case hex digits per byte, no separators.
    static QString hexText(QByteArrayView bytes);

    QString filePathFor(const QDate &day) const;

    // Opens the day's file for appending, writes "<time>---<caption>: <text>"
    // in double quotes and CR LF, closes it. A line that would take the file
    // past the limit is replaced by one line saying the file is full, once.
    // False when the line was skipped.
    bool writeLine(const QString &caption, const QString &text) const;

    void writeBytes(const QString &caption, QByteArrayView bytes) const
    {
        writeLine(caption, hexText(bytes));
    }

    // Removes the day files whose name dates them more than kKeepDays before
    // today. Other files, and day files dated in the future (a clock that was
    // wrong), are left alone. Returns how many were removed.
    int removeOldFiles() const;

private:
    QByteArray lineBytes(const QDateTime &now, const QString &caption, const QString &text) const;
    QString fullCaption() const;
    bool endsWithFullLine(const QString &path, qint64 size) const;

    QString m_folder;
    Clock m_clock;
    qint64 m_maxFileBytes;
};
