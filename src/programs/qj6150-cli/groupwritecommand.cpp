#include "programs/qj6150-cli/groupwritecommand.h"

#include "core/i18n/textpair.h"
#include "core/radio/ports/comports.h"
#include "core/radio/simulator/demoradios.h"
#include "core/session/session.h"
#include "core/transfer/groupwrite.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/imagecommands.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QSocketNotifier>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace GroupWriteCommand {

namespace {

void say(const QString &line)
{
    CliArguments::print(line + u'\n');
}

} // namespace

const QCommandLineOption &repeatOption()
{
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
        u"COMn=KIND: a demo radio fails (silent, model, firmware, drop, cable) or is "
        "followed by N more (swap:N)"_s,
        u"COMn=KIND"_s);
    return option;
}

bool isGroupWrite(const QCommandLineParser &parser, const QCommandLineOption &port,
                  const QCommandLineOption &device)
{
    return parser.values(port).size() + parser.values(device).size() > 1 ||
           parser.isSet(repeatOption()) || parser.isSet(demoRadiosOption());
}

int run(CliContext &context, const QCommandLineParser &parser, const QString &dataPath,
        const QCommandLineOption &port, const QCommandLineOption &device, bool verify, bool backups,
        const QString &usage)
{
    int demoCount = 0;
    if (parser.isSet(demoRadiosOption())) {
        bool ok = false;
        demoCount = parser.value(demoRadiosOption()).toInt(&ok);
        if (!ok || demoCount < 1 || demoCount > DemoRadios::kMaxRadios)
            return CliArguments::usageError(
                u"--demo-radios: a number from 1 to %1"_s.arg(DemoRadios::kMaxRadios), usage);
    }
    std::vector<RadioWriteTarget> targets;
    for (const QString &text : parser.values(port)) {
        const auto number = CliArguments::portNumber(text);
        if (!number)
            return CliArguments::usageError(
                u"%1: not a port (COMn)"_s.arg(CliArguments::shown(text)), usage);
        targets.push_back({*number, {}});
    }
    for (const QString &path : parser.values(device)) {
        if (path.trimmed().isEmpty())
            return CliArguments::usageError(u"--device: a path"_s, usage);
        targets.push_back({0, path});
    }
    // Without ports named, the demo radios are the group.
    if (targets.empty()) {
        for (int i = 0; i < demoCount; ++i)
            targets.push_back({ComPorts::kDemoRadioNumber + i, {}});
    }
    if (targets.empty())
        return CliArguments::usageError(u"no port given"_s, usage);
    for (size_t i = 0; i < targets.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (targets[i].label() == targets[j].label())
                return CliArguments::usageError(
                    u"%1 is given twice"_s.arg(CliArguments::shown(targets[i].label())), usage);
        }
    }

    context.enterSession();
    if (!openDataFile(context, dataPath))
        return kFailure;
    Session &session = context.session();
    DemoRadios demos(session.link);
    if (demoCount > 0) {
        QString error;
        if (!demos.start(demoCount, parser.isSet(demoPacedOption()), &error)) {
            CliContext::error(u"cannot start the demo radios: "_s + error);
            return kFailure;
        }
        for (const QString &spec : parser.values(demoFaultOption())) {
            if (!demos.applyFault(spec, &error))
                return CliArguments::usageError(error.replace(spec, CliArguments::shown(spec)),
                                                usage);
        }
    }

    // One cable under two names (a /dev/serial/by-id/ link and its port, a COM
    // number and its device) would be written twice at once.
    const auto deviceOf = [&](const RadioWriteTarget &target) {
        return target.device.isEmpty() ? session.link.deviceForPort(target.portNumber)
                                       : target.device;
    };
    for (size_t i = 0; i < targets.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const QString device = deviceOf(targets[j]);
            if (!device.isEmpty() && ComPorts::sameDevice(device, deviceOf(targets[i])))
                return CliArguments::usageError(
                    u"%1 and %2 are the same port (%3): name it once"_s.arg(
                        CliArguments::shown(targets[j].label()),
                        CliArguments::shown(targets[i].label()), CliArguments::shown(device)),
                    usage);
        }
    }

    GroupWriteSetup setup;
    setup.configuration = session.document.data();
    setup.modelName = session.profile.modelName;
    setup.verify = verify;
    setup.repeat = parser.isSet(repeatOption());
    if (backups)
        setup.backups = BackupStore::forSetting(session.settings.ini.backupCount());
    GroupWrite group(session.link, std::move(setup));
    const Language language = session.settings.language;
    QObject::connect(&group, &GroupWrite::backupFailed, &group,
                     [](const QString &port, const QString &reason) {
                         CliContext::error(port + u": backup not written: "_s + reason);
                     });
    // One line per radio as it ends; what went wrong follows on stderr.
    std::vector<int> told(targets.size(), 0);
    QObject::connect(&group, &GroupWrite::rowChanged, &group, [&](int index) {
        const RadioWriteRow &row = group.row(index);
        const int ended = row.written + row.failed + (row.result == RadioWriteResult::Stopped);
        if (row.result == RadioWriteResult::None || told[size_t(index)] == ended)
            return;
        told[size_t(index)] = ended;
        say(RadioWriteTexts::summaryLine(row, language));
        if (!row.detail.isEmpty())
            CliContext::error(row.port + u": "_s + QString(row.detail).replace(u'\n', u"\n  "_s));
        if (row.phase == RadioWritePhase::NextRadio)
            CliContext::error(row.port + u": "_s +
                              RadioWriteTexts::phaseText(RadioWritePhase::NextRadio, language));
    });

    QEventLoop loop;
    QObject::connect(&group, &GroupWrite::finished, &loop, &QEventLoop::quit);
    // One radio after another runs until Enter (or the end of the input).
    std::unique_ptr<QSocketNotifier> input;
    if (group.setup().repeat) {
        CliContext::error(u"Press Enter to stop."_s);
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, &group, [&] {
            input->setEnabled(false);
            group.stop();
        });
    }
    group.start(targets);
    if (group.isRunning())
        loop.exec();

    const int failed = group.failedCount();
    const int written = group.writtenCount();
    say(group.summaryText(language));
    return failed == 0 && written > 0 ? kSuccess : kFailure;
}

} // namespace GroupWriteCommand
