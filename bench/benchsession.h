#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;
class Session;

// A session over a scratch run tree in `base` (a Version.ini of one release,
// Z100, and its program folder), for the benchmarks that drive real links.
// Returns nothing, with `error` set, when the tree cannot be made.
std::unique_ptr<Session> startBenchSession(const QTemporaryDir &base, QString *error);
