#pragma once

#include "core/support/fileerror.h"

#include <QString>
#include <optional>

// Folders the program keeps its own files in (settings, logs, backups). The
// system calls are in folder_unix.cpp and folder_win.cpp.
class Folder
{
public:
    // Creates `path` and every missing parent, and checks that the current
    // user may create files in it. The error names the part of the path that
    // failed and the system's reason: "Not a directory" for a file or a
    // device in the way, a dangling link, "Read-only file system", and so on.
    static std::optional<FileError> makeWritable(const QString &path);

    // Whether `path` is an existing folder the current user may create files
    // in (on Windows found by creating one: its access rules are not bits).
    static bool isWritable(const QString &path);

    // Why the entries of the existing folder `path` cannot be listed, if they cannot.
    static std::optional<FileError> listError(const QString &path);
    // Why `path` cannot be looked at (a folder on its way that may not be
    // searched, a link to nowhere); nothing when it is there, or when it is
    // simply not there, which `*missing` then says.
    static std::optional<FileError> lookError(const QString &path, bool *missing);
};
