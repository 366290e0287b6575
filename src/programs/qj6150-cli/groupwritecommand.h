#pragma once

#include <QCommandLineOption>
#include <QStringList>

class CliContext;
class QCommandLineParser;

// write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
// [--repeat] [--no-backup]: every radio at once, one line per radio when it
// ends and a summary line.
namespace GroupWriteCommand {

const QCommandLineOption &repeatOption();
const QCommandLineOption &demoRadiosOption();
const QCommandLineOption &demoPacedOption();
const QCommandLineOption &demoFaultOption();

// More than one radio, one radio after another, or a group of demo radios.
bool isGroupWrite(const QCommandLineParser &parser, const QCommandLineOption &port,
                  const QCommandLineOption &device);

// The file is a checked data file; the session has been entered.
int run(CliContext &context, const QCommandLineParser &parser, const QString &dataPath,
        const QCommandLineOption &port, const QCommandLineOption &device, bool verify, bool backups,
        const QString &usage);

} // namespace GroupWriteCommand
