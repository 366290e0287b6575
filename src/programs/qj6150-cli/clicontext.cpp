#include "programs/qj6150-cli/clicontext.h"

#include "core/data/defaultdata.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

CliContext::CliContext(bool writeSettings)
{
    StartOptions options;
    options.writeSettings = writeSettings;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_session = startSession(options);
    // What the window's status bar would say.
    QObject::connect(m_session.get(), &Session::statusNotice, m_session.get(),
                     [](const QString &text) { error(u"note: "_s + text); });
    // Said once, and the command goes on: it needs neither.
    if (const QString &notice = m_session->settings.stateNotice; !notice.isEmpty())
        error(u"note: "_s + notice);
}

CliContext::~CliContext() = default;

void CliContext::enterSession()
{
    m_session->defaults().LoadDefaultData(DefaultData::Kind::New);
}

void CliContext::error(const QString &text)
{
    QTextStream(stderr) << text << '\n';
}
