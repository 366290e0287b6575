#include "programs/qj6150-cli/clilog.h"

#include <QLoggingCategory>
#include <QMutexLocker>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Lines kept while the session starts; its log is known a moment later.
constexpr qsizetype kMostWaiting = 200;

// Set while a line is written to the log: what the log itself logs then (a
// line it could not write) must not come back to it.
thread_local bool writing = false;

CliLog *&active()
{
    static CliLog *log = nullptr;
    return log;
}

QString levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return u"debug"_s;
    case QtInfoMsg:
        return u"info"_s;
    case QtWarningMsg:
        return u"warning"_s;
    case QtCriticalMsg:
        return u"critical"_s;
    case QtFatalMsg:
        break;
    }
    return u"fatal"_s;
}

} // namespace

CliLog::CliLog(bool verbose) : m_verbose(verbose)
{
    // The rest of what the program logs is shown too; QT_LOGGING_RULES still
    // has the last word.
    if (verbose)
        QLoggingCategory::setFilterRules(u"qj6150.*.info=true"_s);
    active() = this;
    m_previous = qInstallMessageHandler(&CliLog::handle);
}

CliLog::~CliLog()
{
    qInstallMessageHandler(m_previous);
    active() = nullptr;
}

void CliLog::setLog(const DailyLog &log)
{
    const QMutexLocker lock(&m_mutex);
    m_log = log;
    writing = true;
    for (const auto &[caption, text] : std::as_const(m_waiting))
        m_log->writeLine(caption, text);
    writing = false;
    m_waiting.clear();
}

void CliLog::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    CliLog *log = active();
    // A fatal error ends the program: the user must read it.
    if (!log || type == QtFatalMsg) {
        if (log && log->m_previous)
            log->m_previous(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        return;
    }
    log->take(type, context, text);
}

void CliLog::take(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString caption =
        QString::fromUtf8(context.category ? context.category : "default") + u' ' + levelOf(type);
    if (!writing) {
        const QMutexLocker lock(&m_mutex);
        writing = true;
        if (m_log)
            m_log->writeLine(caption, text);
        else if (m_waiting.size() < kMostWaiting)
            m_waiting.append({caption, text});
        writing = false;
    }
    if (m_verbose) {
        const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
}
