#pragma once

#include "core/data/configuration.h"
#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"

#include <QString>
#include <optional>

class DocumentView;
class PromptService;
class Session;

// The safety net around files: opening a backup, and comparing the open
// configuration with a file. (Transfers are backed up by TransferWorkflow.)
class SafetyCommands
{
public:
    SafetyCommands(Session &workspace, PromptService &prompts, DocumentView &view);

    BackupStore store() const;

    // Opens a backup as an untitled configuration: Save asks for a name.
    bool openBackup(const QString &datPath);

    struct Comparison
    {
        QString otherFile;
        Configuration other; // kept, so that the comparison can follow later edits
        std::vector<ConfigurationDiff::Difference> differences;
    };
    // Asks for a data file (the backups' folder is offered first) and compares
    // the open configuration with it; nothing when cancelled or unreadable
    // (the reason already shown).
    std::optional<Comparison> compareWith();

private:
    Session &m_session;
    PromptService &m_prompts;
    DocumentView &m_view;
};
