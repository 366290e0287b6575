#pragma once

#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"

#include <QString>
#include <optional>

class DocumentView;
class LinkImage;
class PromptService;
class Workspace;
struct Configuration;

// The safety net around files and transfers: the backup of every transfer,
// opening a backup, and comparing the open configuration with a file.
class SafetyCommands
{
public:
    SafetyCommands(Workspace &workspace, PromptService &prompts, DocumentView &view);

    BackupStore store() const;

    // Backs up a transfer; the text to show once when the backup could not be
    // written, else nothing.
    std::optional<QString> backUpTransfer(BackupStore::Kind kind, const LinkImage &image,
                                          const Configuration &config) const;

    // Opens a backup as an untitled configuration: Save asks for a name.
    bool openBackup(const QString &datPath);

    struct Comparison
    {
        QString otherFile;
        std::vector<ConfigurationDiff::Difference> differences;
    };
    // Asks for a data file (the backups' folder is offered first) and compares
    // the open configuration with it; nothing when cancelled or unreadable
    // (the reason already shown).
    std::optional<Comparison> compareWith();

private:
    Workspace &m_ws;
    PromptService &m_prompts;
    DocumentView &m_view;
};
