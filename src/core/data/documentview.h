#pragma once

// The window operations the file commands need from the main window.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    virtual void CloseAllEditors() = 0;
    virtual void openChannelWindow() = 0;
    virtual void Cascade() = 0;
    virtual void CaptionWindow() = 0;
    virtual void Recaption() = 0;
    // Lets open editors store an edit still in progress.
    virtual void commitPendingEdits() = 0;
};
