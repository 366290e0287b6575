/*
 * Implements the read and write commands, which move a configuration between a data file and the
 * radio over a serial link. Each one parses its options, checks that a port was chosen, enters the
 * session and calls runTransfer. runTransfer can start the demo radio, points the link at the
 * chosen port or device, begins the engine transfer and runs a local event loop until
 * transferEnded. A read applies the image it receives to the workspace and then saves it to the -o
 * file. A write opens the data file first and packs its working data into the image before the
 * link starts.
 */
#include "cli/radiocommands.h"

#include "app/workspace.h"
#include "cli/clicontext.h"
#include "cli/imagecommands.h"
#include "data/datafiles.h"
#include "link/comports.h"
#include "link/demoradio.h"
#include "link/linkengine.h"
#include "link/memoryimage.h"
#include "link/radiolink.h"
#include "link/readcompletion.h"
#include "link/seriallink.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// These three options are shared by read and write and are checked together by portChosen.
const QCommandLineOption kPort(u"port"_s, u"serial port, COM followed by its number"_s, u"COMn"_s);
const QCommandLineOption kDevice(u"device"_s, u"serial device to open"_s, u"path"_s);
const QCommandLineOption kDemoRadio(u"demo-radio"_s, u"start the built-in demo radio as COM200"_s);

// "COM3" or "3".
std::optional<int> portNumber(QString text)
{
    text = text.trimmed();
    // The prefix match ignores case, so "com12" gives 12.
    if (text.startsWith(u"COM"_s, Qt::CaseInsensitive))
        text = text.mid(3);
    bool ok = false;
    const int number = text.toInt(&ok);
    // Rejects text that is not a whole number and any number outside 1..32767, the positive range
    // of the qint16 the port is stored in. Both "COM" and "COM0" give nullopt.
    if (!ok || number < 1 || number > 32767)
        return std::nullopt;
    return number;
}

// Exactly one of --port and --device, or --demo-radio alone (it is COM200).
bool portChosen(const QCommandLineParser &parser)
{
    if (parser.isSet(kPort) && parser.isSet(kDevice))
        return false;
    // The --port value must also parse, so a bad "COMx" is a usage error before any session
    // starts.
    if (parser.isSet(kPort))
        return portNumber(parser.value(kPort)).has_value();
    // Here --port is absent, so --device or --demo-radio is enough. If both are given, the device
    // is opened and the demo radio is still started.
    return parser.isSet(kDevice) || parser.isSet(kDemoRadio);
}

// One transfer on the chosen port, run to its end; true when it completed.
// The command is its own confirmation, so nothing is asked before it starts.
bool runTransfer(CliContext &context, const QCommandLineParser &parser, TransferKind kind,
                 const std::function<void(LinkImage &)> &prepare)
{
    Workspace &ws = context.ws();
    // The demo radio object is created every time but started only with --demo-radio. It lives
    // until runTransfer returns, which spans the whole transfer.
    DemoRadio demo(ws);
    if (parser.isSet(kDemoRadio)) {
        QString error;
        // Unpaced: the command line wants the answer, not the line's speed.
        if (!demo.startWithFactoryConfiguration(false, &error)) {
            CliContext::error(u"cannot start the demo radio: "_s + error);
            return false;
        }
    }
    RadioLink link(ws, context.prompts());
    if (parser.isSet(kDevice))
        link.port().setDeviceOverride(parser.value(kDevice));
    else
        ws.Ports.portNumber = qint16(parser.isSet(kPort) ? *portNumber(parser.value(kPort))
                                                         : ComPorts::kDemoRadioNumber);

    LinkEngine &engine = link.engine();
    // If the engine refuses to start, the command fails with nothing transferred.
    if (!engine.BeginTransfer(kind))
        return false;
    // The image is prepared before the command's callback runs. A write packs onto the prepared
    // image, and a read's empty callback leaves it as prepared.
    MemoryImage::PrepareImage(engine.image());
    prepare(engine.image());

    bool completed = false;
    QEventLoop loop;
    // The read image is applied to the workspace when the engine reports it, so the later save in
    // runRead writes the data just read.
    QObject::connect(&engine, &LinkEngine::readCompleted, &loop,
                     [&] { ReadCompletion::ApplyReadImage(ws, engine.image()); });
    // completed stays false unless transferEnded reports success.
    QObject::connect(&engine, &LinkEngine::transferEnded, &loop, [&](TransferKind, bool success) {
        completed = success;
        loop.quit();
    });
    engine.StartLink();
    // If the engine is no longer active after StartLink, the loop is skipped. The result is then
    // whatever transferEnded has already set, and false otherwise.
    if (engine.isActive())
        loop.exec();
    // The raw image is written only for a completed read with --image. If that file write fails,
    // the command fails even though the read succeeded.
    if (completed && kind == TransferKind::Read && parser.isSet(u"image"_s))
        return writeImageFile(parser.value(u"image"_s), engine.image());
    return completed;
}

} // namespace

int runRead(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    const QCommandLineOption image(u"image"_s, u"also keep the memory image read"_s, u"file"_s);
    parser.addOptions({kPort, kDevice, kDemoRadio, output, image});
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        !parser.positionalArguments().isEmpty() || !portChosen(parser)) {
        CliContext::error(u"usage: qj6150-cli read (--port COMn | --device PATH | --demo-radio) "
                          "-o FILE.dat [--image IMAGE.bin]"_s);
        return kUsage;
    }
    // Entered only after the arguments pass, so a usage error leaves the session untouched.
    context.enterSession();
    // A read fills the image from the radio, so it has nothing to prepare.
    if (!runTransfer(context, parser, TransferKind::Read, [](LinkImage &) {}))
        return kFailure;
    Workspace &ws = context.ws();
    // The -o path is made absolute and becomes the workspace's current file path before the save.
    ws.CurrentFilePath = QFileInfo(parser.value(output)).absoluteFilePath();
    return DataFiles(ws).SaveDataFile(context.prompts()) ? kSuccess : kFailure;
}

int runWrite(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({kPort, kDevice, kDemoRadio});
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1 ||
        !portChosen(parser)) {
        CliContext::error(
            u"usage: qj6150-cli write (--port COMn | --device PATH | --demo-radio) FILE.dat"_s);
        return kUsage;
    }
    context.enterSession();
    // The data file is opened before any port is touched. A file that fails to open ends the
    // command without a transfer.
    if (!openDataFile(context, parser.positionalArguments().front()))
        return kFailure;
    Workspace &ws = context.ws();
    // Packing happens after the image is prepared and before StartLink. It uses the workspace by
    // reference, so it packs the data just opened.
    const bool written = runTransfer(context, parser, TransferKind::Write, [&](LinkImage &image) {
        MemoryImage::Pack(ws.WorkingData, image);
    });
    return written ? kSuccess : kFailure;
}
