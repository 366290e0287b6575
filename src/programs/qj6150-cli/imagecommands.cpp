/*
 * Implements the pack and unpack commands and the helpers that the radio commands share: opening a
 * data file into the session, refusing a pair whose channel file is not whole, and the rule check
 * before a write. runPack checks its arguments, enters the session, opens the data file and packs
 * the session's document into a prepared LinkImage that is written out. runUnpack reads and
 * size-checks the image before the session starts, opens --base into it if given, applies the
 * image as a finished read would, and saves the document. Both commands refuse, as usage errors,
 * any output that would overwrite one of their own inputs, and do so before anything is opened.
 */
#include "programs/qj6150-cli/imagecommands.h"

#include "core/data/datafiles.h"
#include "core/i18n/messagetable.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/image/readcompletion.h"
#include "core/rules/checks/writecheck.h"
#include "core/session/session.h"
#include "core/support/safefile.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Shown only when the write is refused, after the list of faults, as the last line.
const UiText kForceHint =
    QJ_TR("ImageCommands",
          "--force writes it anyway. That is for experts: the radio may refuse these values or "
          "work wrongly with them.");
// %1 the number of faults.
const UiText kWrittenAnyway =
    QJ_TR("ImageCommands", "Written anyway (--force), against %1 of the radio's rules:");

} // namespace

// The path is made absolute first, so the session's data files see the same file whatever the
// working directory.
bool openDataFile(CliContext &context, const QString &path)
{
    Session &session = context.session();
    return session.dataFiles().OpenDataFile(QFileInfo(path).absoluteFilePath(), context.prompts());
}

QString missingChannelsProblem(const QString &path)
{
    const DataFiles::PairContents pair =
        DataFiles::readPair(QFileInfo(path).absoluteFilePath(), CliContext::language());
    // When the pair cannot be read at all, this returns empty on purpose: the later open reports
    // that error, so it is not told twice.
    return pair.error.isEmpty() ? pair.channelProblem : QString();
}

bool checkBeforeWrite(CliContext &context, bool force)
{
    const Language language = context.session().settings.language;
    // Faults are worked out from the document already open in the session, so a data file must
    // have been opened first.
    const QStringList faults = WriteCheck::faultTexts(context.session().document.data(), language);
    if (faults.isEmpty())
        return true;
    // With force and 2 faults, the heading reads "Written anyway (--force), against 2 of the
    // radio's rules:" and each fault follows, indented two spaces.
    CliContext::error(force ? kWrittenAnyway.text(language).arg(faults.size())
                            : WriteCheck::refusedText(faults.size(), language));
    for (const QString &fault : faults)
        CliContext::error(u"  "_s + fault);
    if (!force)
        CliContext::error(kForceHint.text(language));
    // Returns true only when there are no faults or force is given; refused faults have already
    // been printed.
    return force;
}

const QCommandLineOption &allowMissingChannelsOption()
{
    // Function-local static, so every command that adds this option and later asks isSet gets the
    // same object.
    static const QCommandLineOption option(u"allow-missing-channels"_s,
                                           u"take a pair whose channel file is missing or short"_s);
    return option;
}

bool refusedAsNotWhole(const QCommandLineParser &parser, const QString &path, const UiText &refusal,
                       const UiText &hint)
{
    // With the option given, the pair is not even read here.
    if (parser.isSet(allowMissingChannelsOption()))
        return false;
    const QString problem = missingChannelsProblem(path);
    if (problem.isEmpty())
        return false;
    // The message has three lines: the refusal naming the data file, the channel file's problem,
    // then the hint.
    CliContext::error(refusal.arg(CliArguments::shown(path)).text(CliContext::language()) + u'\n' +
                      problem + u'\n' + hint.text(CliContext::language()));
    return true;
}

bool writeImageFile(CliContext &context, const QString &path, const LinkImage &image)
{
    return CliArguments::writeOutput(context, path, image.bytes());
}

int runPack(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"image file to write"_s, u"file"_s);
    parser.addOption(output);
    const QString usage = QJ_TR("ImageCommands", "usage: qj6150-cli pack FILE.dat -o IMAGE.bin|-")
                              .text(CliContext::language());
    // The -o option and exactly one positional data file are both required.
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The image output must be neither the .dat nor the .fre of the pair being packed.
    if (const QString problem = CliArguments::ownInputProblem(
            {parser.value(output)}, CliArguments::pairOf(parser.positionalArguments().front()));
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The session starts only after every argument check has passed, so a usage error touches no
    // session state.
    context.enterSession();
    if (!openDataFile(context, parser.positionalArguments().front()))
        return kFailure;
    LinkImage image;
    // The image is prepared before the document is packed into it.
    MemoryImage::PrepareImage(image);
    MemoryImage::Pack(context.session().document.data(), image);
    // A failed write of the image returns kFailure, not kUsage.
    return writeImageFile(context, parser.value(output), image) ? kSuccess : kFailure;
}

int runUnpack(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    const QCommandLineOption base(u"base"_s, u"data file the image is applied to"_s, u"file"_s);
    parser.addOptions({output, base});
    const QString usage =
        QJ_TR("ImageCommands", "usage: qj6150-cli unpack IMAGE.bin -o FILE.dat [--base BASE.dat]")
            .text(CliContext::language());
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    // Both the output and any --base must pass the data file name check.
    QStringList dataFiles{parser.value(output)};
    if (parser.isSet(base))
        dataFiles << parser.value(base);
    if (const QString problem = CliArguments::dataFileProblem(dataFiles); !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    const QString imagePath = parser.positionalArguments().front();
    QStringList inputs{imagePath};
    if (parser.isSet(base))
        inputs << CliArguments::pairOf(parser.value(base));
    if (const QString problem =
            CliArguments::ownInputProblem(CliArguments::pairOf(parser.value(output)), inputs);
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The image's size is passed as the read limit; any file that is not exactly that size is
    // refused just below.
    const SafeFile::ReadResult file = SafeFile::read(imagePath, LinkImage::kSize);
    const auto fileError = [&](const QString &detail) {
        CliContext::error(
            MessageTable::text(Message::FileError, context.session().settings.language) + u'\n' +
            detail);
        return kFailure;
    };
    if (!file.ok())
        return fileError(file.error->text());
    const auto image =
        file.size == LinkImage::kSize ? LinkImage::fromBytes(file.bytes) : std::nullopt;
    if (!image) {
        return fileError(QJ_TR("ImageCommands", "%1: not a radio image (exactly %2 bytes expected)")
                             .arg(imagePath)
                             .arg(LinkImage::kSize)
                             .text(CliContext::language()));
    }
    context.enterSession();
    // Without --base, the image is applied to the document the session starts with.
    if (parser.isSet(base) && !openDataFile(context, parser.value(base)))
        return kFailure;
    Session &session = context.session();
    // The image is applied as a completed read would apply it, so only the image's part of the
    // document changes.
    ReadCompletion::ApplyReadImage(session.document, session.profile, *image);
    // The output is saved under its absolute path, as in openDataFile.
    return session.dataFiles().SaveDataFile(QFileInfo(parser.value(output)).absoluteFilePath(),
                                            context.prompts())
               ? kSuccess
               : kFailure;
}
