#pragma once

#include <QByteArray>
#include <QString>

class DocumentView;
class PromptService;
class Session;

// File → Import Channels and Export Channels: a channel list in a spreadsheet
// file (CSV). An import is checked whole before anything changes and is one
// undo step; a refused import names every fault by line and column. Export
// writes our layout, or the generic layout of the common radio programmer as
// one file per group (NAME-CB-EU.csv, ...), by the file type chosen.
class ChannelCsvCommands
{
public:
    ChannelCsvCommands(Session &workspace, PromptService &prompts, DocumentView &view);

    void importChannels();
    void exportChannels();

    // Imports `bytes` read from `path`: our layout, or the generic layout of the
    // common radio programmer (told by its "Location" heading), which goes into
    // the group shown of the current band. Channels the file leaves out are
    // removed only when the user says so. True when something was applied.
    bool importBytes(const QString &path, const QByteArray &bytes);

private:
    QString filter() const;

    Session &m_session;
    PromptService &m_prompts;
    DocumentView &m_view;
};
