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
    CliContext::error(usage);
    return kUsage;
}

int usageError(const QCommandLineParser &parser, const QString &usage)
{
    return usageError(parser.errorText(), usage);
}

bool isDataFile(const QString &path)
{
    return DataFiles::isDataFileName(path);
}

QString dataFileProblem(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!isDataFile(path))
            return u"%1: a data file's name must end in .dat"_s.arg(path);
    }
    return {};
}

std::optional<int> portNumber(QString text)
{
    text = text.trimmed();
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
        if (const QString input = SameFile::inputAt(output, inputs); !input.isEmpty()) {
            return u"%1 would write over %2: choose another output"_s.arg(output, input);
        }
    }
    return {};
}

bool writeOutput(CliContext &context, const QString &path, const QByteArray &bytes)
{
    const QString fileError =
        MessageTable::text(Message::FileError, context.session().settings.language);
    if (isStandardOutput(path)) {
        const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        if (written == size_t(bytes.size()) && std::fflush(stdout) == 0)
            return true;
        CliContext::error(fileError + u"\nstandard output: "_s + SystemError::text(errno, 0));
        return false;
    }
    if (const auto failure = SafeFile::write(path, bytes)) {
        CliContext::error(fileError + u'\n' + failure->text());
        return false;
    }
    return true;
}

} // namespace CliArguments
