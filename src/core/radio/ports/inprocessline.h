#pragma once

#include <QByteArray>
#include <QObject>

// A serial line to a radio inside this program: what a port would carry,
// without a device. The demo radios use it where the system has no
// pseudo-terminals (Windows); the serial link opens one instead of a port
// when the port's device is listed in LinkSession::inProcessLines.
class InProcessLine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Bytes from the program to the radio. The answer never comes from
    // within the call: it arrives later, as from a port.
    virtual void write(const QByteArray &bytes) = 0;

Q_SIGNALS:
    // Bytes from the radio to the program.
    void arrived(const QByteArray &bytes);
    // The line went dead, as when a cable is pulled.
    void broken();
};
