#pragma once

#include "core/support/fileerror.h"

#include <QString>
#include <string>

// What the Windows implementation files (*_win.cpp) share: paths as the wide
// system calls take them, and Windows' error codes as FileError.
namespace Win32 {

// `path` with backslashes, as a wide string for the ...W calls.
std::wstring nativePath(const QString &path);

// The errno value of the same meaning for the common codes (so that messages
// and checks read as on Linux: "No space left on device", EEXIST), or EIO.
int errnoOf(unsigned long code);
// The error with both: errno for the program, the code for Windows' wording.
FileError fileError(const QString &path, unsigned long code);
// The same for the calling thread's last error (GetLastError).
FileError lastError(const QString &path);

// A path in the device namespace ("\\.\COM3", "\\?\GLOBALROOT\..."), not a file.
bool isDevicePath(const QString &path);

// Closes a handle (a HANDLE) on every path out of a function.
class Handle
{
public:
    explicit Handle(void *handle = nullptr) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    void *get() const { return m_handle; }
    // Neither null nor INVALID_HANDLE_VALUE.
    bool valid() const;
    // Closes now; false when closing failed (written data may be lost).
    bool close();

private:
    void *m_handle;
};

} // namespace Win32
