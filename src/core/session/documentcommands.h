#pragma once

#include "core/data/defaultdata.h"

#include <QString>

class DocumentView;
class PromptService;
class Session;

// The File menu's commands and the question asked before the program closes:
// which question, which answer does what, and in which order the windows and
// the data files are handled.
class DocumentCommands
{
public:
    DocumentCommands(Session &workspace, PromptService &prompts, DocumentView &view);

    // "Data File (*.dat)" in the interface language.
    QString fileFilter() const;

    // Asks "All data will be cleared." first.
    void fileNew();
    // The start-up defaults at once: close editors, load, caption, channel window.
    // File New makes it an undo step; the program's start begins the history with it.
    void LoadNewDocument(DefaultData::Recording recording = DefaultData::Recording::UndoStep);
    // The tool bar's New: the unsaved-changes question first, then the defaults.
    void newDocument();
    void fileOpen();
    // True when the data was written.
    bool fileSave();
    bool fileSaveAs();
    void initialSetting();

    // Asks to save unsaved changes; false when the program must stay open
    // (Cancel, or a save that did not happen).
    bool confirmClose();
    // The same question before another release takes over. During File Open it
    // is about the data held, so a save goes to the file that data came from.
    bool confirmLeave();

private:
    // Saves for the "save it now?" question: an untitled configuration gets a
    // name first.
    bool saveBeforeLeaving();
    // Asks before a save replaces a pair another program changed meanwhile.
    bool overwriteChangedPair();
    // Whether saving to datPath replaces nothing, or only the pair open.
    bool replacesOnlyTheOpenPair(const QString &datPath) const;
    // Asks about unsaved changes; false when the command must stop.
    bool settleUnsavedChanges();

    Session &m_session;
    PromptService &m_prompts;
    DocumentView &m_view;
};
