#pragma once

#include <QStringList>

class CliContext;

// dump FILE.dat: the pair opened as File Open does, printed as JSON.
int runDump(CliContext &context, const QStringList &arguments);
// new -o FILE.dat [--band 0|1]: the start-up default configuration saved.
int runNew(CliContext &context, const QStringList &arguments);
