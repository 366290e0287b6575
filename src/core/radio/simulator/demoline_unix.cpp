/*
 * On Linux the demo line is a pseudo-terminal: each DemoLine call forwards to PtyRadio, and its
 * disconnected signal is passed on as DemoLine's own.
 */
#include "core/radio/simulator/demoline.h"

#include "core/radio/simulator/ptyradio.h"

// A pseudo-terminal: the program opens its device path as any serial port.
struct DemoLine::Line
{
    PtyRadio pty;
};

// The LinkSession is unused here, since the program opens the pseudo-terminal's path like any
// other device.
DemoLine::DemoLine(LinkSession &, QObject *parent)
    : QObject(parent), m_line(std::make_unique<Line>())
{
    connect(&m_line->pty, &PtyRadio::disconnected, this, &DemoLine::disconnected);
}

DemoLine::~DemoLine() = default;

bool DemoLine::open(QString *error)
{
    // False, with strerror's text in `error`, when no pseudo-terminal can be made.
    return m_line->pty.open(error);
}

void DemoLine::close()
{
    m_line->pty.close();
}

bool DemoLine::isOpen() const
{
    return m_line->pty.isOpen();
}

QString DemoLine::devicePath() const
{
    return m_line->pty.devicePath();
}

RadioSimulator &DemoLine::radio()
{
    return m_line->pty.radio();
}

void DemoLine::setPaced(bool paced)
{
    m_line->pty.setPaced(paced);
}

qint64 DemoLine::bytesFromProgram() const
{
    return m_line->pty.bytesFromProgram();
}

qint64 DemoLine::bytesToProgram() const
{
    return m_line->pty.bytesToProgram();
}

void DemoLine::resetByteCounts()
{
    m_line->pty.resetByteCounts();
}
