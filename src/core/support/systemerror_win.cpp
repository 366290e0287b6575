#include "core/support/systemerror.h"

#include <cstring>
#include <windows.h>

namespace SystemError {

QString text(int errnoValue, unsigned long windowsCode)
{
    // In English like every other reason, or in Windows' own language where
    // it has no English texts.
    for (const DWORD language : {DWORD(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), DWORD(0)}) {
        if (windowsCode == 0)
            break;
        wchar_t *buffer = nullptr;
        const DWORD length =
            FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, DWORD(windowsCode), language,
                           reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
        QString text =
            length > 0 && buffer ? QString::fromWCharArray(buffer, int(length)) : QString();
        if (buffer)
            LocalFree(buffer);
        // Windows ends its texts with a full stop and a line break.
        text = text.trimmed();
        if (text.endsWith(u'.'))
            text.chop(1);
        if (!text.isEmpty())
            return text;
    }
    // The C library's wording, as on Linux ("No space left on device").
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

} // namespace SystemError
