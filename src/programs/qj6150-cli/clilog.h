#pragma once

#include "core/support/dailylog.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <optional>

// Where the lines of the logging categories (and Qt's own) go on the command
// line: into the day's log, beside the serial traffic, and on stderr only
// with --verbose, so that stderr carries what the user must read. Lines
// logged before the session knows its log wait for it. One at a time: it
// installs itself as the message handler for its lifetime.
class CliLog
{
public:
    explicit CliLog(bool verbose);
    ~CliLog();
    CliLog(const CliLog &) = delete;
    CliLog &operator=(const CliLog &) = delete;

    // The day's log of the session; the lines kept so far go there first.
    void setLog(const DailyLog &log);

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    void take(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous = nullptr;
    bool m_verbose = false;
    QMutex m_mutex;
    std::optional<DailyLog> m_log;
    QList<QPair<QString, QString>> m_waiting; // caption, text
};
