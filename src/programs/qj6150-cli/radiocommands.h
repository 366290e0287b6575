#pragma once

#include <QStringList>

class CliContext;

// read (--port COMn | --device PATH | --demo-radio) -o FILE.dat [--image IMAGE.bin]
int runRead(CliContext &context, const QStringList &arguments);
// write (--port COMn | --device PATH | --demo-radio) FILE.dat
int runWrite(CliContext &context, const QStringList &arguments);
