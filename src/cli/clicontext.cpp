/*
 * Sets up the command-line tool's workspace from the executable's folder and file name, with
 * settings writing chosen by the caller; enterSession loads new-document defaults, and error
 * prints one line to standard error.
 */
#include "cli/clicontext.h"

#include "app/startup.h"
#include "app/workspace.h"
#include "data/defaultdata.h"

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
