#pragma once

#include "core/radio/link/linktransport.h"
#include "core/radio/link/receivethreshold.h"

#include <deque>
#include <vector>

class RadioSimulator;

// The link to a simulated radio inside the process, on a virtual clock. A sent
// frame is answered at once, but the answer is delivered only by run(), after
// the engine's handler has returned, as a serial line would; the reply timer
// fires (the clock moving on 300 ms) when nothing else is left to deliver.
class InProcessLink : public LinkTransport
{
    Q_OBJECT

public:
    static constexpr qint64 kReplyTimeoutMs = 300;

    struct Sent
    {
        qint64 atMs;
        QByteArray frame;
        int replyLength;
    };

    explicit InProcessLink(RadioSimulator &radio, QObject *parent = nullptr);

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool send(const QByteArray &frame, int replyLength) override;
    void startReplyTimer() override;
    void stopReplyTimer() override { m_timerRunning = false; }

    // Delivers answers and timer ticks until nothing is pending. False when
    // `maxEvents` were delivered and more were pending.
    bool run(int maxEvents = 1'000'000);

    // Line noise, delivered before anything else pending.
    void inject(const QByteArray &bytes);

    void setOpenRefused(bool refused) { m_openRefused = refused; }
    bool isReplyTimerRunning() const { return m_timerRunning; }
    qint64 nowMs() const { return m_nowMs; }
    const std::vector<Sent> &sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }

private:
    struct Event
    {
        QByteArray bytes;
        bool failure = false;
    };

    RadioSimulator &m_radio;
    ReceiveThreshold m_threshold;
    std::deque<Event> m_pending;
    std::vector<Sent> m_sent;
    qint64 m_nowMs = 0;
    qint64 m_deadlineMs = 0;
    bool m_timerRunning = false;
    bool m_open = false;
    bool m_openRefused = false;
};
