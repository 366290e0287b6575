#pragma once

#include <QString>
#include <optional>

class PromptService;
class Session;

// Where an export goes, as the user chose it.
struct ExportFile
{
    // Asks for the file (proposing the configuration's name with `suffix`),
    // adds `suffix` to a name typed without it, and asks before an existing
    // file is replaced; an output that may not be written is told. Nothing on
    // Cancel or refusal.
    static std::optional<QString> choose(Session &session, PromptService &prompts,
                                         const QString &filter, const QString &suffix);
};
