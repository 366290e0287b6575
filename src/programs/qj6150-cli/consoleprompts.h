#pragma once

#include "core/support/promptservice.h"

#include <QTextStream>

// The command line's prompt service: every message goes to stderr and is
// answered with the box's escape answer (Cancel, No), so nothing is ever done
// that the command did not ask for.
class ConsolePrompts : public PromptService
{
public:
    ConsolePrompts();

    PromptAnswer ask(const Prompt &prompt) override;
    std::optional<QString> chooseFile(const FileRequest &request) override;

    // Messages shown so far, for the exit status of a command.
    int count() const { return m_count; }

private:
    QTextStream m_err;
    int m_count = 0;
};
