#pragma once

#include <QCommandLineOption>
#include <QStringList>

class CliContext;
class QCommandLineParser;

// write FILE.dat --port COMa --port COMb ... [--device PATH ...] [--verify]
// [--repeat] [--no-backup]: every radio at once, one line per radio when it
// ends and a summary line. A single radio is a group of one that says what a
// single write always said.
namespace GroupWriteCommand {

const QCommandLineOption &repeatOption();
const QCommandLineOption &demoRadiosOption();
const QCommandLineOption &demoPacedOption();
const QCommandLineOption &demoFaultOption();

// More than one radio, one radio after another, or a group of demo radios.
bool isGroupWrite(const QCommandLineParser &parser, const QCommandLineOption &port,
                  const QCommandLineOption &device);

// The write command's options that name the radios.
struct Ports
{
    const QCommandLineOption &port;
    const QCommandLineOption &device;
    const QCommandLineOption &demoRadio;
};

// The file is a checked data file.
int run(CliContext &context, const QCommandLineParser &parser, const QString &dataPath,
        const Ports &ports, bool verify, bool backups, const QString &usage);

} // namespace GroupWriteCommand
