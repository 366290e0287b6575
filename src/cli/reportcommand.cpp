/*
 * Implements the report command, which opens a data file and writes its printable report as UTF-8
 * HTML to a file or to standard output. runReport checks the arguments, enters the session and
 * opens the file through DataFiles. It builds the HTML from the working data, a heading taken from
 * the workspace and the workspace's language index. It then sends the bytes to stdout or hands
 * them to writeWhole.
 */
#include "cli/reportcommand.h"

#include "app/workspace.h"
#include "cli/clicontext.h"
#include "data/datafiles.h"
#include "report/reportcontent.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString kUsageText =
    u"usage: qj6150-cli report FILE.dat [-o OUT.html|-]\n"
    "  PDF is made by the desktop program (File > Export PDF) or by printing the HTML."_s;

// The whole text or nothing: the file appears only once completely written.
// An existing path that is no regular file (a folder, a device) is refused.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // A path that does not exist passes this check and is created by the save below.
    if (target.exists() && !target.isFile()) {
        CliContext::error(path + u": not a regular file"_s);
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. After a short
    // write or a failed commit, an existing file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        CliContext::error(path + u": "_s + file.errorString());
        return false;
    }
    return true;
}

} // namespace

int runReport(CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_s, u"HTML file to write, - for stdout"_s, u"file"_s);
    parser.addOption(output);
    parser.addPositionalArgument(u"file"_s, u"data file (.dat)"_s);
    const bool parsed = parser.parse(arguments);
    // Without -o the report goes to stdout, just as with "-o -".
    const QString target = parser.isSet(output) ? parser.value(output) : u"-"_s;
    // Only HTML is made here: PDF needs the text layout of the desktop libraries.
    const QString suffix = QFileInfo(target).suffix().toLower();
    // An empty -o value, or a suffix other than html or htm, is a usage error. "out.HTML" passes
    // because the suffix is lowercased first.
    if (!parsed || parser.positionalArguments().size() != 1 || target.isEmpty() ||
        (target != u"-"_s && suffix != u"html"_s && suffix != u"htm"_s)) {
        CliContext::error(kUsageText);
        return kUsage;
    }
    context.enterSession();
    Workspace &ws = context.ws();
    ws.CurrentFilePath = QFileInfo(parser.positionalArguments().front()).absoluteFilePath();
    if (!DataFiles(ws).OpenDataFile(context.prompts()))
        return kFailure;
    const QByteArray html =
        ReportContent::html(ws.WorkingData, ReportContent::Heading::of(ws), ws.LanguageIndex)
            .toUtf8();
    if (target == u"-"_s) {
        // Success needs every byte to be written and the flush to succeed.
        const bool written =
            std::fwrite(html.constData(), 1, size_t(html.size()), stdout) == size_t(html.size()) &&
            std::fflush(stdout) == 0;
        return written ? kSuccess : kFailure;
    }
    return writeWhole(target, html) ? kSuccess : kFailure;
}
