#pragma once

#include <QString>

// Why a file could not be read or written: the file and the system's reason
// (an errno value, or on Windows the system's own error code), or one of our
// own refusals.
struct FileError
{
    enum class Kind {
        System,       // errnoValue (and on Windows windowsCode) holds the system's reason
        NotRegular,   // a device node, FIFO, folder or socket where a file was expected
        LinkNowhere,  // a symbolic link whose target does not exist
        Busy,         // another program is saving the file
        ReservedName, // a name Windows keeps for a device, or one it would change
        // a save of the pair that stopped half-way, which only a program that
        // may change the folder can finish or undo
        InterruptedSave
    };

    QString path;
    Kind kind = Kind::System;
    int errnoValue = 0;
    // The Windows error behind errnoValue, worded by Windows; 0 elsewhere.
    unsigned long windowsCode = 0;

    // The reason in English, as the system words it.
    QString reason() const;
    // "path: reason"
    QString text() const;
};
