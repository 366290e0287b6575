#pragma once

#include <QString>

// The system's own wording of an error, for FileError.
namespace SystemError {

// An errno value as the system's C library words it, or, on Windows, the
// system's error code (when not 0) as Windows words it.
QString text(int errnoValue, unsigned long windowsCode);

} // namespace SystemError
