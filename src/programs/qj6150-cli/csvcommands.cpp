/*
 * Carries out the export and import commands. Each one builds a QCommandLineParser with the shared
 * Options. It checks the shape of the arguments, the file names and the format, band and group
 * choice (choose, then layoutProblem), and only then enters the session and opens the data file.
 * Export turns the opened document into CSV bytes and writes them to a file or to standard output.
 * Import reads the CSV with a size cap, takes the layout from --format or from the heading,
 * applies it to the document, reports every line on stderr and saves the output only when the
 * import succeeded.
 */
#include "programs/qj6150-cli/csvcommands.h"

#include "core/data/datafiles.h"
#include "core/exchange/channelcsv.h"
#include "core/exchange/channelcsvcells.h"
#include "core/exchange/csvmessages.h"
#include "core/exchange/csvtable.h"
#include "core/i18n/messagetable.h"
#include "core/rules/channels/channelgroups.h"
#include "core/session/session.h"
#include "core/support/safefile.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/imagecommands.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The usage texts are kept untranslated here and put into the session language with text() where
// they are shown.
const UiText kExportUsage =
    QJ_TR("CsvCommands",
          "usage: qj6150-cli export FILE.dat -o OUT.csv|- [--band CB|HF] [--group NAME] "
          "[--format qj|chirp] [--allow-missing-channels]\n"
          "  chirp files hold one group: --group is needed (the band follows from the name)\n"
          "  a pair whose .fre is missing or short is refused unless --allow-missing-channels\n"
          "  is given");
const UiText kImportUsage =
    QJ_TR("CsvCommands",
          "usage: qj6150-cli import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] "
          "[--band CB|HF --group NAME] [--merge]\n"
          "  the layout is told by the file's heading (chirp when it starts with Location)\n"
          "  unless --format is given\n"
          "  --band and --group choose the group of a chirp file; qj files name their groups\n"
          "  a group the file names holds the file's channels only, unless --merge keeps the\n"
          "  channels the file does not name");

// Both commands add every option, so "--merge" on export is parsed and then refused with its own
// message instead of being an unknown option; --allow-missing-channels is added by export only.
struct Options
{
    // The third argument is a value name, which makes the option take a value; merge has none and
    // is a plain flag.
    QCommandLineOption output{u"o"_s, u"file to write"_s, u"file"_s};
    QCommandLineOption band{u"band"_s, u"CB or HF"_s, u"band"_s};
    QCommandLineOption group{u"group"_s, u"group name (EU..IN, A..F)"_s, u"name"_s};
    QCommandLineOption format{u"format"_s, u"qj or chirp (import: told by the heading)"_s,
                              u"format"_s};
    QCommandLineOption merge{u"merge"_s, u"keep the channels the file does not name"_s};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({output, band, group, format, merge});
    }
};

// The format, band and group options; a problem text when they do not fit.
struct Choice
{
    // When --format is absent the field stays unset; import then reads the layout from the
    // heading, and export falls back to Qj.
    std::optional<ChannelCsv::Format> format; // unset: told by the file's heading
    ChannelCsv::Selection selection;
    // Empty means the options fit; choose returns at the first problem, so at most one is ever
    // held.
    QString problem;
};

// "EU is a CB group; the HF groups are A, B, ...", or "unknown group 'X'".
QString groupProblem(const QString &name, int bandAskedFor)
{
    // The band that was not asked for is searched for the name. For example, with --band HF and
    // --group eu, other is CB; if the CB list holds "EU", the reply names EU as a CB group and
    // lists the HF groups, and otherwise the name is unknown.
    const int other = bandAskedFor == Model::kCbBand ? Model::kHfBand : Model::kCbBand;
    if (!ChannelGroups::groupList(other).contains(name.toUpper()))
        return QJ_TR("CsvCommands", "unknown group '%1'")
            .text(CliContext::language())
            .arg(CliArguments::shown(name));
    return CsvMessages::text(CsvMessage::GroupOfOtherBand, CliContext::language())
        .arg(name.toUpper(), ChannelCsv::kBands.value(other),
             ChannelCsv::kBands.value(bandAskedFor),
             ChannelGroups::groupList(bandAskedFor).join(u", "_s));
}

// Checks the format first, then the band, then the group, and stops at the first problem, leaving
// the selection as far as it was filled.
Choice choose(const QCommandLineParser &parser, const Options &options)
{
    Choice choice;
    // Lower-cased so that "CHIRP" is accepted; the value is empty when the option is absent, which
    // is why isSet guards the test.
    const QString format = parser.value(options.format).toLower();
    if (parser.isSet(options.format) && format != u"qj"_s && format != u"chirp"_s) {
        choice.problem = QJ_TR("CsvCommands", "unknown format '%1' (qj or chirp)")
                             .text(CliContext::language())
                             .arg(CliArguments::shown(parser.value(options.format)));
        return choice;
    }
    if (parser.isSet(options.format))
        choice.format = format == u"chirp"_s ? ChannelCsv::Format::Chirp : ChannelCsv::Format::Qj;
    if (parser.isSet(options.band)) {
        // Upper-cased, so "cb" and "Hf" are accepted as well.
        const QString band = parser.value(options.band).toUpper();
        if (band != u"CB"_s && band != u"HF"_s) {
            choice.problem = QJ_TR("CsvCommands", "unknown band '%1' (CB or HF)")
                                 .text(CliContext::language())
                                 .arg(CliArguments::shown(parser.value(options.band)));
            return choice;
        }
        choice.selection.band = band == u"CB"_s ? Model::kCbBand : Model::kHfBand;
    }
    if (parser.isSet(options.group)) {
        // Group names differ between the bands, so a name alone says the band.
        const QString name = parser.value(options.group).toUpper();
        // Bands are tried in order until a group is found, and only the asked band when --band was
        // given. For example, --group b without a band: if the CB list lacks "B" and the HF list
        // has it at index 1, band becomes HF and group 2.
        for (int band = 0; band < Model::kBands && !choice.selection.group; ++band) {
            if (choice.selection.band && *choice.selection.band != band)
                continue;
            const qsizetype index = ChannelGroups::groupList(band).indexOf(name);
            if (index >= 0) {
                choice.selection.band = band;
                // Group numbers count from 1, so the list index is shifted by one.
                choice.selection.group = int(index) + 1;
            }
        }
        if (!choice.selection.group) {
            // With a band, groupProblem can say that the name belongs to the other band; without
            // one, the name matched neither band, so it is simply unknown.
            choice.problem = choice.selection.band
                                 ? groupProblem(parser.value(options.group), *choice.selection.band)
                                 : QJ_TR("CsvCommands", "unknown group '%1'")
                                       .text(CliContext::language())
                                       .arg(CliArguments::shown(parser.value(options.group)));
            return choice;
        }
    }
    return choice;
}

// The problem of a layout with the band and group options: a chirp file
// holds one group, which must be given; ours names its groups.
QString layoutProblem(ChannelCsv::Format format, const Choice &choice,
                      const QCommandLineParser &parser, const Options &options, bool import)
{
    // The longer message is for an import whose layout came from the heading, so the user learns
    // why chirp was assumed.
    if (format == ChannelCsv::Format::Chirp && !choice.selection.group)
        return import && !choice.format
                   ? QJ_TR("CsvCommands",
                           "the file is in the chirp layout (its first heading is Location), which "
                           "holds one group: give --group")
                         .text(CliContext::language())
                   : QJ_TR("CsvCommands", "a chirp file holds one group: give --group")
                         .text(CliContext::language());
    // Only import refuses --band and --group with the qj layout; on export they pass through as a
    // filter on what is exported.
    if (import && format == ChannelCsv::Format::Qj &&
        (parser.isSet(options.band) || parser.isSet(options.group)))
        return QJ_TR("CsvCommands", "--band and --group are for chirp files")
            .text(CliContext::language());
    return {};
}

} // namespace

// Each check returns a usage error before any session work. The data file is opened only once
// every argument has passed.
int runExport(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    parser.addOption(allowMissingChannelsOption());
    // Requires a non-empty -o and exactly one positional argument, the data file.
    if (!parser.parse(arguments) || !parser.isSet(options.output) ||
        parser.value(options.output).isEmpty() || parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, kExportUsage.text(CliContext::language()));
    if (parser.isSet(options.merge))
        return CliArguments::usageError(
            QJ_TR("CsvCommands", "--merge is for import").text(CliContext::language()),
            kExportUsage.text(CliContext::language()));
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, kExportUsage.text(CliContext::language()));
    const QString dataPath = parser.positionalArguments().front();
    const QString outputPath = parser.value(options.output);
    // Only CSV is written, and never onto the pair it comes from.
    if (!CliArguments::isStandardOutput(outputPath) &&
        QFileInfo(outputPath).suffix().compare(u"csv"_s, Qt::CaseInsensitive) != 0)
        return CliArguments::usageError(
            QJ_TR("CsvCommands", "%1: the output's name must end in .csv")
                .text(CliContext::language())
                .arg(CliArguments::shown(outputPath)),
            kExportUsage.text(CliContext::language()));
    // The output is compared with both files of the input's pair, so export cannot write over its
    // own source.
    if (const QString problem =
            CliArguments::ownInputProblem({outputPath}, CliArguments::pairOf(dataPath));
        !problem.isEmpty())
        return CliArguments::usageError(problem, kExportUsage.text(CliContext::language()));
    // The format defaults to Qj before the problem is checked; the default is used only once the
    // checks pass.
    const Choice choice = choose(parser, options);
    const ChannelCsv::Format format = choice.format.value_or(ChannelCsv::Format::Qj);
    if (!choice.problem.isEmpty())
        return CliArguments::usageError(choice.problem, kExportUsage.text(CliContext::language()));
    // With import false, the only refusal left is a chirp export without a group.
    if (const QString problem = layoutProblem(format, choice, parser, options, false);
        !problem.isEmpty())
        return CliArguments::usageError(problem, kExportUsage.text(CliContext::language()));
    // The channels a pair lacks would be exported as the defaults' ones.
    if (refusedAsNotWhole(parser, dataPath,
                          QJ_TR("CsvCommands", "not exported: the channel file of %1 is not whole"),
                          QJ_TR("CsvCommands",
                                "--allow-missing-channels exports it with the channels it "
                                "lacks taken from the defaults")))
        return kUsage;
    // The session is entered only after every argument check and the completeness check have
    // passed.
    context.enterSession();
    if (!openDataFile(context, dataPath))
        return kFailure;
    // The selection holds the band and group when given; unset fields leave the export unfiltered
    // by them.
    const QByteArray csv = ChannelCsv::exportChannels(context.session().document.data(), format,
                                                      choice.selection, CliContext::language());
    return CliArguments::writeOutput(context, outputPath, csv) ? kSuccess : kFailure;
}

// Takes two positional arguments, the data file and the CSV, plus -o; the data path and the output
// both go through dataFileProblem.
int runImport(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    if (!parser.parse(arguments) || !parser.isSet(options.output) ||
        parser.positionalArguments().size() != 2)
        return CliArguments::usageError(parser, kImportUsage.text(CliContext::language()));
    const QString dataPath = parser.positionalArguments().at(0);
    const QString csvPath = parser.positionalArguments().at(1);
    const QString outputPath = parser.value(options.output);
    if (const QString problem = CliArguments::dataFileProblem({dataPath, outputPath});
        !problem.isEmpty())
        return CliArguments::usageError(problem, kImportUsage.text(CliContext::language()));
    // The output's pair may not be the input pair or the CSV, so reading and writing never touch
    // the same file.
    if (const QString problem = CliArguments::ownInputProblem(
            CliArguments::pairOf(outputPath), CliArguments::pairOf(dataPath) << csvPath);
        !problem.isEmpty())
        return CliArguments::usageError(problem, kImportUsage.text(CliContext::language()));
    const Choice choice = choose(parser, options);
    if (!choice.problem.isEmpty())
        return CliArguments::usageError(choice.problem, kImportUsage.text(CliContext::language()));
    // A --format given on the command line is checked before the CSV is read, so a wrong option is
    // reported without reading the file.
    if (choice.format) {
        if (const QString problem = layoutProblem(*choice.format, choice, parser, options, true);
            !problem.isEmpty())
            return CliArguments::usageError(problem, kImportUsage.text(CliContext::language()));
    }

    // One byte over the limit is enough for the import to refuse the file.
    const SafeFile::ReadResult file = SafeFile::read(csvPath, CsvTable::kMaxBytes + 1);
    // A read failure, including a file over the cap, gives the general file error followed by its
    // reason, as a failure rather than a usage error.
    if (!file.ok()) {
        CliContext::error(MessageTable::text(Message::FileError, CliContext::language()) + u'\n' +
                          file.error->text());
        return kFailure;
    }
    // Without --format the heading tells the layout, as in the program.
    const ChannelCsv::Format format = choice.format.value_or(ChannelCsv::layoutOf(file.bytes));
    // Checked again now that the layout is known: a chirp heading without --group is refused here
    // with the longer message.
    if (const QString problem = layoutProblem(format, choice, parser, options, true);
        !problem.isEmpty())
        return CliArguments::usageError(problem, kImportUsage.text(CliContext::language()));
    context.enterSession();
    if (!openDataFile(context, dataPath))
        return kFailure;
    Session &session = context.session();
    // Merge keeps the channels the CSV does not name in a group it names; Replace leaves such a
    // group holding only the file's channels.
    const ChannelCsv::ImportResult result = ChannelCsv::importChannels(
        session.document.data(), file.bytes, format, choice.selection, CliContext::language(),
        parser.isSet(options.merge) ? ChannelCsv::Mode::Merge : ChannelCsv::Mode::Replace);
    // Warnings, then notices, then errors, each prefixed with the CSV path; they are printed even
    // when the import succeeds.
    for (const QString &line : result.warnings + result.notices + result.errors)
        CliContext::error(csvPath + u": "_s + line);
    // Any error stops here, before the document changes, so nothing is saved.
    if (!result.ok)
        return kFailure;

    // The imported configuration replaces the document's under the import action's name before the
    // save reads it.
    session.document.replace(result.config, ChannelCsv::importActionName());
    if (!session.dataFiles().SaveDataFile(QFileInfo(outputPath).absoluteFilePath(),
                                          context.prompts()))
        return kFailure;
    // The per-group tallies go to standard output, and only after the save has succeeded.
    for (const ChannelCsv::GroupTally &tally : result.tallies)
        CliArguments::print(ChannelCsv::tallyText(tally, CliContext::language()) + u'\n');
    return kSuccess;
}
