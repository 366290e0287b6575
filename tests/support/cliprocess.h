#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

// A run of qj6150-cli from the build's run tree.
struct CliRun
{
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the command line companion to its end. The event loop keeps running
// meanwhile, so a simulated radio of the calling process can answer it.
CliRun runCli(const QStringList &arguments);
// The same with the program copied into another run tree's program folder,
// optionally in another environment.
CliRun runCliIn(const QString &programFolder, const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
// The same with the process set up further before it starts (its standard
// output sent elsewhere, say).
CliRun runCliWith(const QStringList &arguments, const std::function<void(QProcess &)> &prepare);
// Copies the build's qj6150-cli into a program folder; false when it cannot.
bool installCli(const QString &programFolder);
