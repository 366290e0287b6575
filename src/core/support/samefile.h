#pragma once

#include <QString>
#include <QStringList>

// Whether two names reach one file, so that a command never writes over what
// it reads. Files that exist are told apart by device and inode (on Windows by
// volume serial number and file index), which sees through symbolic and hard
// links and every spelling of a path; a file not there yet by where it would
// be made: the canonical path of its folder and its name (in any letter case
// on Windows).
namespace SameFile {

bool same(const QString &a, const QString &b);

// The first of `inputs` that writing `output` would replace; empty when none.
QString inputAt(const QString &output, const QStringList &inputs);

} // namespace SameFile
