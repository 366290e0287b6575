// Transfer benchmark through the application window: a complete read, a
// complete write and a write verified by reading it back, run by the main
// window's commands (question, progress window,
// read completion with its windows), against the simulated radio on a
// pseudo-terminal paced at 9600 baud. Reports the measured time against the
// wire-time limit of the bytes exchanged, 10 bits per byte.
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/radio/simulator/demoradio.h"
#include "core/radio/simulator/ptyradio.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "core/support/scriptedprompts.h"
#include "core/transfer/transfercommands.h"
#include "gui/shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPacedRatioTarget = 1.02;

[[noreturn]] void fail(const QString &why)
{
    QTextStream(stderr) << "bench_apptransfer: " << why << '\n';
    std::exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir base;
    if (!base.isValid() || !QDir(base.path()).mkpath(u"Z100"_s))
        fail(u"no scratch folder"_s);
    QFile ini(base.filePath(u"Version.ini"_s));
    if (!ini.open(QIODevice::WriteOnly))
        fail(u"cannot write Version.ini"_s);
    ini.write("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=Z100Z100\n");
    ini.close();

    StartOptions options;
    options.programFolder = base.filePath(u"Z100"_s);
    const auto session = startSession(options);
    ScriptedPrompts prompts; // answers OK to the questions and messages
    MainWindow window(*session, prompts);
    window.show();

    DemoRadio radio(session->link);
    QString error;
    if (!radio.start(session->document.data(), true, &error))
        fail(u"no pseudo-terminal: "_s + error);
    session->link.ports.portNumber = 200;
    LinkEngine &engine = window.radioLink().engine();

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    out << "through the application window, paced at 9600 baud, 10 bits per byte, " << runs
        << " runs each\n";
    // A write read back at once (Verify After Write) is measured as one piece:
    // both phases, against the wire time of the bytes of both.
    enum class Mode { Read, Write, WriteVerify };
    const auto name = [](Mode mode) {
        return mode == Mode::Read    ? "read        "
               : mode == Mode::Write ? "write       "
                                     : "write+verify";
    };
    QAction *verify = window.action(MainCaptions::Entry::VerifyAfterWrite);
    std::map<Mode, std::vector<double>> ratios;
    for (int run = 0; run < runs; ++run) {
        for (const Mode mode : {Mode::Read, Mode::Write, Mode::WriteVerify}) {
            verify->setChecked(mode == Mode::WriteVerify);
            radio.radio().resetByteCounts();
            radio.radio().radio().reset();
            const int phases = mode == Mode::WriteVerify ? 2 : 1;
            int ended = 0;
            bool completed = true;
            QEventLoop loop;
            const auto connection = QObject::connect(&engine, &LinkEngine::transferEnded, &loop,
                                                     [&](TransferKind, bool ok) {
                                                         completed = completed && ok;
                                                         if (++ended == phases)
                                                             loop.quit();
                                                     });
            prompts.queueAnswer(PromptAnswer::Ok);
            QElapsedTimer clock;
            clock.start();
            if (mode == Mode::Read)
                window.transfers().readFromRadio(); // returns when the modal window has closed
            else
                window.transfers().writeToRadio(); // starts 20 ms later
            if (ended < phases)
                loop.exec();
            QObject::disconnect(connection);
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            if (!completed)
                fail(u"a transfer did not complete"_s);
            const qint64 bytes = radio.radio().bytesFromProgram() + radio.radio().bytesToProgram();
            const double limit = double(bytes) * 10.0 / 9600.0;
            const double ratio = seconds / limit;
            ratios[mode].push_back(ratio);
            out << name(mode) << "  " << bytes << " bytes  wire limit "
                << QString::number(limit, 'f', 3) << " s  measured "
                << QString::number(seconds, 'f', 3) << " s  ratio "
                << QString::number(ratio, 'f', 4) << '\n';
            out.flush();
        }
    }
    for (auto &[mode, values] : ratios) {
        std::sort(values.begin(), values.end());
        const double median = values[values.size() / 2];
        out << name(mode) << "  median ratio " << QString::number(median, 'f', 4)
            << "  (target <= " << kPacedRatioTarget << ": "
            << (median <= kPacedRatioTarget ? "met" : "MISSED") << ")\n";
    }
    const QStringList said = prompts.texts();
    if (!said.contains(u"Read Data Completed."_s) || !said.contains(u"Write Data Completed."_s) ||
        said.filter(u"The radio was verified"_s).isEmpty())
        fail(u"unexpected messages: "_s + said.join(u" | "_s));
    return 0;
}
