/*
 * Runs each scheduled step from a single-shot precise QTimer: schedule stores the callback and
 * restarts the timer, so a newer call replaces the pending one, and cancel drops both.
 */
#include "core/rules/tones/eventlooppacer.h"

#include <algorithm>
#include <utility>

EventLoopPacer::EventLoopPacer()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // Taken out first: the step may schedule the next one.
        const std::function<void()> next = std::exchange(m_next, nullptr);
        if (next)
            next();
    });
}

void EventLoopPacer::schedule(int ms, Span, std::function<void()> next)
{
    m_next = std::move(next);
    // A negative delay is clamped to 0, which fires at the next turn of the event loop.
    m_timer.start(std::max(ms, 0));
}

void EventLoopPacer::cancel()
{
    m_timer.stop();
    m_next = nullptr;
}
