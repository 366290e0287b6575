// Group write benchmark: 1, 2, 4, 8, 16 and 32 radios written at once through the
// group write (real engines and serial adapters, daily log included), each
// against its own simulated radio on a pseudo-terminal, paced at 9600 baud.
// The radios answer from a thread of their own, as hardware would; the links
// run on the main thread. Reported per group size, with and without verify:
// the wall time of the whole group as a ratio to one radio's time in the same
// run, and the main thread's CPU time per radio.
//   bench_groupwrite [largest group, default 32]
#include "core/transfer/groupwrite.h"
#include "benchsession.h"
#include "core/radio/simulator/ptyradio.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kRatioTarget = 1.05;

QTextStream out(stdout);

[[noreturn]] void fail(const QString &why)
{
    QTextStream(stderr) << "bench_groupwrite: " << why << '\n';
    std::exit(1);
}

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The radios, living on their own thread.
class Radios : public QObject
{
public:
    void open(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto radio = std::make_unique<PtyRadio>();
            QString error;
            if (!radio->open(&error))
                fail(u"no pseudo-terminal: "_s + error);
            radio->setPaced(true);
            m_paths << radio->devicePath();
            m_radios.push_back(std::move(radio));
        }
    }
    void reset()
    {
        for (auto &radio : m_radios) {
            radio->radio().reset();
            radio->radio().memory().fill('\0');
        }
    }
    void close() { m_radios.clear(); }
    QStringList paths() const { return m_paths; }

private:
    std::vector<std::unique_ptr<PtyRadio>> m_radios;
    QStringList m_paths;
};

struct Figure
{
    double seconds = 0;
    double cpuPerRadio = 0;
};

Figure writeGroup(Session &session, Radios &radios, QThread &thread, int count, bool verify)
{
    QMetaObject::invokeMethod(
        &radios, [&] { radios.reset(); }, Qt::BlockingQueuedConnection);
    GroupWriteSetup setup;
    setup.configuration = session.document.data();
    setup.modelName = session.profile.modelName;
    setup.verify = verify;
    GroupWrite group(session.link, std::move(setup));
    std::vector<RadioWriteTarget> targets;
    for (int i = 0; i < count; ++i)
        targets.push_back({0, radios.paths().at(i)});
    QEventLoop loop;
    QObject::connect(&group, &GroupWrite::finished, &loop, &QEventLoop::quit);
    const double cpu = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    group.start(targets);
    if (group.isRunning())
        loop.exec();
    Figure figure{double(clock.nsecsElapsed()) / 1e9, (threadCpuSeconds() - cpu) / count};
    if (group.writtenCount() != count)
        fail(u"a radio was not written whole"_s);
    Q_UNUSED(thread);
    return figure;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int largest = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 32;
    QTemporaryDir base;
    QString error;
    auto session = startBenchSession(base, &error);
    if (!session)
        fail(error);

    QThread thread;
    Radios radios;
    radios.moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(
        &radios, [&] { radios.open(largest); }, Qt::BlockingQueuedConnection);

    std::vector<int> sizes;
    for (int n = 1; n <= largest; n *= 2)
        sizes.push_back(n);
    for (const bool verify : {false, true}) {
        const Figure one = writeGroup(*session, radios, thread, 1, verify);
        out << (verify ? "write + verify" : "write") << ": one radio "
            << QString::number(one.seconds, 'f', 2) << " s\n";
        for (const int n : sizes) {
            const Figure group = n == 1 ? one : writeGroup(*session, radios, thread, n, verify);
            const double ratio = group.seconds / one.seconds;
            out << "  " << n << " radios  " << QString::number(group.seconds, 'f', 2)
                << " s  ratio " << QString::number(ratio, 'f', 3) << "  CPU per radio "
                << QString::number(group.cpuPerRadio * 1e3, 'f', 0) << " ms ("
                << QString::number(group.cpuPerRadio / group.seconds * 100, 'f', 2)
                << " % of a core)";
            if (n >= 8)
                out << "  (target <= " << kRatioTarget << ": "
                    << (ratio <= kRatioTarget ? "met" : "MISSED") << ')';
            out << '\n';
            out.flush();
        }
    }
    QMetaObject::invokeMethod(
        &radios, [&] { radios.close(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return 0;
}
