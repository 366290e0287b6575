// Transfer benchmark: complete reads and writes of the 592 blocks through the
// real engine and serial adapter, against the simulated radio on a
// pseudo-terminal, as the program runs them (daily log included).
//   (a) unpaced: wall time of a whole transfer and per block;
//   (b) paced at 9600 baud: the measured time against the wire-time limit of
//       the bytes actually exchanged, 10 bits per byte.
//   bench_transfer [unpaced runs, default 7]
#include "benchsession.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/simulator/ptyradio.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "core/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Used only to turn the median time into the per-block figure; the transfers themselves do not
// read it.
constexpr int kBlocks = 592;
// In seconds; printed as 300 ms and checked only for unpaced reads.
constexpr double kUnpacedReadTargetS = 0.3;
// A paced run may take at most 2% longer than its wire-time limit.
constexpr double kPacedRatioTarget = 1.02;

QTextStream out(stdout);

struct Sample
{
    double seconds = 0;
    qint64 bytes = 0; // both directions
};

class Bench
{
public:
    // fail exits the process, so a Bench is either fully built or the constructor never returns.
    Bench()
    {
        QString error;
        m_session = startBenchSession(m_base, &error);
        if (!m_session)
            fail(error);
        if (!m_radio.open(&error))
            fail(u"no pseudo-terminal: "_s + error);
        // A varying pattern (i=1 gives 31, i=9 gives 279 % 251 = 28), so zeroed memory on the
        // other side cannot pass the check by chance.
        m_memory = QByteArray(RadioSimulator::kMemorySize, '\0');
        for (int i = 0; i < m_memory.size(); ++i)
            m_memory[i] = char(i * 31 % 251);
        m_link = std::make_unique<RadioLink>(m_session->link, m_prompts);
        // Sends the link to the pseudo-terminal's path instead of a configured port.
        m_link->port().setDeviceOverride(m_radio.devicePath());
    }

    // For a read, the radio holds the pattern and the engine's image must bring it back; for a
    // write, the radio starts zeroed and must end holding it.
    Sample transfer(TransferKind kind, bool paced)
    {
        LinkEngine &engine = m_link->engine();
        m_radio.setPaced(paced);
        m_radio.radio().reset();
        m_radio.radio().memory() =
            kind == TransferKind::Read ? m_memory : QByteArray(m_memory.size(), '\0');
        if (!engine.BeginTransfer(kind))
            fail(u"cannot open the port"_s);
        MemoryImage::PrepareImage(engine.image());
        if (kind == TransferKind::Write)
            engine.image().setBlock(0, m_memory.first(LinkImage::kTransferredSize));
        // Cleared after the setup, so the returned byte count covers only what crosses during the
        // timed part.
        m_radio.resetByteCounts();
        bool completed = false;
        QEventLoop loop;
        QObject::connect(&engine, &LinkEngine::transferEnded, &loop, [&](TransferKind, bool ok) {
            completed = ok;
            loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        engine.StartLink();
        // If the transfer already ended inside StartLink, the quit came before exec and the loop
        // would wait forever.
        if (engine.isActive())
            loop.exec();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        // Only the first kTransferredSize bytes are compared, on either side.
        const QByteArray &got =
            kind == TransferKind::Read ? engine.image().bytes() : m_radio.radio().memory();
        if (!completed ||
            got.first(LinkImage::kTransferredSize) != m_memory.first(LinkImage::kTransferredSize))
            fail(u"the transfer did not complete correctly"_s);
        return {seconds, m_radio.bytesFromProgram() + m_radio.bytesToProgram()};
    }

    [[noreturn]] static void fail(const QString &why)
    {
        QTextStream(stderr) << "bench_transfer: " << why << '\n';
        std::exit(1);
    }

private:
    // m_link is declared last, so it is destroyed first, before the session, prompts and radio it
    // was built on.
    QTemporaryDir m_base;
    std::unique_ptr<Session> m_session;
    ScriptedPrompts m_prompts;
    PtyRadio m_radio;
    QByteArray m_memory;
    std::unique_ptr<RadioLink> m_link;
};

// Takes a copy, so the caller's order is kept; with an even count it takes the upper middle, e.g.
// index 2 of four values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Per block is the median over 592: a median of 0.296 s gives 296000 / 592 = 500 us.
void unpaced(Bench &bench, TransferKind kind, int runs)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i)
        seconds.push_back(bench.transfer(kind, false).seconds);
    const double best = *std::min_element(seconds.begin(), seconds.end());
    const double mid = median(seconds);
    out << (kind == TransferKind::Read ? "read " : "write") << "  median "
        << QString::number(mid * 1e3, 'f', 1) << " ms  best " << QString::number(best * 1e3, 'f', 1)
        << " ms  per block " << QString::number(mid * 1e6 / kBlocks, 'f', 0) << " us";
    if (kind == TransferKind::Read)
        out << "  (target < " << kUnpacedReadTargetS * 1e3
            << " ms: " << (mid < kUnpacedReadTargetS ? "met" : "MISSED") << ')';
    out << '\n';
}

void paced(Bench &bench, TransferKind kind)
{
    const Sample sample = bench.transfer(kind, true);
    // At 10 bits per byte, 9600 bytes give a 10 s limit; 10.1 s measured gives a ratio of 1.01,
    // which meets the target.
    const double limit = double(sample.bytes) * 10.0 / 9600.0;
    const double ratio = sample.seconds / limit;
    out << (kind == TransferKind::Read ? "read " : "write") << "  " << sample.bytes
        << " bytes  wire limit " << QString::number(limit, 'f', 3) << " s  measured "
        << QString::number(sample.seconds, 'f', 3) << " s  ratio " << QString::number(ratio, 'f', 4)
        << "  (target <= " << kPacedRatioTarget << ": "
        << (ratio <= kPacedRatioTarget ? "met" : "MISSED") << ")\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A non-numeric or non-positive argument gives 1 run.
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    Bench bench;
    bench.transfer(TransferKind::Read, false); // warm-up: first file and port opening
    out << "unpaced, " << kBlocks << " blocks, " << runs << " runs each\n";
    unpaced(bench, TransferKind::Read, runs);
    unpaced(bench, TransferKind::Write, runs);
    out << "paced at 9600 baud, 10 bits per byte\n";
    out.flush();
    // Flushed before each paced run, so the earlier lines show while the slow run goes on.
    paced(bench, TransferKind::Read);
    out.flush();
    paced(bench, TransferKind::Write);
    return 0;
}
