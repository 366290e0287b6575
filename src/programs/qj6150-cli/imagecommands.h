#pragma once

#include "core/i18n/uitext.h"
#include <QStringList>

class CliContext;
class LinkImage;
class QCommandLineOption;
class QCommandLineParser;

// pack FILE.dat -o IMAGE.bin: the radio's memory image of a data file, as a
// write would send it.
int runPack(CliContext &context, const QStringList &arguments);
// unpack IMAGE.bin -o FILE.dat [--base BASE.dat]: a memory image applied as a
// completed read applies it, to BASE.dat or the default configuration.
int runUnpack(CliContext &context, const QStringList &arguments);

// Writes the 9477 bytes of an image file ("-": standard output); false (said
// on stderr) when it cannot.
bool writeImageFile(CliContext &context, const QString &path, const LinkImage &image);

// Opens a data file as File Open does (its checks and messages included).
bool openDataFile(CliContext &context, const QString &path);

// Why the channel file of a data file cannot give all its channels (missing,
// short, not a regular file); empty when it can, or when the data file itself
// cannot be read (opening it says why).
QString missingChannelsProblem(const QString &path);

// The check before a write of the open configuration (WriteCheck): true when
// it keeps the radio's rules. Otherwise every fault is listed on stderr, and
// the write is refused unless `force` (--force) asks for it anyway.
bool checkBeforeWrite(CliContext &context, bool force);

// The option that lets a command take such a pair, with the defaults' channels
// in place of the ones it lacks.
const QCommandLineOption &allowMissingChannelsOption();
// Says on stderr why the pair is refused when it is not whole and the option
// is not given: `refusal` (its %1 the data file) with the channel file's
// problem, then `hint`, what the option would do. False when the command may
// go on.
bool refusedAsNotWhole(const QCommandLineParser &parser, const QString &path, const UiText &refusal,
                       const UiText &hint);
