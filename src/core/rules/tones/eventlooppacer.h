#pragma once

#include "core/rules/tones/playbackpacer.h"

#include <QTimer>

// Schedules the playback's steps on a single-shot timer of the event loop.
class EventLoopPacer : public PlaybackPacer
{
public:
    EventLoopPacer();

    void schedule(int ms, Span span, std::function<void()> next) override;
    void cancel() override;

private:
    QTimer m_timer;
    std::function<void()> m_next;
};
