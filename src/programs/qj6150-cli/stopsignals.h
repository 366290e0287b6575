#pragma once

#include <QObject>
#include <memory>

// Ctrl+C (SIGINT), SIGTERM and SIGHUP while a transfer runs: the signal is
// taken on the event loop (a handler only writes its number down), so the
// transfer can be stopped and every radio's line printed before the exit.
// The signals' earlier handling comes back when this is destroyed.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // The signal taken, 0 while none was.
    int taken() const { return m_taken; }
    // The exit status a stop by that signal gives (128 + the signal).
    int exitStatus() const { return 128 + m_taken; }

Q_SIGNALS:
    void stopAsked(int signal);

private:
    void onReadable();

    // Watches the handler's pipe (Linux) or event object (Windows); it goes
    // before what it watches is closed.
    std::unique_ptr<QObject> m_notifier;
    int m_taken = 0;
};
