#include "core/radio/simulator/simulatedline.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Below this the rest of a wait is slept, not left to the event loop's
// millisecond timers, so paced replies land within a few microseconds.
constexpr qint64 kSleepBelowNs = 1'500'000;

} // namespace

SimulatedLine::SimulatedLine(QObject *parent) : InProcessLine(parent)
{
    m_deliveryTimer.setSingleShot(true);
    m_deliveryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_deliveryTimer, &QTimer::timeout, this, &SimulatedLine::deliver);
    m_clock.start();
}

void SimulatedLine::plugIn()
{
    m_dead = false;
    m_output.clear();
    m_deliveryTimer.stop();
    m_inLineFreeNs = m_outLineFreeNs = m_clock.nsecsElapsed();
}

void SimulatedLine::write(const QByteArray &bytes)
{
    if (m_dead || bytes.isEmpty())
        return;
    const qint64 now = m_clock.nsecsElapsed();
    m_bytesIn += bytes.size();
    // Paced, the request is complete only once its bytes have crossed the line.
    qint64 arrived = now;
    if (m_paced) {
        arrived = std::max(now, m_inLineFreeNs) + qint64(double(bytes.size()) * kByteTimeNs);
        m_inLineFreeNs = arrived;
    }
    const RadioSimulator::Output out = m_radio.receive(bytes);
    if (out.disconnect) {
        m_dead = true;
        m_output.clear();
        m_deliveryTimer.stop();
        // Told from the event loop, as a port reports its errors.
        QTimer::singleShot(0, this, &InProcessLine::broken);
        return;
    }
    if (out.reply.isEmpty())
        return;
    qint64 start = 0;
    if (m_paced) {
        start = std::max(arrived, m_outLineFreeNs);
        m_outLineFreeNs = start + qint64(double(out.reply.size()) * kByteTimeNs);
    }
    const auto dueAfter = [&](qsizetype count) -> qint64 {
        return m_paced ? start + qint64(double(count) * kByteTimeNs) : 0;
    };
    if (m_radio.faults().byteByByte) {
        for (qsizetype i = 0; i < out.reply.size(); ++i)
            m_output.push_back({out.reply.mid(i, 1), dueAfter(i + 1)});
    } else {
        m_output.push_back({out.reply, dueAfter(out.reply.size())});
    }
    // Never from within the write: the program's handler returns first.
    if (!m_deliveryTimer.isActive())
        m_deliveryTimer.start(0);
}

void SimulatedLine::deliver()
{
    // What was on the line when the program looked arrives now, due chunk by
    // due chunk; answers to what the program sends meanwhile come at the next
    // turn of the event loop, so the program (and every other line) gets its turn.
    for (qsizetype ready = qsizetype(m_output.size()); ready > 0 && !m_output.empty() && !m_dead;
         --ready) {
        const qint64 wait = m_output.front().dueNs - m_clock.nsecsElapsed();
        if (wait > kSleepBelowNs) {
            m_deliveryTimer.start(std::chrono::milliseconds((wait - 1'000'000) / 1'000'000));
            return;
        }
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        const QByteArray bytes = m_output.front().bytes;
        m_output.pop_front();
        m_bytesOut += bytes.size();
        Q_EMIT arrived(bytes);
    }
    if (!m_output.empty() && !m_dead && !m_deliveryTimer.isActive())
        m_deliveryTimer.start(0);
}
