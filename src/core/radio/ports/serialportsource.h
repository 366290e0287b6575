#pragma once

#include <QStringList>
#include <vector>

// What the system tells about one serial device. The USB fields are empty (and
// the identifiers -1) for a port that is not behind a USB adapter.
struct SerialPortDetails
{
    QString device; // "/dev/ttyUSB0", "COM3"
    QString manufacturer;
    QString description;
    int vendorId = -1;
    int productId = -1;

    friend bool operator==(const SerialPortDetails &, const SerialPortDetails &) = default;
};

// Whether the current user may open a device for reading and writing.
struct PortAccess
{
    bool allowed = true;
    QString group; // the device's group when access is denied ("dialout"), else empty

    friend bool operator==(const PortAccess &, const PortAccess &) = default;
};

// The serial devices the system offers right now. Behind an interface so tests
// can plug adapters in and out and take permissions away.
class SerialPortSource
{
public:
    virtual ~SerialPortSource() = default;
    virtual std::vector<SerialPortDetails> ports() const = 0;
    // Checked without opening the device: opening would raise its control lines.
    virtual PortAccess access(const QString &device) const = 0;

    QStringList devices() const;
};

class QSerialPortInfo;

// The platform's list, from QSerialPortInfo, with each adapter's maker and
// description; access from the file permissions (Linux). The system's part is
// in serialportsource_unix.cpp and serialportsource_win.cpp.
class SystemSerialPortSource : public SerialPortSource
{
public:
    std::vector<SerialPortDetails> ports() const override;
    PortAccess access(const QString &device) const override;

    // The device name a port is stored and opened by: the device path on
    // Linux ("/dev/ttyUSB0"), the port's own name on Windows ("COM3").
    static QString deviceOf(const QSerialPortInfo &info);

    // Why opening `device` was refused for permission: allowed (then another
    // program holds it) or not, with the device's group. Windows refuses a
    // port for one reason only: another program has it open.
    static PortAccess refusalOf(const QString &device);
};
