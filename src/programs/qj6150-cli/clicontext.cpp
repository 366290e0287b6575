#include "programs/qj6150-cli/clicontext.h"

#include "core/data/defaultdata.h"
#include "core/session/startup.h"
#include "core/session/workspace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

CliContext::CliContext(bool writeSettings)
{
    StartOptions options;
    options.writeSettings = writeSettings;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_ws = startWorkspace(options);
}

CliContext::~CliContext() = default;

void CliContext::enterSession()
{
    DefaultData(m_ws->Document, *m_ws).LoadDefaultData(DefaultData::Kind::New);
}

void CliContext::error(const QString &text)
{
    QTextStream(stderr) << text << '\n';
}
