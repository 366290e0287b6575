#pragma once

#include <QByteArray>
#include <QString>

class DocumentView;
class PromptService;
class Session;

// File → Export Configuration as Text and Import Configuration from Text: the
// whole configuration as the JSON text of ConfigurationJson, for keeping in
// version control. An import is checked whole before anything changes and is
// one undo step; a refused one names the JSON path and the reason.
class ConfigurationTextCommands
{
public:
    ConfigurationTextCommands(Session &workspace, PromptService &prompts, DocumentView &view);

    void exportText();
    void importText();

    // Imports `bytes` read from `path`; true when it was applied.
    bool importBytes(const QString &path, const QByteArray &bytes);

private:
    QString filter() const;

    Session &m_session;
    PromptService &m_prompts;
    DocumentView &m_view;
};
