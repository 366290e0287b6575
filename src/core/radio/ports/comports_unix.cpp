#include "core/radio/ports/comports.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Linux names its serial devices by kind; each kind gets a range of numbers.
namespace ComPorts {

int numberOfDevice(const QString &device)
{
    const QString name = QFileInfo(device).fileName();
    static const QRegularExpression pattern(u"^(ttyS|ttyUSB|ttyACM|COM)([0-9]+)$"_s);
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return 0;
    const int k = match.captured(2).toInt();
    const QString kind = match.captured(1);
    if (kind == u"COM"_s)
        return k >= 1 && k <= 32767 ? k : 0;
    if (k > 31)
        return 0;
    if (kind == u"ttyS"_s)
        return k + 1;
    if (kind == u"ttyUSB"_s)
        return k + 33;
    return k + 65;
}

} // namespace ComPorts
