/*
 * Simulates the serial link on a virtual clock: send() answers a frame at once and queues the
 * answer as events, and run() delivers them through the receive threshold, jumping the clock to
 * the reply deadline only when nothing else is pending. Each sent frame is recorded with its time
 * and expected reply length.
 */
#include "core/radio/simulator/inprocesslink.h"

#include "core/radio/simulator/radiosimulator.h"

using namespace Qt::StringLiterals;

InProcessLink::InProcessLink(RadioSimulator &radio, QObject *parent)
    : LinkTransport(parent), m_radio(radio)
{
}

bool InProcessLink::open()
{
    // A test can refuse the open; a reopened link starts with no stale events.
    m_open = !m_openRefused;
    m_threshold.arm(1);
    m_pending.clear();
    return m_open;
}

void InProcessLink::close()
{
    m_open = false;
    m_threshold.clear();
}

bool InProcessLink::send(const QByteArray &frame, int replyLength)
{
    if (!m_open && !open())
        return false;
    m_sent.push_back({m_nowMs, frame, replyLength});
    m_threshold.arm(replyLength);
    // Whatever the line still carried is flushed with the buffers.
    m_pending.clear();
    const RadioSimulator::Output out = m_radio.receive(frame);
    if (out.disconnect) {
        // A disconnect becomes a failure event, so the line dies only when run() reaches it.
        m_pending.push_back({{}, true});
        return true;
    }
    if (m_radio.faults().byteByByte) {
        // Byte by byte, each reply byte is its own event, so the threshold is fed one byte at a
        // time.
        for (const char byte : out.reply)
            m_pending.push_back({QByteArray(1, byte), false});
    } else if (!out.reply.isEmpty()) {
        m_pending.push_back({out.reply, false});
    }
    return true;
}

void InProcessLink::startReplyTimer()
{
    m_timerRunning = true;
    m_deadlineMs = m_nowMs + kReplyTimeoutMs;
}

void InProcessLink::inject(const QByteArray &bytes)
{
    m_pending.push_front({bytes, false});
}

bool InProcessLink::run(int maxEvents)
{
    for (int n = 0; n < maxEvents; ++n) {
        if (!m_pending.empty()) {
            const Event event = m_pending.front();
            m_pending.pop_front();
            if (event.failure) {
                close();
                Q_EMIT failed(u"the simulated line went dead"_s);
            } else if (m_open) {
                // feed() returns bytes only when the threshold releases them; events reaching a
                // closed link are dropped.
                if (const auto bytes = m_threshold.feed(event.bytes))
                    Q_EMIT received(*bytes);
            }
        } else if (m_timerRunning) {
            // The timer fires only with the queue empty, moving the clock straight to its
            // deadline.
            m_nowMs = m_deadlineMs;
            m_timerRunning = false;
            Q_EMIT replyTimedOut();
        } else {
            return true;
        }
    }
    // Reached only after maxEvents events; true if those left nothing pending.
    return m_pending.empty() && !m_timerRunning;
}
