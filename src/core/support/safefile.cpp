/*
 * Holds the test fault hook shared by every system and builds a whole write from the per-system
 * steps. It resolves the real output, writes and flushes a temporary beside it, renames that over
 * the target, then syncs the folder.
 */
#include "core/support/safefile.h"

// What every system shares; the system calls are in safefile_<system>.cpp.

namespace {

SafeFile::FaultHook &faultHook()
{
    static SafeFile::FaultHook hook;
    return hook;
}

} // namespace

void SafeFile::setFaultHook(FaultHook hook)
{
    faultHook() = std::move(hook);
}

int SafeFile::faultFor(std::string_view call, const QString &path)
{
    const auto &hook = faultHook();
    return hook ? hook(call, path) : 0;
}

std::optional<FileError> SafeFile::write(const QString &path, const QByteArray &bytes)
{
    const Output out = resolveOutput(path);
    if (out.error)
        return out.error;
    const QString temp = tempPathOf(out.path);
    // Whether the output exists decides if the replacement keeps the old file's permission bits; a
    // new file gets the default ones.
    if (auto failure = writeFlushed(temp, bytes, out.exists ? modeOf(out.path) : -1))
        return failure;
    if (auto failure = rename(temp, out.path)) {
        remove(temp);
        return failure;
    }
    return syncFolderOf(out.path);
}
