/*
 * Builds the HTML report of a data file pair for the command line. runReport runs every check
 * before it touches the session: the output name, the data file argument, a clash between the
 * output and the pair's own files, and a channel file that is not whole. Each refusal returns a
 * usage status with the translated usage text. Only after all checks pass does it enter the
 * session, open the pair, render the opened document through ReportContent and write the UTF-8
 * bytes to a file or to stdout.
 */
#include "programs/qj6150-cli/reportcommand.h"

#include "core/data/datafiles.h"
#include "core/exchange/reportcontent.h"
#include "core/session/session.h"
#include "programs/qj6150-cli/cliarguments.h"
#include "programs/qj6150-cli/clicontext.h"
#include "programs/qj6150-cli/imagecommands.h"

#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Kept as a translatable text and turned into words only when an error is shown, in the language
// CliContext reports at that moment.
const UiText kReportUsage =
    QJ_TR("ReportCommand",
          "usage: qj6150-cli report FILE.dat [-o OUT.html|-] [--allow-missing-channels]\n"
          "  PDF is made by the desktop program (File > Export PDF) or by printing the HTML.\n"
          "  A pair whose .fre is missing or short is refused unless --allow-missing-channels\n"
          "  is given.");

} // namespace

int runReport(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    // -o takes a value; when it is not given at all, the target becomes "-", which means stdout.
    const QCommandLineOption output(u"o"_s, u"HTML file to write, - for stdout"_s, u"file"_s);
    parser.addOptions({output, allowMissingChannelsOption()});
    parser.addPositionalArgument(u"file"_s, u"data file (.dat)"_s);
    const bool parsed = parser.parse(arguments);
    const QString target = parser.isSet(output) ? parser.value(output) : u"-"_s;
    // Only HTML is made here: PDF needs the text layout of the desktop libraries.
    const QString suffix = QFileInfo(target).suffix().toLower();
    // Accepted targets are "-" or a name whose suffix is html or htm in any case: "out.HTML"
    // passes, while "out.pdf", "report" and an empty -o value are usage errors. Exactly one
    // positional data file is required.
    if (!parsed || parser.positionalArguments().size() != 1 || target.isEmpty() ||
        (target != u"-"_s && suffix != u"html"_s && suffix != u"htm"_s))
        return CliArguments::usageError(parser, kReportUsage.text(CliContext::language()));
    if (const QString problem = CliArguments::dataFileProblem(parser.positionalArguments());
        !problem.isEmpty())
        return CliArguments::usageError(problem, kReportUsage.text(CliContext::language()));
    // The output target is checked against the files of the pair that the data file belongs to, so
    // the report cannot be written over the input it reads.
    if (const QString problem = CliArguments::ownInputProblem(
            {target}, CliArguments::pairOf(parser.positionalArguments().front()));
        !problem.isEmpty())
        return CliArguments::usageError(problem, kReportUsage.text(CliContext::language()));
    // The channels a pair lacks would be reported as the defaults' ones.
    if (refusedAsNotWhole(
            parser, parser.positionalArguments().front(),
            QJ_TR("ReportCommand", "not reported: the channel file of %1 is not whole"),
            QJ_TR("ReportCommand", "--allow-missing-channels reports it with the channels it "
                                   "lacks taken from the defaults")))
        return kUsage;
    // The session is entered only after every argument check has passed, so a refused call returns
    // before any session exists.
    context.enterSession();
    Session &session = context.session();
    // The path is made absolute before it is opened. A failed open gives kFailure, which is kept
    // apart from the kUsage of the argument checks above.
    if (!session.dataFiles().OpenDataFile(
            QFileInfo(parser.positionalArguments().front()).absoluteFilePath(), context.prompts()))
        return kFailure;
    // The report is built from the opened document, the session's heading and its language
    // setting, and is then encoded as UTF-8.
    const QByteArray html = ReportContent::html(session.document.data(), session.reportHeading(),
                                                session.settings.language)
                                .toUtf8();
    return CliArguments::writeOutput(context, target, html) ? kSuccess : kFailure;
}
