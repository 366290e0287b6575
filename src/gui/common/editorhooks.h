#pragma once

// What the main window may ask of an editor window: store an edit still open
// before data leaves the program. Changes of the data reach the windows through
// the document's signal.
class EditorHooks
{
public:
    virtual ~EditorHooks() = default;

    // Validates the window's active control so an open edit is stored.
    virtual void commitPendingEdit() {}
};
