/*
 * Carries out the dump, load and new commands and offers two helpers for JSON configuration texts.
 * Dump writes the stored pair's text to standard output without opening a session. Load reads and
 * checks a text through loadConfigurationText, reports its notices and writes the pair directly.
 * New enters a session and saves its configuration. In each command the arguments are checked
 * before any file is read or written.
 */
#include "programs/qj6150-cli/filecommands.h"

#include "core/data/configurationjsonloader.h"
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/i18n/messagetable.h"
#include "core/rules/checks/configurationtext.h"
#include "core/session/session.h"
#include "core/support/safefile.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

int runDump(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(u"file"_s, u"data file (.dat)"_s);
    const QString usage =
        QJ_TR("FileCommands", "usage: qj6150-cli dump FILE.dat").text(CliContext::language());
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The pair as stored, every byte of it, so that load gives the same pair
    // back: an open would show the data of this release's version and the
    // view from the first group.
    const QString path = QFileInfo(parser.positionalArguments().front()).absoluteFilePath();
    // pairText yields either the text or an error with its detail; a non-empty error means nothing
    // is printed.
    const DataFiles::PairText pair = DataFiles::pairText(path, CliContext::language());
    if (!pair.error.isEmpty()) {
        CliContext::error(pair.error + u'\n' + pair.detail);
        return kFailure;
    }
    return CliArguments::writeOutput(context, u"-"_s, pair.text) ? kSuccess : kFailure;
}

namespace {

// A configuration text read and checked; a fault is said on stderr.
std::optional<ConfigurationText::Loaded> loadConfigurationText(const QString &path)
{
    // Reads at most one byte past the loader's limit, so an oversize file is still noticed as too
    // large.
    const SafeFile::ReadResult file = SafeFile::read(path, ConfigurationJsonLoader::kMaxBytes + 1);
    if (!file.ok()) {
        CliContext::error(MessageTable::text(Message::FileError, CliContext::language()) + u'\n' +
                          file.error->text());
        return std::nullopt;
    }
    // An unset config means the text failed its checks; the reason is in error and is printed
    // after the path.
    ConfigurationText::Loaded loaded = ConfigurationText::load(file.bytes, CliContext::language());
    if (!loaded.config) {
        CliContext::error(path + u": "_s + loaded.error);
        return std::nullopt;
    }
    return loaded;
}

} // namespace

// Keeps only the configuration; the notices and the channel-file tail of the loaded text are
// dropped here.
std::optional<Configuration> readConfigurationText(const QString &path)
{
    std::optional<ConfigurationText::Loaded> loaded = loadConfigurationText(path);
    if (!loaded)
        return std::nullopt;
    return std::move(loaded->config);
}

bool isConfigurationText(const QString &path)
{
    // Goes by the name's ending alone: "A.JSON" counts, while "a.json.bak" does not.
    return path.endsWith(u".json"_s, Qt::CaseInsensitive);
}

// No session is entered: the pair is written straight from the loaded configuration.
int runLoad(CliContext &context, const QStringList &arguments)
{
    (void)context;
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    parser.addOption(output);
    const QString usage = QJ_TR("FileCommands", "usage: qj6150-cli load FILE.json -o FILE.dat")
                              .text(CliContext::language());
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    const QString input = parser.positionalArguments().front();
    const QString datPath = parser.value(output);
    if (const QString problem = CliArguments::dataFileProblem({datPath}); !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The output's pair must not contain the input text, so the JSON is never overwritten by its
    // own result.
    if (const QString problem =
            CliArguments::ownInputProblem(CliArguments::pairOf(datPath), {input});
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    const std::optional<ConfigurationText::Loaded> loaded = loadConfigurationText(input);
    if (!loaded)
        return kFailure;
    // What the windows would not let through is written as the text has it, and said.
    for (const QString &notice : loaded->notices)
        CliContext::error(input + u": "_s + notice);
    // writePair returns a failure only when something went wrong; an empty result means the pair
    // was written.
    if (const auto failure = DataFiles::writePair(QFileInfo(datPath).absoluteFilePath(),
                                                  *loaded->config, loaded->channelFileTail)) {
        CliContext::error(MessageTable::text(Message::FileError, CliContext::language()) + u'\n' +
                          failure->text());
        return kFailure;
    }
    return kSuccess;
}

int runNew(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    const QCommandLineOption band(u"band"_s, u"0 CB, 1 HF"_s, u"band"_s);
    parser.addOptions({output, band});
    // Parsed first so that the band's value can be read; only exactly "0" or "1" is accepted, so "
    // 0" or "CB" is a usage error.
    const bool parsed = parser.parse(arguments);
    const QString bandText = parser.value(band);
    const QString usage = QJ_TR("FileCommands", "usage: qj6150-cli new -o FILE.dat [--band 0|1]")
                              .text(CliContext::language());
    if (!parsed || !parser.isSet(output) || !parser.positionalArguments().isEmpty() ||
        (parser.isSet(band) && bandText != u"0"_s && bandText != u"1"_s))
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem({parser.value(output)});
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    context.enterSession();
    Session &session = context.session();
    // Only --band 0 changes the profile's band and reloads the defaults for a new file. With
    // --band 1, or no band, the session's start-up configuration is saved as it is.
    if (parser.isSet(band) && bandText == u"0"_s) {
        session.profile.setBandFromNumber(0);
        session.defaults().LoadDefaultData(DefaultData::Kind::New);
    }
    return session.dataFiles().SaveDataFile(QFileInfo(parser.value(output)).absoluteFilePath(),
                                            context.prompts())
               ? kSuccess
               : kFailure;
}
