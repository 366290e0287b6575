#pragma once

#include "core/support/promptservice.h"

#include <QString>
#include <QStringList>
#include <optional>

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

    // The name and file type chosen among `filters` (";;"-separated), with
    // `suffix` added to a name typed without it; nothing is checked yet.
    static std::optional<FileChoice> chooseName(Session &session, PromptService &prompts,
                                                const QString &filters, const QString &suffix);

    // Whether every one of `paths` may be written: an output that may not be
    // is told, and existing files are replaced only when the user says so, in
    // one question for all of them.
    static bool mayWrite(Session &session, PromptService &prompts, const QStringList &paths);
};
