/*
 * Writes a run tree of one release into base, a Version.ini naming Z100 beside an empty Z100
 * program folder, then starts a session on that folder; the error text is set only when one of the
 * two steps fails.
 */
#include "benchsession.h"

#include "core/session/session.h"
#include "core/session/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

std::unique_ptr<Session> startBenchSession(const QTemporaryDir &base, QString *error)
{
    // error must point to a string, because it is written without a check on both failure paths.
    if (!base.isValid() || !QDir(base.path()).mkpath(u"Z100"_s)) {
        *error = u"no scratch folder"_s;
        return nullptr;
    }
    QFile ini(base.filePath(u"Version.ini"_s));
    if (!ini.open(QIODevice::WriteOnly)) {
        *error = u"cannot write Version.ini"_s;
        return nullptr;
    }
    ini.write("[Version]\nCurrentVersion=Z100\nSoftVersionCount=1\nFirmVersionCount=1\n"
              "[Soft]\nVersion0=Z100\n[Firm]\nFirm0=Z100Z100\n");
    ini.close();
    StartOptions options;
    options.programFolder = base.filePath(u"Z100"_s);
    return startSession(options);
}
