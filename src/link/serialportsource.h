#pragma once

#include <QStringList>

// The serial devices the system offers right now ("/dev/ttyUSB0", "COM3").
// Behind an interface so tests can plug adapters in and out.
class SerialPortSource
{
public:
    virtual ~SerialPortSource() = default;
    virtual QStringList devices() const = 0;
};

// The platform's list, from QSerialPortInfo.
class SystemSerialPortSource : public SerialPortSource
{
public:
    QStringList devices() const override;
};
