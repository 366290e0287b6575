/*
 * Implements the pack and unpack commands. Pack opens a data file and writes its working data as a
 * raw radio memory image. Unpack reads an image, applies it to the new-document defaults or to a
 * given base file, and saves the result as a data file. Both return kUsage for bad arguments,
 * kFailure when a file step fails, and otherwise kSuccess.
 */
#include "cli/imagecommands.h"

#include "app/workspace.h"
#include "cli/clicontext.h"
#include "data/datafiles.h"
#include "link/linkimage.h"
#include "link/memoryimage.h"
#include "link/readcompletion.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

bool openDataFile(CliContext &context, const QString &path)
{
    Workspace &ws = context.ws();
    // OpenDataFile is given only the prompts, so the absolute path is stored as the current file
    // first.
    ws.CurrentFilePath = QFileInfo(path).absoluteFilePath();
    return DataFiles(ws).OpenDataFile(context.prompts());
}

bool writeImageFile(const QString &path, const LinkImage &image)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
    // file at that path as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(image.bytes()) == image.bytes().size() &&
        file.commit())
        return true;
    CliContext::error(path + u": "_s + file.errorString());
    return false;
}

int runPack(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"image file to write"_s, u"file"_s);
    parser.addOption(output);
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        parser.positionalArguments().size() != 1) {
        CliContext::error(u"usage: qj6150-cli pack FILE.dat -o IMAGE.bin"_s);
        return kUsage;
    }
    context.enterSession();
    if (!openDataFile(context, parser.positionalArguments().front()))
        return kFailure;
    LinkImage image;
    MemoryImage::PrepareImage(image);
    MemoryImage::Pack(context.ws().WorkingData, image);
    return writeImageFile(parser.value(output), image) ? kSuccess : kFailure;
}

int runUnpack(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    const QCommandLineOption base(u"base"_s, u"data file the image is applied to"_s, u"file"_s);
    parser.addOptions({output, base});
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        parser.positionalArguments().size() != 1) {
        CliContext::error(u"usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]"_s);
        return kUsage;
    }
    const QString imagePath = parser.positionalArguments().front();
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly)) {
        CliContext::error(imagePath + u": "_s + file.errorString());
        return kFailure;
    }
    // Reading one byte past kSize lets an oversized file be refused as well as a short one: a file
    // of kSize+10 bytes yields kSize+1 bytes and fails.
    const auto image = LinkImage::fromBytes(file.read(LinkImage::kSize + 1));
    if (!image) {
        CliContext::error(imagePath + u": not a radio image (exactly "_s +
                          QString::number(LinkImage::kSize) + u" bytes expected)"_s);
        return kFailure;
    }
    // The defaults are loaded only once the image is known to be good; with --base, the base file
    // is then opened over them.
    context.enterSession();
    if (parser.isSet(base) && !openDataFile(context, parser.value(base)))
        return kFailure;
    Workspace &ws = context.ws();
    // The image is applied onto whatever is loaded at this point, either the defaults or the base
    // file.
    ReadCompletion::ApplyReadImage(ws, *image);
    // SaveDataFile takes only the prompts, so the output path is set as the current file before
    // saving.
    ws.CurrentFilePath = QFileInfo(parser.value(output)).absoluteFilePath();
    return DataFiles(ws).SaveDataFile(context.prompts()) ? kSuccess : kFailure;
}
