#pragma once

#include <QStringList>

class CliContext;

// export FILE.dat -o OUT.csv [--band CB|HF] [--group NAME] [--format qj|chirp]:
// the channels of a data file as CSV ("-o -": standard output).
int runExport(CliContext &context, const QStringList &arguments);

// import FILE.dat IN.csv -o OUT.dat [--format qj|chirp] [--band CB|HF --group NAME]:
// a CSV channel list applied to a data file and saved as another. A file with
// any error lists every one on stderr and writes nothing (exit 1).
int runImport(CliContext &context, const QStringList &arguments);
