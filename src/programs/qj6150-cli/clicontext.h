#pragma once

#include "core/i18n/uitext.h"
#include "programs/qj6150-cli/consoleprompts.h"

#include <QStringList>
#include <memory>

class Session;

// What every command works with: the workspace made by the program's start
// procedure and the console prompts.
class CliContext
{
public:
    explicit CliContext(bool writeSettings = true);
    ~CliContext();

    Session &session() { return *m_session; }
    ConsolePrompts &prompts() { return m_prompts; }

    // As the main window's load does: all twelve groups, and the band's default file.
    void enterSession();

    // A message on stderr.
    static void error(const QString &text);

    // The language of the messages: --language when given (chooseLanguage,
    // before the context is made), else the one the program keeps, else the
    // system's (LANG) when there is a catalogue for it. What scripts parse
    // (exit statuses, the diff's lines, the files written) never follows it.
    static void chooseLanguage(Language language);
    static Language language();

private:
    std::unique_ptr<Session> m_session;
    ConsolePrompts m_prompts;
};

// Exit statuses of the commands.
enum ExitStatus : int { kSuccess = 0, kFailure = 1, kUsage = 2 };
