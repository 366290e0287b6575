#include "programs/qj6150-cli/clicontext.h"

#include "core/data/defaultdata.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

Language &chosenLanguage()
{
    static Language language = Language::None;
    return language;
}

Language &shownLanguage()
{
    static Language language = Language::English;
    return language;
}

} // namespace

void CliContext::chooseLanguage(Language language)
{
    chosenLanguage() = language;
}

Language CliContext::language()
{
    return shownLanguage();
}

CliContext::CliContext(bool writeSettings)
{
    StartOptions options;
    options.writeSettings = writeSettings;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_session = startSession(options);
    if (chosenLanguage() != Language::None)
        m_session->settings.language = chosenLanguage();
    shownLanguage() = m_session->settings.language;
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
