/*
 * On Windows the demo line is a SimulatedLine registered in LinkSession::inProcessLines under a
 * fresh DEMO name while open; a non-empty name is what marks it open, and close() unregisters it.
 */
#include "core/radio/simulator/demoline.h"

#include "core/radio/ports/linksession.h"
#include "core/radio/simulator/simulatedline.h"

#include <atomic>

using namespace Qt::StringLiterals;

// A line inside the program, listed under a device name of its own that the
// serial link finds in LinkSession::inProcessLines.
struct DemoLine::Line
{
    explicit Line(LinkSession &session) : link(session) {}

    LinkSession &link;
    SimulatedLine line;
    QString device; // empty while closed
};

namespace {

QString newDeviceName()
{
    // Shared by all lines and never reused, so a reopened line gets a new name (DEMO1, then DEMO2)
    // and a lookup by its old name finds nothing.
    static std::atomic<int> next{1};
    return u"DEMO%1"_s.arg(next++);
}

} // namespace

DemoLine::DemoLine(LinkSession &link, QObject *parent)
    : QObject(parent), m_line(std::make_unique<Line>(link))
{
    // A broken line unregisters its device before listeners hear of it, so none of them finds the
    // dead line by name.
    connect(&m_line->line, &InProcessLine::broken, this, [this] {
        close();
        Q_EMIT disconnected();
    });
}

DemoLine::~DemoLine()
{
    close();
}

bool DemoLine::open(QString *)
{
    // Reopening first drops the previous name; opening always succeeds here, so `error` is never
    // set.
    close();
    m_line->line.plugIn();
    m_line->device = newDeviceName();
    m_line->link.inProcessLines.insert(m_line->device, &m_line->line);
    return true;
}

void DemoLine::close()
{
    if (m_line->device.isEmpty())
        return;
    m_line->link.inProcessLines.remove(m_line->device);
    m_line->device.clear();
}

bool DemoLine::isOpen() const
{
    return !m_line->device.isEmpty();
}

QString DemoLine::devicePath() const
{
    return m_line->device;
}

RadioSimulator &DemoLine::radio()
{
    return m_line->line.radio();
}

void DemoLine::setPaced(bool paced)
{
    m_line->line.setPaced(paced);
}

qint64 DemoLine::bytesFromProgram() const
{
    return m_line->line.bytesFromProgram();
}

qint64 DemoLine::bytesToProgram() const
{
    return m_line->line.bytesToProgram();
}

void DemoLine::resetByteCounts()
{
    m_line->line.resetByteCounts();
}
