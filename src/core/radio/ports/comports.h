#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class IniFile;
class SerialPortSource;

// Every port is shown and stored as "COM" + number. The number maps to a device
// by one stable rule:
//  1. entries COM<n>=<device> of section "ports" in the settings ini, first;
//  2. on Linux ttyS<k> is COM k+1, ttyUSB<k> COM k+33, ttyACM<k> COM k+65
//     (k 0..31), any other device COM 97 upward in name order; on Windows the
//     system's own COM names (comports_unix.cpp, comports_win.cpp);
//  3. the built-in demo radio, while it runs, is COM200; further demo radios
//     (a group of them) are COM201 upward.
namespace ComPorts {

constexpr int kDemoRadioNumber = 200;

struct Entry
{
    int number = 0;
    QString device;

    QString text() const { return QStringLiteral("COM") + QString::number(number); }
    friend bool operator==(const Entry &, const Entry &) = default;
};

// The ports in list order; a number or device is listed once.
std::vector<Entry> list(const IniFile &settings, const SerialPortSource &source,
                        const QString &demoDevice = {});
// The same with demo radio i at COM200 + i; an empty device is no radio.
std::vector<Entry> list(const IniFile &settings, const SerialPortSource &source,
                        const QStringList &demoDevices);

// The device of port `number`, or "" when there is none.
QString deviceFor(int number, const IniFile &settings, const SerialPortSource &source,
                  const QString &demoDevice = {});
QString deviceFor(int number, const IniFile &settings, const SerialPortSource &source,
                  const QStringList &demoDevices);

// The number a system device name gets by rule 2 (0 when it has none of its own).
int numberOfDevice(const QString &device);

// Whether two device names reach one port: links resolved, so that a cable
// named by its /dev/serial/by-id/ link and by its /dev/ttyUSB name is one.
bool sameDevice(const QString &a, const QString &b);

} // namespace ComPorts
