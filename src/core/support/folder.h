#pragma once

#include "core/support/fileerror.h"

#include <QString>
#include <optional>

// Folders the program keeps its own files in (settings, logs, backups).
class Folder
{
public:
    // Creates `path` and every missing parent, and checks that the current
    // user may create files in it. The error names the part of the path that
    // failed and the system's reason: "Not a directory" for a file or a
    // device in the way, a dangling link, "Read-only file system", and so on.
    static std::optional<FileError> makeWritable(const QString &path);
};
