/*
 * Shared checks and writers for the CLI commands. Writes to standard output go through
 * writeStandardOutput, which keeps the first failure's errno in a static. outputProblem reports
 * that static at the end, after a last flush. File outputs go through SafeFile and are reported at
 * once, and messages that echo user input pass it through shown.
 */
#include "programs/qj6150-cli/cliarguments.h"

#include "core/data/datafiles.h"
#include "core/i18n/messagetable.h"
#include "core/session/session.h"
#include "core/support/safefile.h"
#include "core/support/samefile.h"
#include "core/support/systemerror.h"
#include "programs/qj6150-cli/clicontext.h"

#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace CliArguments {

bool isStandardOutput(const QString &path)
{
    return path == u"-"_s;
}

int usageError(const QString &problem, const QString &usage)
{
    if (!problem.isEmpty())
        CliContext::error(problem);
    // The usage line is printed even without a problem text, and the usage exit status is
    // returned.
    CliContext::error(usage);
    return kUsage;
}

int usageError(const QCommandLineParser &parser, const QString &usage)
{
    // The parser's sentence holds the option as it was given.
    return usageError(shown(parser.errorText()), usage);
}

bool isDataFile(const QString &path)
{
    return DataFiles::isDataFileName(path);
}

QString dataFileProblem(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Only the first offending path is named.
        if (!isDataFile(path))
            return QJ_TR("CliArguments", "%1: a data file's name must end in .dat")
                .text(CliContext::language())
                .arg(shown(path));
    }
    return {};
}

std::optional<int> portNumber(QString text)
{
    text = text.trimmed();
    // The prefix is optional and case-insensitive: "com7" and "7" both give 7, while "COM0" and
    // "COMx" give nothing.
    if (text.startsWith(u"COM"_s, Qt::CaseInsensitive))
        text = text.mid(3);
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > 32767)
        return std::nullopt;
    return number;
}

QStringList pairOf(const QString &datPath)
{
    return {datPath, DataFiles::companionPathOf(datPath)};
}

QString ownInputProblem(const QStringList &outputs, const QStringList &inputs)
{
    for (const QString &output : outputs) {
        if (isStandardOutput(output))
            continue;
        // inputAt gives the input that the output resolves to, or an empty string when there is
        // none.
        if (const QString input = SameFile::inputAt(output, inputs); !input.isEmpty()) {
            return QJ_TR("CliArguments", "%1 would write over %2: choose another output")
                .text(CliContext::language())
                .arg(shown(output), shown(input));
        }
    }
    return {};
}

namespace {

// The reason of the first write to standard output that failed, or 0.
int &outputError()
{
    static int error = 0;
    return error;
}

bool writeStandardOutput(const QByteArray &bytes)
{
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // A write counts only when every byte went out and the flush succeeded.
    if (written == size_t(bytes.size()) && std::fflush(stdout) == 0)
        return true;
    // Only the first failure is kept. A short write that left errno at 0 is recorded as EIO.
    if (outputError() == 0)
        outputError() = errno != 0 ? errno : EIO;
    return false;
}

} // namespace

bool writeOutput(CliContext &context, const QString &path, const QByteArray &bytes)
{
    if (isStandardOutput(path))
        return writeStandardOutput(bytes);
    // An empty result means the file was written. A failure carries the text shown under the
    // translated file-error line.
    if (const auto failure = SafeFile::write(path, bytes)) {
        CliContext::error(
            MessageTable::text(Message::FileError, context.session().settings.language) + u'\n' +
            failure->text());
        return false;
    }
    return true;
}

bool print(const QString &text)
{
    return writeStandardOutput(text.toUtf8());
}

QString outputProblem()
{
    // What was written through other streams shows in the stream's error flag.
    errno = 0;
    // A failed flush records the errno it set, which was cleared just before.
    if (std::fflush(stdout) != 0 && outputError() == 0)
        outputError() = errno;
    if (std::ferror(stdout) && outputError() == 0)
        outputError() = errno != 0 ? errno : EIO;
    if (outputError() == 0)
        return {};
    return QJ_TR("CliArguments", "standard output could not be written: ")
               .text(CliContext::language()) +
           qt_error_string(outputError());
}

QString shown(const QString &value)
{
    // Enough for a path of a few folders; the name at its end stays.
    constexpr qsizetype kLongest = 80;
    // A longer value keeps 49 characters, an ellipsis and its last 30, which makes 80 in all.
    constexpr qsizetype kTail = 30;
    QString text = value;
    for (QChar &c : text) {
        // Control characters such as newline or tab become blanks, so an echoed value stays on one
        // line of the message.
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    if (text.size() > kLongest)
        text = text.left(kLongest - kTail - 1) + u'…' + text.right(kTail);
    return text;
}

} // namespace CliArguments
