/*
 * Runs the qj6150-cli program and returns its exit code, standard output bytes and standard error
 * text. By default the program is taken from the folder named by QJ_TEST_PROGRAM_DIR; runCliIn
 * names another folder and environment, and runCliWith lets the caller adjust the QProcess before
 * it starts. All three go through run, which waits on a QSignalSpy so the calling thread's event
 * loop keeps turning while the child runs.
 */
#include "support/cliprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

CliRun runCli(const QStringList &arguments)
{
    return runCliIn(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR"), arguments);
}

bool installCli(const QString &programFolder)
{
    const QString program = QDir(programFolder).filePath(u"qj6150-cli"_s);
    // Each step runs only if the one before it succeeded; QFile::copy fails when the target
    // already exists, so a second install into the same folder returns false.
    return QDir().mkpath(programFolder) &&
           QFile::copy(QDir(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR")).filePath(u"qj6150-cli"_s),
                       program) &&
           QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {

CliRun run(const QString &programFolder, const QStringList &arguments,
           const QProcessEnvironment &environment, const std::function<void(QProcess &)> &prepare)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(QDir(programFolder).filePath(u"qj6150-cli"_s));
    process.setArguments(arguments);
    if (prepare)
        prepare(process);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start();
    // After two minutes without the finished signal the whole test process aborts instead of
    // returning a partial result.
    if (!finished.wait(120'000))
        qFatal("qj6150-cli did not finish");
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

CliRun runCliIn(const QString &programFolder, const QStringList &arguments,
                const QProcessEnvironment &environment)
{
    return run(programFolder, arguments, environment, {});
}

CliRun runCliWith(const QStringList &arguments, const std::function<void(QProcess &)> &prepare)
{
    return run(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR"), arguments,
               QProcessEnvironment::systemEnvironment(), prepare);
}
