/*
 * Compares two channel configurations and lists the automatic backups for the command line.
 * runDiff checks its two arguments and refuses any .dat pair whose channel file is not whole, all
 * before a session starts. It then loads each side in turn into one session, from a JSON text or
 * by opening the pair, and prints ConfigurationDiff's lines in English. The exit status is
 * kSuccess when the configurations are identical, kFailure when they differ and kUsage when an
 * argument or file fails. runBackups reads BackupStore's default folder and prints one
 * tab-separated line per entry.
 */
#include "programs/qj6150-cli/safetycommands.h"

#include "core/data/datafiles.h"
#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"
#include "core/session/session.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/filecommands.h"
#include "programs/qj6150-cli/imagecommands.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

int runDiff(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption all(u"all"_s, u"also the file identity and file-only fields"_s);
    parser.addOption(all);
    const QString usage =
        QJ_TR("SafetyCommands", "usage: qj6150-cli diff A.dat|A.json B.dat|B.json [--all]")
            .text(CliContext::language());
    // Exactly two positional files are needed; --all is the only option.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 2)
        return CliArguments::usageError(parser, usage);
    const QStringList files = parser.positionalArguments();
    QStringList dataFiles;
    // Only the sides that isConfigurationText does not take as JSON go through the data file and
    // channel checks; a JSON side is left to readConfigurationText.
    for (const QString &file : files) {
        if (!isConfigurationText(file))
            dataFiles << file;
    }
    if (const QString problem = CliArguments::dataFileProblem(dataFiles); !problem.isEmpty())
        return CliArguments::usageError(problem, usage);

    // A pair without all its channels would be compared with the defaults in
    // their place, and could be called identical to a whole one.
    for (const QString &file : dataFiles) {
        // The check runs for each .dat side before the session is entered, so a refusal leaves no
        // side opened and prints the reason under its own heading.
        if (const QString problem = missingChannelsProblem(file); !problem.isEmpty()) {
            CliContext::error(
                QJ_TR("SafetyCommands", "cannot compare %1: its channel file is not whole\n")
                    .text(CliContext::language())
                    .arg(CliArguments::shown(file)) +
                problem);
            return kUsage;
        }
    }

    context.enterSession();
    Session &session = context.session();
    // Each side is opened as File Open does, in the same session; a JSON text
    // is taken as an open would take the pair it describes.
    const auto configurationOf = [&](const QString &file) -> std::optional<Configuration> {
        if (isConfigurationText(file)) {
            std::optional<Configuration> config = readConfigurationText(file);
            // takeOpened is applied to the settings of a JSON text only after it has been read; a
            // text that fails to read comes back as an empty optional.
            if (config)
                DataFiles::takeOpened(config->settings);
            return config;
        }
        // A .dat side whose open fails gives an empty optional, and the caller turns that into
        // kUsage.
        if (!openDataFile(context, file))
            return std::nullopt;
        // The optional holds its own Configuration built from the session document. It must,
        // because opening the second side replaces that document while the first side is still
        // needed.
        return session.document.data();
    };
    // The sides are loaded in argument order. A failure on the first side returns before the
    // second is touched.
    const std::optional<Configuration> mine = configurationOf(files.at(0));
    if (!mine)
        return kUsage;
    const std::optional<Configuration> theirs = configurationOf(files.at(1));
    if (!theirs)
        return kUsage;
    // Scripts parse the diff's lines: they stay in English whatever the language.
    const auto differences = ConfigurationDiff::compare(
        *mine, *theirs, Language::English,
        parser.isSet(all) ? ConfigurationDiff::Scope::All : ConfigurationDiff::Scope::Radio);
    // Each difference prints as one line ended by a newline. The exit status below depends only on
    // whether the list of differences is empty.
    for (const QString &line : ConfigurationDiff::lines(differences, Language::English))
        CliArguments::print(line + u'\n');
    return differences.empty() ? kSuccess : kFailure;
}

int runBackups(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return CliArguments::usageError(
            parser,
            QJ_TR("SafetyCommands", "usage: qj6150-cli backups").text(CliContext::language()));
    (void)context;
    // The backups are listed from BackupStore's default folder; no argument can point it
    // elsewhere.
    const BackupStore store(BackupStore::defaultFolder());
    // A folder that cannot be read is a kFailure with the store's own reason appended, and nothing
    // is listed.
    if (const auto failure = store.readError()) {
        CliContext::error(QJ_TR("SafetyCommands", "cannot read the backups folder ")
                              .text(CliContext::language()) +
                          failure->text());
        return kFailure;
    }
    // Each entry prints as its path, its time as yyyy-MM-dd HH:mm:ss, its kind name, its band and
    // its channels in use, separated by tabs. Band 0 prints as CB and any other band as HF, in the
    // order store.list() gives.
    for (const BackupStore::Entry &entry : store.list()) {
        CliArguments::print(entry.datPath + u'\t' + entry.when.toString(u"yyyy-MM-dd HH:mm:ss"_s) +
                            u'\t' + BackupStore::kindName(entry.kind) + u'\t' +
                            (entry.band == 0 ? u"CB"_s : u"HF"_s) + u'\t' +
                            QString::number(entry.channelsInUse) + u'\n');
    }
    return kSuccess;
}
