#include "programs/qj6150-cli/radiocommands.h"

#include "core/data/datafiles.h"
#include "core/radio/comports.h"
#include "core/radio/demoradio.h"
#include "core/radio/linkengine.h"
#include "core/radio/memoryimage.h"
#include "core/radio/radiolink.h"
#include "core/radio/readcompletion.h"
#include "core/radio/seriallink.h"
#include "core/safety/transfersafety.h"
#include "core/session/workspace.h"
#include "core/support/safefile.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/imagecommands.h"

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

// "COM3" or "3".
std::optional<int> portNumber(QString text)
{
    text = text.trimmed();
    if (text.startsWith(u"COM"_s, Qt::CaseInsensitive))
        text = text.mid(3);
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > 32767)
        return std::nullopt;
    return number;
}

// Exactly one of --port and --device, or --demo-radio alone (it is COM200).
bool portChosen(const QCommandLineParser &parser)
{
    if (parser.isSet(kPort) && parser.isSet(kDevice))
        return false;
    if (parser.isSet(kPort))
        return portNumber(parser.value(kPort)).has_value();
    if (parser.isSet(kDevice))
        return !parser.value(kDevice).trimmed().isEmpty();
    return parser.isSet(kDemoRadio);
}

// The transfers of one command on the chosen port (the demo radio, when asked
// for, runs for the whole command, so a verify reads the radio just written).
// The command is its own confirmation, so nothing is asked before it starts.
class Transfers
{
public:
    Transfers(CliContext &context, const QCommandLineParser &parser)
        : m_context(context), m_parser(parser), m_demo(context.ws()),
          m_link(context.ws(), context.prompts())
    {
        Workspace &ws = context.ws();
        if (parser.isSet(kDevice))
            m_link.port().setDeviceOverride(parser.value(kDevice));
        else
            ws.Ports.portNumber = qint16(parser.isSet(kPort) ? *portNumber(parser.value(kPort))
                                                             : ComPorts::kDemoRadioNumber);
    }

    bool startDemo()
    {
        if (!m_parser.isSet(kDemoRadio))
            return true;
        QString error;
        // Unpaced: the command line wants the answer, not the line's speed.
        if (m_demo.startWithFactoryConfiguration(false, &error))
            return true;
        CliContext::error(u"cannot start the demo radio: "_s + error);
        return false;
    }

    // One transfer run to its end; true when it completed.
    bool run(TransferKind kind, const std::function<void(LinkImage &)> &prepare)
    {
        LinkEngine &engine = m_link.engine();
        if (!engine.BeginTransfer(kind))
            return false;
        MemoryImage::PrepareImage(engine.image());
        prepare(engine.image());
        bool completed = false;
        QEventLoop loop;
        QObject::connect(&engine, &LinkEngine::transferEnded, &loop,
                         [&](TransferKind, bool success) {
                             completed = success;
                             loop.quit();
                         });
        engine.StartLink();
        if (engine.isActive())
            loop.exec();
        return completed;
    }

    const LinkImage &image() { return m_link.engine().image(); }
    LinkEngine &engine() { return m_link.engine(); }

private:
    CliContext &m_context;
    const QCommandLineParser &m_parser;
    DemoRadio m_demo;
    RadioLink m_link;
};

// Backs up a transfer unless --no-backup was given; a backup that fails is
// said once and does not fail the command.
void backUp(CliContext &context, const QCommandLineParser &parser, BackupStore::Kind kind,
            const LinkImage &image, const Configuration &config)
{
    if (parser.isSet(kNoBackup))
        return;
    Workspace &ws = context.ws();
    const BackupStore store = BackupStore::forSetting(ws.readSetting(u"BackupCount"_s));
    const auto saved = TransferSafety::backUp(store, kind, image, config, ws.ActiveModelName,
                                              QDateTime::currentDateTime());
    if (saved.error)
        CliContext::error(u"backup not written: "_s + saved.error->text());
}

} // namespace

int runRead(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    const QCommandLineOption image(u"image"_s, u"also keep the memory image read"_s, u"file"_s);
    parser.addOptions({kPort, kDevice, kDemoRadio, kNoBackup, output, image});
    const QString usage = u"usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) "
                          "-o FILE.dat [--image IMAGE.bin] [--no-backup]"_s;
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        !parser.positionalArguments().isEmpty() || !portChosen(parser))
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem({parser.value(output)});
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // A read whose result could not be kept is not started.
    for (const QString &path :
         {parser.value(output), DataFiles::companionPathOf(parser.value(output))}) {
        if (const auto target = SafeFile::resolveOutput(path); target.error) {
            CliContext::error(target.error->text());
            return kFailure;
        }
    }
    context.enterSession();
    Workspace &ws = context.ws();
    Transfers transfers(context, parser);
    if (!transfers.startDemo() || !transfers.run(TransferKind::Read, [](LinkImage &) {}))
        return kFailure;
    const LinkImage &read = transfers.image();
    backUp(context, parser, BackupStore::Kind::Read, read,
           TransferSafety::unpacked(ws.Document.data(), read));
    ReadCompletion::ApplyReadImage(ws.Document, ws, read);
    if (parser.isSet(image) && !writeImageFile(context, parser.value(image), read))
        return kFailure;
    return DataFiles(ws.Document, ws)
                   .SaveDataFile(QFileInfo(parser.value(output)).absoluteFilePath(),
                                 context.prompts())
               ? kSuccess
               : kFailure;
}

int runWrite(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption verify(u"verify"_s, u"read the radio back and compare"_s);
    parser.addOptions({kPort, kDevice, kDemoRadio, kNoBackup, verify});
    const QString usage = u"usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) "
                          "FILE.dat [--verify] [--no-backup]"_s;
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 || !portChosen(parser))
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    context.enterSession();
    if (!openDataFile(context, parser.positionalArguments().front()))
        return kFailure;
    Workspace &ws = context.ws();
    Transfers transfers(context, parser);
    if (!transfers.startDemo() || !transfers.run(TransferKind::Write, [&](LinkImage &image) {
            MemoryImage::Pack(ws.Document.data(), image);
        }))
        return kFailure;
    const LinkImage sent = transfers.image();
    backUp(context, parser, BackupStore::Kind::Write, sent, ws.Document.data());
    if (!parser.isSet(verify))
        return kSuccess;

    const Language language = ws.LanguageIndex;
    // The read back is part of the write: it applies nothing and says nothing itself.
    transfers.engine().setReadBack(true);
    transfers.engine().setQuietCompletion(true);
    if (!transfers.run(TransferKind::Read, [](LinkImage &) {})) {
        CliContext::error(TransferSafety::verifyReadFailedText(language));
        return kFailure;
    }
    const LinkImage &returned = transfers.image();
    const auto differences = TransferSafety::verify(ws.Document.data(), sent, returned, language);
    if (differences.empty()) {
        CliContext::error(TransferSafety::verifiedText(language));
        return kSuccess;
    }
    CliContext::error(TransferSafety::mismatchText(language));
    for (const QString &line : ConfigurationDiff::lines(differences, language))
        CliContext::error(line);
    backUp(context, parser, BackupStore::Kind::Verify, returned,
           TransferSafety::unpacked(ws.Document.data(), returned));
    return kFailure;
}
