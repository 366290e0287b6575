#pragma once

#include <QString>

class DocumentView;
class PromptService;
class Workspace;

// The File menu's commands and the question asked before the program closes:
// which question, which answer does what, and in which order the windows and
// the data files are handled.
class DocumentCommands
{
public:
    DocumentCommands(Workspace &workspace, PromptService &prompts, DocumentView &view);

    // "Data File (*.dat)" in the interface language.
    QString fileFilter() const;

    // Asks "All data will be cleared." first.
    void fileNew();
    // The start-up defaults at once: close editors, load, caption, channel window.
    void LoadNewDocument();
    void fileOpen();
    // True when the data was written.
    bool fileSave();
    bool fileSaveAs();
    void initialSetting();

    // Asks to save unsaved changes; false when the program must stay open
    // (Cancel, or a save that did not happen).
    bool confirmClose();

private:
    // Saves for the "save it now?" question: an untitled configuration gets a
    // name first.
    bool saveBeforeLeaving();
    // Asks about unsaved changes; false when the command must stop.
    bool settleUnsavedChanges();

    Workspace &m_ws;
    PromptService &m_prompts;
    DocumentView &m_view;
};
