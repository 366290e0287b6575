#include "programs/qj6150-cli/radiocommands.h"

#include "core/data/datafiles.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiolink.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/ports/comports.h"
#include "core/radio/simulator/demoradio.h"
#include "core/safety/transfersafety.h"
#include "core/session/session.h"
#include "core/support/safefile.h"
#include "core/transfer/linkoutcometexts.h"
#include "core/transfer/transferworkflow.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/groupwritecommand.h"
#include "programs/qj6150-cli/imagecommands.h"
#include "programs/qj6150-cli/stopsignals.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QCommandLineOption kPort(u"port"_s, u"serial port, COM followed by its number"_s, u"COMn"_s);
const QCommandLineOption kDevice(u"device"_s, u"serial device to open"_s, u"path"_s);
const QCommandLineOption kDemoRadio(u"demo-radio"_s, u"start the built-in demo radio as COM200"_s);
const QCommandLineOption kNoBackup(u"no-backup"_s, u"keep no backup of the transfer"_s);

// Exactly one of --port and --device, or --demo-radio alone (it is COM200).
bool portChosen(const QCommandLineParser &parser)
{
    if (parser.isSet(kPort) && parser.isSet(kDevice))
        return false;
    if (parser.isSet(kPort))
        return CliArguments::portNumber(parser.value(kPort)).has_value();
    if (parser.isSet(kDevice))
        return !parser.value(kDevice).trimmed().isEmpty();
    return parser.isSet(kDemoRadio);
}

// The transfers of one command on the chosen port (the demo radio, when asked
// for, runs for the whole command, so a verify reads the radio just written).
// The command is its own confirmation, so nothing is asked before it starts.
// Backups are kept unless --no-backup is given; one that fails is said and
// does not fail the command.
class Transfers
{
public:
    Transfers(CliContext &context, const QCommandLineParser &parser)
        : m_parser(parser), m_demo(context.session().link),
          m_link(context.session().link, context.prompts()),
          m_workflow(m_link.engine(), context.session().document, context.session().profile,
                     [this](TransferKind, bool) { waitForEnd(); })
    {
        Session &session = context.session();
        if (parser.isSet(kDevice))
            m_link.port().setDeviceOverride(parser.value(kDevice));
        else
            session.link.ports.portNumber =
                qint16(parser.isSet(kPort) ? *CliArguments::portNumber(parser.value(kPort))
                                           : ComPorts::kDemoRadioNumber);
        if (!parser.isSet(kNoBackup))
            m_workflow.setBackups(TransferWorkflow::Backups{
                BackupStore::forSetting(session.settings.ini.backupCount()),
                session.profile.modelName});
        QObject::connect(
            &m_workflow, &TransferWorkflow::backupFailed, &m_workflow, [](const QString &reason) {
                CliContext::error(
                    QJ_TR("RadioCommands", "backup not written: ").text(CliContext::language()) +
                    reason);
            });
    }

    bool startDemo()
    {
        if (!m_parser.isSet(kDemoRadio))
            return true;
        QString error;
        // Unpaced: the command line wants the answer, not the line's speed.
        if (m_demo.startWithFactoryConfiguration(false, &error))
            return true;
        CliContext::error(
            QJ_TR("RadioCommands", "cannot start the demo radio: ").text(CliContext::language()) +
            error);
        return false;
    }

    // The read, run to its end, backed up and applied; true when it completed.
    // A read that did not complete says why, once, in a sentence.
    bool read(Language language)
    {
        LinkEngine &engine = m_link.engine();
        if (engine.BeginTransfer(TransferKind::Read) && m_workflow.read())
            return true;
        using Kind = LinkOutcome::Kind;
        // A refused port, a wrong model or firmware and a stop have been told as
        // they happened.
        const LinkOutcome &outcome = engine.outcome();
        if (outcome.kind != Kind::PortRefused && outcome.kind != Kind::WrongModel &&
            outcome.kind != Kind::IncompatibleFirmware && outcome.kind != Kind::Stopped)
            CliContext::error(LinkOutcomeTexts::told(outcome, language));
        return false;
    }
    // Ends a read under way (a signal); it tells that it was stopped.
    void stop() { m_link.engine().stopNow(); }
    const LinkImage &image() { return m_link.engine().image(); }

private:
    // Runs a transfer that has begun until it ends.
    void waitForEnd()
    {
        LinkEngine &engine = m_link.engine();
        QEventLoop loop;
        QObject::connect(&engine, &LinkEngine::transferEnded, &loop, &QEventLoop::quit);
        engine.StartLink();
        if (engine.isActive())
            loop.exec();
    }

    const QCommandLineParser &m_parser;
    DemoRadio m_demo;
    RadioLink m_link;
    TransferWorkflow m_workflow;
};

} // namespace

int runRead(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    const QCommandLineOption image(u"image"_s, u"also keep the memory image read"_s, u"file"_s);
    parser.addOptions({kPort, kDevice, kDemoRadio, kNoBackup, output, image});
    const QString usage =
        QJ_TR("RadioCommands",
              "usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) "
              "-o FILE.dat [--image IMAGE.bin] [--no-backup]")
            .text(CliContext::language());
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        !parser.positionalArguments().isEmpty() || !portChosen(parser))
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem({parser.value(output)});
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The image is kept beside the data file, never in its place.
    if (parser.isSet(image)) {
        if (const QString problem = CliArguments::ownInputProblem(
                {parser.value(image)}, CliArguments::pairOf(parser.value(output)));
            !problem.isEmpty())
            return CliArguments::usageError(problem, usage);
    }
    // A read whose result could not be kept is not started.
    for (const QString &path :
         {parser.value(output), DataFiles::companionPathOf(parser.value(output))}) {
        if (const auto target = SafeFile::resolveOutput(path); target.error) {
            CliContext::error(target.error->text());
            return kFailure;
        }
    }
    context.enterSession();
    Session &session = context.session();
    Transfers transfers(context, parser);
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::stopAsked, &stopSignals,
                     [&transfers] { transfers.stop(); });
    if (!transfers.startDemo())
        return kFailure;
    if (!transfers.read(session.settings.language))
        return stopSignals.taken() != 0 ? stopSignals.exitStatus() : kFailure;
    if (parser.isSet(image) && !writeImageFile(context, parser.value(image), transfers.image()))
        return kFailure;
    return session.dataFiles().SaveDataFile(QFileInfo(parser.value(output)).absoluteFilePath(),
                                            context.prompts())
               ? kSuccess
               : kFailure;
}

int runWrite(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption verify(u"verify"_s, u"read the radio back and compare"_s);
    const QCommandLineOption force(u"force"_s,
                                   u"for experts: write what breaks the radio's rules"_s);
    parser.addOptions({kPort, kDevice, kDemoRadio, kNoBackup, verify, allowMissingChannelsOption(),
                       force, GroupWriteCommand::repeatOption(),
                       GroupWriteCommand::demoRadiosOption(), GroupWriteCommand::demoPacedOption(),
                       GroupWriteCommand::demoFaultOption()});
    const QString usage =
        QJ_TR("RadioCommands",
              "usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) "
              "FILE.dat [--verify] [--no-backup] [--allow-missing-channels] [--force]\n"
              "       qj6150-cli write FILE.dat --port COMa --port COMb ... [--device PATH ...] "
              "[--verify] [--repeat] [--no-backup] [--force]")
            .text(CliContext::language());
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    const bool group = GroupWriteCommand::isGroupWrite(parser, kPort, kDevice);
    if (!group && !portChosen(parser))
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    const QString dataPath = parser.positionalArguments().front();
    // The channels a pair lacks would go to the radio as the defaults' ones.
    if (refusedAsNotWhole(
            parser, dataPath,
            QJ_TR("RadioCommands", "not written: the channel file of %1 is not whole"),
            QJ_TR("RadioCommands", "--allow-missing-channels writes it with the channels it "
                                   "lacks taken from the defaults")))
        return kFailure;
    // One radio is a group of one.
    return GroupWriteCommand::run(context, parser, dataPath, {kPort, kDevice, kDemoRadio},
                                  parser.isSet(verify), !parser.isSet(kNoBackup), usage);
}
