#include "core/support/dailylog.h"

#include "core/support/logging.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

DailyLog::DailyLog(QString folder, Clock clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock))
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

bool DailyLog::writeLine(const QString &caption, const QString &text) const
{
    if (m_folder.isEmpty())
        return false;
    const QDateTime now = m_clock();
    QFile file(filePathFor(now.date()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCDebug(lcSupport) << "log line skipped:" << file.errorString();
        return false;
    }
    const QString line = u'"' + now.toString(u"yyyy-MM-dd HH:mm:ss"_s) + u"---"_s + caption +
                         u": "_s + text + u'"' + u"\r\n"_s;
    const QByteArray bytes = line.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    if (!written)
        qCDebug(lcSupport) << "log line skipped:" << file.errorString();
    return written;
}
