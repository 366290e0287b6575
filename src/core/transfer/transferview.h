#pragma once

#include "core/data/documentview.h"
#include "core/radio/ports/transferkind.h"

class LinkEngine;

// What the read and write commands need from the main window besides the file
// commands' operations: the modal progress window.
class TransferView : public DocumentView
{
public:
    // Shows the progress window of a transfer of `engine` that has begun;
    // loading it starts the link. It returns when the transfer has ended.
    // `readBack` is the read that verifies a write ("Verifying...").
    virtual void runProgressWindow(LinkEngine &engine, TransferKind kind, bool readBack) = 0;
};
