/*
 * Collects the system location of every port that QSerialPortInfo currently reports, in the order
 * it gives them.
 */
#include "link/serialportsource.h"

#include <QSerialPortInfo>

QStringList SystemSerialPortSource::devices() const
{
    QStringList result;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        result << info.systemLocation();
    return result;
}
