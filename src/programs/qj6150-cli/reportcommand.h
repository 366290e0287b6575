#pragma once

#include <QStringList>

class CliContext;

// report FILE.dat [-o OUT.html|-]: the printed report of a data file pair as
// HTML, into a file or onto stdout.
int runReport(CliContext &context, const QStringList &arguments);
