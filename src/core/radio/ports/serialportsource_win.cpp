#include "core/radio/ports/serialportsource.h"

#include <QSerialPortInfo>

// The ports Windows has, by their own names (COM3), which the serial port
// opens as they are.
QString SystemSerialPortSource::deviceOf(const QSerialPortInfo &info)
{
    return info.portName();
}

// Windows has no permission bits on ports: a port is refused only when it is
// opened (another program has it), and the link says so then.
PortAccess SystemSerialPortSource::access(const QString &) const
{
    return {};
}

PortAccess SystemSerialPortSource::refusalOf(const QString &)
{
    return {};
}
