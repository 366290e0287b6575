#include "core/radio/ports/comports.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Windows names its serial ports by their numbers already.
namespace ComPorts {

int numberOfDevice(const QString &device)
{
    // "COM3", also as "\\.\COM3".
    static const QRegularExpression pattern(uR"(^(?:\\\\\.\\)?COM([0-9]{1,5})$)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(device);
    if (!match.hasMatch())
        return 0;
    const int number = match.captured(1).toInt();
    return number >= 1 && number <= 32767 ? number : 0;
}

} // namespace ComPorts
