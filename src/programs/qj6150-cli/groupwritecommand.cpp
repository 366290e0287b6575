/*
 * Writes a data file's configuration to one radio or to a group of radios. The options are
 * function-local statics, so every parser that adds them and isGroupWrite test the same objects.
 * Run checks the demo options and builds its targets from --port, --device or the demo radios. It
 * refuses a name given twice or two names for one device, opens and checks the data file, and sets
 * up GroupWrite. It reports each radio as it ends, lets signals or Enter stop the work, runs an
 * event loop until the group finishes, and turns the counts into an exit status.
 */
#include "programs/qj6150-cli/groupwritecommand.h"

#include "core/i18n/messagetable.h"
#include "core/i18n/uitext.h"
#include "core/radio/ports/comports.h"
#include "core/radio/simulator/demoradios.h"
#include "core/safety/transfersafety.h"
#include "core/session/session.h"
#include "core/transfer/groupwrite.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/imagecommands.h"
#include "programs/qj6150-cli/inputwatch.h"
#include "programs/qj6150-cli/stopsignals.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextStream>
#include <optional>

using namespace Qt::StringLiterals;

namespace GroupWriteCommand {

namespace {

// Lines said here go to standard output; faults go to stderr through CliContext::error.
void say(const QString &line)
{
    CliArguments::print(line + u'\n');
}

} // namespace

const QCommandLineOption &repeatOption()
{
    // Built once on first use, so every call returns the same option object that parsers add and
    // isSet looks up.
    static const QCommandLineOption option(
        u"repeat"_s, u"after each radio, write the next one connected to the same port"_s);
    return option;
}

const QCommandLineOption &demoRadiosOption()
{
    static const QCommandLineOption option(u"demo-radios"_s,
                                           u"start N simulated radios as COM200 upward"_s, u"N"_s);
    return option;
}

const QCommandLineOption &demoPacedOption()
{
    static const QCommandLineOption option(
        u"demo-paced"_s, u"the simulated radios answer at the speed of a real cable"_s);
    return option;
}

const QCommandLineOption &demoFaultOption()
{
    static const QCommandLineOption option(
        u"demo-fault"_s,
        u"COMn=KIND: a demo radio fails (silent, stop:N, model, firmware, drop, cable) or is "
        "followed by N more (swap:N)"_s,
        u"COMn=KIND"_s);
    return option;
}

// A group write is more than one --port and --device together, or --repeat, or --demo-radios. For
// example, one --port with one --device makes 2 and is a group; one --port alone is a single
// write.
bool isGroupWrite(const QCommandLineParser &parser, const QCommandLineOption &port,
                  const QCommandLineOption &device)
{
    return parser.values(port).size() + parser.values(device).size() > 1 ||
           parser.isSet(repeatOption()) || parser.isSet(demoRadiosOption());
}

namespace {

// A single write says what it always said: the completion, the verification,
// or what went wrong, in sentences.
void tellSingle(const RadioWriteJob &job, Language language)
{
    const RadioWriteRow &row = job.row();
    const QString done = MessageTable::completion(int(TransferKind::Write), language);
    switch (row.result) {
    case RadioWriteResult::Written:
        CliContext::error(done);
        return;
    case RadioWriteResult::Verified:
        CliContext::error(done + u'\n' + TransferSafety::verifiedText(language));
        return;
    case RadioWriteResult::VerifyMismatch:
        CliContext::error(done + u'\n' + TransferSafety::mismatchText(language) + u'\n' +
                          row.detail);
        return;
    case RadioWriteResult::NotVerified:
        CliContext::error(done + u'\n' + row.detail);
        return;
    // Any other result prints only its detail, and nothing when the detail is empty.
    default:
        if (!row.detail.isEmpty())
            CliContext::error(row.detail);
        return;
    }
}

} // namespace

int run(CliContext &context, const QCommandLineParser &parser, const QString &dataPath,
        const Ports &ports, bool verify, bool backups, const QString &usage)
{
    const bool single = !isGroupWrite(parser, ports.port, ports.device);
    // --demo-radio counts as one radio; --demo-radios replaces that count with its own number.
    int demoCount = parser.isSet(ports.demoRadio) ? 1 : 0;
    if (parser.isSet(demoRadiosOption())) {
        bool ok = false;
        demoCount = parser.value(demoRadiosOption()).toInt(&ok);
        // The number must parse and lie between 1 and kMaxRadios; "0" or "x" is a usage error.
        if (!ok || demoCount < 1 || demoCount > DemoRadios::kMaxRadios)
            return CliArguments::usageError(
                QJ_TR("GroupWriteCommand", "--demo-radios: a number from 1 to %1")
                    .text(CliContext::language())
                    .arg(DemoRadios::kMaxRadios),
                usage);
    }
    if (demoCount == 0) {
        // --demo-paced and --demo-fault are refused when no demo radio is asked for.
        for (const QCommandLineOption *demoOnly : {&demoPacedOption(), &demoFaultOption()}) {
            if (parser.isSet(*demoOnly))
                return CliArguments::usageError(
                    QJ_TR("GroupWriteCommand", "--%1 is for --demo-radio and --demo-radios")
                        .text(CliContext::language())
                        .arg(demoOnly->names().front()),
                    usage);
        }
    }
    std::vector<RadioWriteTarget> targets;
    for (const QString &text : parser.values(ports.port)) {
        const auto number = CliArguments::portNumber(text);
        if (!number)
            return CliArguments::usageError(QJ_TR("GroupWriteCommand", "%1: not a port (COMn)")
                                                .text(CliContext::language())
                                                .arg(CliArguments::shown(text)),
                                            usage);
        // A port target has no device path; a device target below has port number 0.
        targets.push_back({*number, {}});
    }
    for (const QString &path : parser.values(ports.device)) {
        if (path.trimmed().isEmpty())
            return CliArguments::usageError(
                QJ_TR("GroupWriteCommand", "--device: a path").text(CliContext::language()), usage);
        targets.push_back({0, path});
    }
    // Without ports named, the demo radios are the group.
    if (targets.empty()) {
        // The demo radios are numbered from kDemoRadioNumber upward: three radios are
        // kDemoRadioNumber, +1 and +2.
        for (int i = 0; i < demoCount; ++i)
            targets.push_back({ComPorts::kDemoRadioNumber + i, {}});
    }
    if (targets.empty())
        return CliArguments::usageError(
            QJ_TR("GroupWriteCommand", "no port given").text(CliContext::language()), usage);
    // Every pair of labels is compared, and the first name seen twice is reported.
    for (size_t i = 0; i < targets.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (targets[i].label() == targets[j].label())
                return CliArguments::usageError(QJ_TR("GroupWriteCommand", "%1 is given twice")
                                                    .text(CliContext::language())
                                                    .arg(CliArguments::shown(targets[i].label())),
                                                usage);
        }
    }

    context.enterSession();
    // --force is passed to the pre-write check; a closed file or a failed check ends the command
    // as a failure.
    if (!openDataFile(context, dataPath) || !checkBeforeWrite(context, parser.isSet(u"force"_s)))
        return kFailure;
    Session &session = context.session();
    // Built in every case, but started only when a demo radio was asked for; a fault spec that
    // does not apply is a usage error.
    DemoRadios demos(session.link);
    if (demoCount > 0) {
        QString error;
        if (!demos.start(demoCount, parser.isSet(demoPacedOption()), &error)) {
            CliContext::error(QJ_TR("GroupWriteCommand", "cannot start the demo radios: ")
                                  .text(CliContext::language()) +
                              error);
            return kFailure;
        }
        for (const QString &spec : parser.values(demoFaultOption())) {
            // The spec inside the error text is swapped for its shown form before it is printed.
            if (!demos.applyFault(spec, &error))
                return CliArguments::usageError(error.replace(spec, CliArguments::shown(spec)),
                                                usage);
        }
    }

    // One cable under two names (a /dev/serial/by-id/ link and its port, a COM
    // number and its device) would be written twice at once.
    const auto deviceOf = [&](const RadioWriteTarget &target) {
        // A port target is mapped to its device through the link; a device target already names
        // one.
        return target.device.isEmpty() ? session.link.deviceForPort(target.portNumber)
                                       : target.device;
    };
    for (size_t i = 0; i < targets.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const QString device = deviceOf(targets[j]);
            // A target whose device is unknown (empty) is never matched, so only known devices can
            // clash.
            if (!device.isEmpty() && ComPorts::sameDevice(device, deviceOf(targets[i])))
                return CliArguments::usageError(
                    QJ_TR("GroupWriteCommand", "%1 and %2 are the same port (%3): name it once")
                        .text(CliContext::language())
                        .arg(CliArguments::shown(targets[j].label()),
                             CliArguments::shown(targets[i].label()), CliArguments::shown(device)),
                    usage);
        }
    }

    GroupWriteSetup setup;
    setup.configuration = session.document.data();
    setup.modelName = session.profile.modelName;
    setup.verify = verify;
    setup.repeat = parser.isSet(repeatOption());
    // Backup names carry the port only in a group, where several radios write backups at once.
    setup.portInBackupNames = !single;
    // Backups are made only when the command asks for them, keeping as many as the settings allow.
    if (backups)
        setup.backups = BackupStore::forSetting(session.settings.ini.backupCount());
    GroupWrite group(session.link, std::move(setup));
    const Language language = session.settings.language;
    QObject::connect(
        &group, &GroupWrite::backupFailed, &group,
        [single](const QString &port, const QString &reason) {
            CliContext::error(
                (single ? QString() : port + u": "_s) +
                QJ_TR("GroupWriteCommand", "backup not written: ").text(CliContext::language()) +
                reason);
        });
    // A group: one line per radio as it ends; what went wrong follows on stderr.
    std::vector<int> told(targets.size(), 0);
    if (!single) {
        QObject::connect(&group, &GroupWrite::rowChanged, &group, [&](int index) {
            const RadioWriteRow &row = group.row(index);
            // The written, failed and stopped counts are added up, and a line is printed only when
            // that sum changes. In repeat mode a second radio written on the same port raises the
            // sum from 1 to 2 and prints a new line.
            const int ended = row.written + row.failed + (row.result == RadioWriteResult::Stopped);
            if (row.result == RadioWriteResult::None || told[size_t(index)] == ended)
                return;
            told[size_t(index)] = ended;
            say(RadioWriteTexts::summaryLine(row, language));
            if (!row.detail.isEmpty())
                CliContext::error(row.port + u": "_s +
                                  QString(row.detail).replace(u'\n', u"\n  "_s));
            // With --repeat the row announces that the next radio is awaited on its port.
            if (row.phase == RadioWritePhase::NextRadio)
                CliContext::error(row.port + u": "_s +
                                  RadioWriteTexts::phaseText(RadioWritePhase::NextRadio, language));
        });
    }

    QEventLoop loop;
    // The loop ends when the group emits finished.
    QObject::connect(&group, &GroupWrite::finished, &loop, &QEventLoop::quit);
    // Ctrl+C, SIGTERM, SIGHUP: every radio is stopped and told before the exit.
    StopSignals stopSignals;
    // A stop signal stops every radio in the group, and the loop still waits for finished.
    QObject::connect(&stopSignals, &StopSignals::stopAsked, &group, [&group] { group.stop(); });
    // One radio after another runs until Enter (or the end of the input).
    std::unique_ptr<InputWatch> input;
    // Only --repeat reads standard input: a line or the end of input stops the group.
    if (group.setup().repeat) {
        CliContext::error(
            QJ_TR("GroupWriteCommand", "Press Enter to stop.").text(CliContext::language()));
        input = std::make_unique<InputWatch>();
        QObject::connect(input.get(), &InputWatch::lineEntered, &group, &GroupWrite::stop);
    }
    group.start(targets);
    // The loop runs only while the group is still running; a finished signal sent before exec
    // would have no loop to quit and would leave it waiting.
    if (group.isRunning())
        loop.exec();

    if (single) {
        tellSingle(group.job(0), language);
    } else {
        say(group.summaryText(language));
    }
    // A stop by signal takes the exit status the signal handler gives, whatever the counts say.
    if (stopSignals.taken() != 0)
        return stopSignals.exitStatus();
    const int failed = group.failedCount();
    const int written = group.writtenCount();
    // Success needs no failure, no stop and at least one radio written: two written and one failed
    // is a failure, and so is none written.
    return failed == 0 && written > 0 && group.stoppedCount() == 0 ? kSuccess : kFailure;
}

} // namespace GroupWriteCommand
