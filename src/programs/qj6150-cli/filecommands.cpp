#include "programs/qj6150-cli/filecommands.h"

#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/session/session.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonDocument>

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
    context.enterSession();
    Session &session = context.session();
    if (!session.dataFiles().OpenDataFile(
            QFileInfo(parser.positionalArguments().front()).absoluteFilePath(), context.prompts()))
        return kFailure;
    const QByteArray json = QJsonDocument(configurationToJson(session.document.data())).toJson();
    return CliArguments::writeOutput(context, u"-"_s, json) ? kSuccess : kFailure;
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
