#pragma once

#include <QStringList>

class CliContext;

// diff A.dat B.dat [--all]: every difference, one line each (either side may be
// a JSON text, .json); exit 0 when the
// configurations are identical, 1 when they differ, 2 on a usage or file error.
int runDiff(CliContext &context, const QStringList &arguments);
// backups: the automatic backups, newest first.
int runBackups(CliContext &context, const QStringList &arguments);
