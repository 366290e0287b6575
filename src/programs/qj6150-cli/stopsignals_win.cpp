#include "programs/qj6150-cli/stopsignals.h"

#include <QWinEventNotifier>
#include <atomic>
#include <csignal>
#include <windows.h>

namespace {

// The console's Ctrl+C, Ctrl+Break, close, log-off and shut-down, handed from
// the console's own thread to the event loop through an event object.
std::atomic<int> pendingSignal{0};
HANDLE signalled = nullptr;

// The POSIX signal each console event stands for, so that a stopped command
// exits with the same status as on Linux (130, 129, 143).
int signalOf(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        return SIGINT;
    case CTRL_CLOSE_EVENT:
        return 1; // as SIGHUP: the terminal went away
    default:
        return SIGTERM;
    }
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (!signalled)
        return FALSE;
    int none = 0;
    pendingSignal.compare_exchange_strong(none, signalOf(event));
    SetEvent(signalled);
    return TRUE;
}

} // namespace

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    signalled = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!signalled)
        return;
    auto notifier = std::make_unique<QWinEventNotifier>(signalled);
    connect(notifier.get(), &QWinEventNotifier::activated, this, &StopSignals::onReadable);
    m_notifier = std::move(notifier);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

StopSignals::~StopSignals()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    // The notifier's wait on the event ends before the event is closed: a wait
    // left on a closed handle never returns, and the program would not exit.
    m_notifier.reset();
    if (signalled) {
        CloseHandle(signalled);
        signalled = nullptr;
    }
}

void StopSignals::onReadable()
{
    const int signal = pendingSignal.exchange(0);
    if (signal == 0 || m_taken != 0)
        return;
    m_taken = signal;
    Q_EMIT stopAsked(signal);
}
