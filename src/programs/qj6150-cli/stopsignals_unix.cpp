/*
 * Turns SIGINT, SIGTERM and SIGHUP into a Qt signal on the event loop by way of a self-pipe. The
 * constructor makes a non-blocking pipe, watches its read end with a QSocketNotifier, and installs
 * one handler for all three signals that writes the signal number into the pipe as one byte.
 * onReadable drains the pipe and records and emits only the first number it reads. The destructor
 * puts back the saved handlers before it closes the pipe, so no handler is left writing to a
 * closed descriptor.
 */
#include "programs/qj6150-cli/stopsignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The order here matches gPrevious: entry i keeps the action that kSignals[i] had before.
constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};
// The handler's end and the event loop's end of a pipe.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[3];

// Does only one write of one byte, which may run inside a signal handler; errno is saved and
// restored so the interrupted code sees its own value.
extern "C" void noteSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The write end is non-blocking, so when the pipe is full the byte is dropped instead of
    // blocking the handler.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &number, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    // If no pipe can be made, no handler is installed and m_notifier stays empty; the destructor
    // reads that as nothing to undo.
    if (::pipe(gPipe) != 0)
        return;
    // Both ends are non-blocking, which lets the read loop end on an empty pipe. Close-on-exec
    // keeps the descriptors out of any started process.
    for (int fd : gPipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    auto notifier = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &StopSignals::onReadable);
    m_notifier = std::move(notifier);
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, a system call interrupted by one of these signals resumes instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    // The handlers are restored before the pipe is closed, so a late signal never writes to a
    // closed descriptor.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    m_notifier.reset();
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void StopSignals::onReadable()
{
    unsigned char number = 0;
    // Reads until the non-blocking read end is empty, so several signals that arrived between
    // wakes are all consumed in one call.
    while (::read(gPipe[0], &number, 1) == 1) {
        // The first signal decides the exit status; later ones change nothing.
        if (m_taken != 0)
            continue;
        m_taken = number;
        Q_EMIT stopAsked(number);
    }
}
