#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>

// The day's serial-traffic log: log<YYYYMMDD>.txt in the program folder, one
// quoted line per block of bytes. It is for diagnosis only and never stops the
// caller: a file that cannot be written is skipped.
class DailyLog
{
public:
    using Clock = std::function<QDateTime()>;

    explicit DailyLog(QString folder = {}, Clock clock = &QDateTime::currentDateTime);

    // Two upper-case hex digits per byte, no separators.
    static QString hexText(QByteArrayView bytes);

    QString filePathFor(const QDate &day) const;

    // Opens the day's file for appending, writes "<time>---<caption>: <text>"
    // in double quotes and CR LF, closes it. False when the line was skipped.
    bool writeLine(const QString &caption, const QString &text) const;

    void writeBytes(const QString &caption, QByteArrayView bytes) const
    {
        writeLine(caption, hexText(bytes));
    }

private:
    QString m_folder;
    Clock m_clock;
};
