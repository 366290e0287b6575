#pragma once

// What the main window and the other editors may ask of an editor window:
// store an edit still open before data leaves the program, and refresh the
// roger-beep choices after the tone sets changed.
class EditorHooks
{
public:
    virtual ~EditorHooks() = default;

    // Validates the window's active control so an open edit is stored.
    virtual void commitPendingEdit() {}
    // The tone sets changed; windows showing roger-beep choices refresh them.
    virtual void ShowRB() {}
};
