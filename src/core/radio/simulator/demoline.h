#pragma once

#include "core/radio/simulator/radiosimulator.h"

#include <QObject>
#include <QString>
#include <memory>

struct LinkSession;

// The line of one demo radio: a simulated radio the program reaches through
// a device of its port list, as it reaches a real one. On Linux the device is
// a pseudo-terminal (demoline_unix.cpp), so the demo takes the whole serial
// path; on Windows, which has none, it is a line inside the program that the
// serial link opens by its name (demoline_win.cpp).
class DemoLine : public QObject
{
    Q_OBJECT

public:
    explicit DemoLine(LinkSession &link, QObject *parent = nullptr);
    ~DemoLine() override;

    // The device appears; false with the reason in `error`.
    bool open(QString *error = nullptr);
    // The device disappears, as an unplugged adapter does.
    void close();
    bool isOpen() const;
    QString devicePath() const;

    RadioSimulator &radio();
    // Paced, it answers at the speed of a 9600-baud line.
    void setPaced(bool paced);

    // Bytes that crossed the line, for wire-time figures.
    qint64 bytesFromProgram() const;
    qint64 bytesToProgram() const;
    void resetByteCounts();

Q_SIGNALS:
    // The simulated line went dead (a disconnect fault) and the device is gone.
    void disconnected();

private:
    struct Line;

    std::unique_ptr<Line> m_line;
};
