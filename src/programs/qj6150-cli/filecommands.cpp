#include "programs/qj6150-cli/filecommands.h"

#include "core/data/configurationjson.h"
#include "core/data/configurationjsonloader.h"
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/i18n/messagetable.h"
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
    const QString usage = u"usage: qj6150-cli dump FILE.dat"_s;
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    // The pair as stored, every byte of it, so that load gives the same pair
    // back: an open would show the data of this release's version and the
    // view from the first group.
    const QString path = QFileInfo(parser.positionalArguments().front()).absoluteFilePath();
    const DataFiles::PairContents pair = DataFiles::readPair(path, Language::English);
    if (!pair.error.isEmpty()) {
        CliContext::error(pair.error + u'\n' + pair.detail);
        return kFailure;
    }
    // Channels missing from the pair would be dumped as empty records.
    if (!pair.channelProblem.isEmpty()) {
        CliContext::error(
            u"cannot dump %1: its channel file is not whole\n"_s.arg(CliArguments::shown(path)) +
            pair.channelProblem);
        return kFailure;
    }
    return CliArguments::writeOutput(context, u"-"_s, ConfigurationJson::toText(pair.config))
               ? kSuccess
               : kFailure;
}

std::optional<Configuration> readConfigurationText(const QString &path)
{
    const SafeFile::ReadResult file = SafeFile::read(path, ConfigurationJsonLoader::kMaxBytes + 1);
    if (!file.ok()) {
        CliContext::error(MessageTable::text(Message::FileError, Language::English) + u'\n' +
                          file.error->text());
        return std::nullopt;
    }
    ConfigurationJsonLoader::Result loaded = ConfigurationJsonLoader::load(file.bytes);
    if (!loaded.config)
        CliContext::error(path + u": "_s + loaded.error);
    return std::move(loaded.config);
}

bool isConfigurationText(const QString &path)
{
    return path.endsWith(u".json"_s, Qt::CaseInsensitive);
}

int runLoad(CliContext &context, const QStringList &arguments)
{
    (void)context;
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"data file to write"_s, u"file"_s);
    parser.addOption(output);
    const QString usage = u"usage: qj6150-cli load FILE.json -o FILE.dat"_s;
    if (!parser.parse(arguments) || !parser.isSet(output) ||
        parser.positionalArguments().size() != 1)
        return CliArguments::usageError(parser, usage);
    const QString input = parser.positionalArguments().front();
    const QString datPath = parser.value(output);
    if (const QString problem = CliArguments::dataFileProblem({datPath}); !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    if (const QString problem =
            CliArguments::ownInputProblem(CliArguments::pairOf(datPath), {input});
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    const std::optional<Configuration> config = readConfigurationText(input);
    if (!config)
        return kFailure;
    if (const auto failure = DataFiles::writePair(QFileInfo(datPath).absoluteFilePath(), *config)) {
        CliContext::error(MessageTable::text(Message::FileError, Language::English) + u'\n' +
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
    const bool parsed = parser.parse(arguments);
    const QString bandText = parser.value(band);
    const QString usage = u"usage: qj6150-cli new -o FILE.dat [--band 0|1]"_s;
    if (!parsed || !parser.isSet(output) || !parser.positionalArguments().isEmpty() ||
        (parser.isSet(band) && bandText != u"0"_s && bandText != u"1"_s))
        return CliArguments::usageError(parser, usage);
    if (const QString problem = CliArguments::dataFileProblem({parser.value(output)});
        !problem.isEmpty())
        return CliArguments::usageError(problem, usage);
    context.enterSession();
    Session &session = context.session();
    if (parser.isSet(band) && bandText == u"0"_s) {
        session.profile.setBandFromNumber(0);
        session.defaults().LoadDefaultData(DefaultData::Kind::New);
    }
    return session.dataFiles().SaveDataFile(QFileInfo(parser.value(output)).absoluteFilePath(),
                                            context.prompts())
               ? kSuccess
               : kFailure;
}
