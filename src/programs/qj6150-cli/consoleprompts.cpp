#include "programs/qj6150-cli/consoleprompts.h"

#include <cstdio>

using namespace Qt::StringLiterals;

ConsolePrompts::ConsolePrompts() : m_err(stderr) {}

PromptAnswer ConsolePrompts::ask(const Prompt &prompt)
{
    ++m_count;
    QString text = prompt.text;
    text.replace(u"\r\n"_s, u"\n"_s);
    m_err << text << '\n';
    if (!prompt.informativeText.isEmpty())
        m_err << prompt.informativeText << '\n';
    m_err.flush();
    return escapeAnswer(prompt.buttons);
}

std::optional<QString> ConsolePrompts::chooseFile(const FileRequest &)
{
    return std::nullopt;
}
