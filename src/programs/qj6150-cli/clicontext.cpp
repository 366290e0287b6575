/*
 * Keeps the CLI session and the language of its messages. Two function-local statics hold the
 * language picked by chooseLanguage and the one the session settled on. language() prefers the
 * first, then the second, then the system locale. Constructing a context starts the session, so
 * chooseLanguage reaches the session's settings only when it is called before that.
 */
#include "programs/qj6150-cli/clicontext.h"

#include "core/data/defaultdata.h"
#include "core/i18n/languages.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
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
    static Language language = Language::None;
    return language;
}

} // namespace

void CliContext::chooseLanguage(Language language)
{
    chosenLanguage() = language;
}

Language CliContext::language()
{
    if (chosenLanguage() != Language::None)
        return chosenLanguage();
    // Before the settings are read (a usage error, --help): the system's.
    if (shownLanguage() == Language::None)
        return Languages::forLocale(QLocale::system());
    return shownLanguage();
}

CliContext::CliContext(bool writeSettings)
{
    StartOptions options;
    options.writeSettings = writeSettings;
    options.programFolder = QCoreApplication::applicationDirPath();
    options.programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_session = startSession(options);
    // A language chosen on the command line overrides the stored one in the session's settings.
    if (chosenLanguage() != Language::None)
        m_session->settings.language = chosenLanguage();
    // From here on, language() follows the session rather than the system locale.
    shownLanguage() = m_session->settings.language;
    // What the window's status bar would say.
    QObject::connect(m_session.get(), &Session::statusNotice, m_session.get(),
                     [](const QString &text) {
                         // Status notices go to stderr with a translated note prefix, in the
                         // language that is current when each one arrives.
                         error(QJ_TR("CliContext", "note: ").text(CliContext::language()) + text);
                     });
    // Said once, and the command goes on: it needs neither.
    if (const QString &notice = m_session->settings.stateNotice; !notice.isEmpty())
        error(QJ_TR("CliContext", "note: ").text(CliContext::language()) + notice);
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
