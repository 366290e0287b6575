#include "editors/features/eventlooppacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// The loop wakes at least this often, whatever the wait.
constexpr qint64 kLongestSleepMs = 60000;
} // namespace

void EventLoopPacer::WaitTime(double seconds)
{
    if (!(seconds > 0))
        return;
    const qint64 target = qint64(std::ceil(seconds * 1000));
    QElapsedTimer clock;
    clock.start();
    // The timer only wakes the loop at the deadline; events that arrive sooner
    // are handled as they come.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = target; left > 0; left = target - clock.elapsed()) {
        wake.start(std::chrono::milliseconds(std::min<qint64>(left, kLongestSleepMs)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void EventLoopPacer::processPendingEvents()
{
    QCoreApplication::processEvents();
}
