#include "support/cliprocess.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

CliRun runCli(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QDir(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR")).filePath(u"qj6150-cli"_s));
    process.setArguments(arguments);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start();
    if (!finished.wait(120'000))
        qFatal("qj6150-cli did not finish");
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
