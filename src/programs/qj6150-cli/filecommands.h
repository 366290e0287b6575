#pragma once

#include "core/data/configuration.h"

#include <QStringList>
#include <optional>

class CliContext;

// dump FILE.dat: the pair as stored, printed as the configuration's JSON text.
int runDump(CliContext &context, const QStringList &arguments);
// new -o FILE.dat [--band 0|1]: the start-up default configuration saved.
int runNew(CliContext &context, const QStringList &arguments);
// load FILE.json -o FILE.dat: the pair the JSON text describes, written whole
// or not at all; a fault names its JSON path and reason (exit 1).
int runLoad(CliContext &context, const QStringList &arguments);

// Names ending in ".json" (any letter case) name a configuration text.
bool isConfigurationText(const QString &path);
// A configuration text read and checked; a fault is said on stderr.
std::optional<Configuration> readConfigurationText(const QString &path);
