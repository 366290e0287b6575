#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class CliContext;
class QCommandLineParser;

// Checks and outputs shared by the commands.
namespace CliArguments {

// "-" as an output: standard output.
bool isStandardOutput(const QString &path);

// A usage error: what the parser found wrong (an unknown option names itself),
// then the command's usage line. Returns the usage exit status.
int usageError(const QCommandLineParser &parser, const QString &usage);
int usageError(const QString &problem, const QString &usage);

// A data file argument must end in ".dat": its channel file's name is made
// from the last three characters.
bool isDataFile(const QString &path);
// The usage problem of the first argument that is not a data file name; empty
// when all are.
QString dataFileProblem(const QStringList &paths);

// A serial port as "COM3" or "3", 1..32767.
std::optional<int> portNumber(QString text);

// A data file and its channel file.
QStringList pairOf(const QString &datPath);

// The usage problem when any of `outputs` is one of `inputs` (through links or
// another spelling of the path as well); empty when none is. "-" is no file.
QString ownInputProblem(const QStringList &outputs, const QStringList &inputs);

// Writes a whole output file (or standard output for "-"); a failure of a
// file is said on stderr as "file error." with the file and the reason, one of
// standard output at the end (see outputProblem).
bool writeOutput(CliContext &context, const QString &path, const QByteArray &bytes);

// Text for standard output; false when it could not be written.
bool print(const QString &text);

// Why standard output could not be written whole (a full disk, a reader that
// went away), once everything is flushed; empty when it was.
QString outputProblem();

// A value the user gave (an argument, a name) as a message echoes it: control
// characters as blanks, and a long one cut in the middle to a readable length.
QString shown(const QString &value);

} // namespace CliArguments
