// Start-up benchmark: runs the application and a bare Qt main window in turns,
// each until its window is shown, and compares the median wall time and the
// median peak memory (maximum resident set size).
//   bench_startup <application> <bare window> [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    double ms = 0;
    long rssKb = 0;
};

Sample runOnce(const QByteArray &program)
{
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QJ_EXIT_WHEN_SHOWN", "1", 1);
        execl(program.constData(), program.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Sample sample;
    sample.ms = double(clock.nsecsElapsed()) / 1e6;
    sample.rssKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QTextStream(stderr) << program << " failed\n";
        std::exit(1);
    }
    return sample;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: bench_startup APPLICATION BARE_WINDOW [RUNS]\n";
        return 2;
    }
    const QByteArray application = args[1].toLocal8Bit();
    const QByteArray bare = args[2].toLocal8Bit();
    const int runs = args.size() > 3 ? args[3].toInt() : 21;

    // One warm-up each, so both start from a warm file cache.
    runOnce(application);
    runOnce(bare);
    std::vector<double> appMs, bareMs;
    std::vector<long> appRss, bareRss;
    for (int i = 0; i < runs; ++i) {
        const Sample a = runOnce(application);
        const Sample b = runOnce(bare);
        appMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        appRss.push_back(a.rssKb);
        bareRss.push_back(b.rssKb);
    }
    QTextStream out(stdout);
    out << "runs: " << runs << " each, medians\n";
    out << "time to shown window: application " << median(appMs) << " ms, bare window "
        << median(bareMs) << " ms, ratio " << median(appMs) / median(bareMs)
        << " (target <= 1.5)\n";
    out << "peak memory: application " << median(appRss) << " KiB, bare window " << median(bareRss)
        << " KiB, ratio " << double(median(appRss)) / double(median(bareRss))
        << " (target <= 1.3)\n";
    return 0;
}
