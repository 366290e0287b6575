/*
 * On Unix, gives the name a port is opened by and whether the user may open it, judged from file
 * permissions without opening the device, with the device's group named when access is denied.
 */
#include "core/radio/ports/serialportsource.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

QString SystemSerialPortSource::deviceOf(const QSerialPortInfo &info)
{
    return info.systemLocation();
}

PortAccess SystemSerialPortSource::refusalOf(const QString &device)
{
    const QFileInfo info(device);
    // Refused although the device may be used by this user: someone else has it.
    if (info.exists() && info.isReadable() && info.isWritable())
        return {};
    return {false, info.group()};
}

PortAccess SystemSerialPortSource::access(const QString &device) const
{
    const QByteArray path = QFile::encodeName(device);
    // Any failure other than EACCES or EPERM, such as a missing device, counts as allowed here, so
    // only a permission refusal is reported as denied.
    if (::access(path.constData(), R_OK | W_OK) == 0 || (errno != EACCES && errno != EPERM))
        return {};
    PortAccess denied{false, {}};
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) == 0) {
        // getgrgid_r with a fixed buffer: group entries are short.
        struct group entry
        {
        };
        struct group *found = nullptr;
        char buffer[4096];
        // If the group lookup fails, the result stays denied with an empty group.
        if (::getgrgid_r(info.st_gid, &entry, buffer, sizeof buffer, &found) == 0 && found)
            denied.group = QString::fromLocal8Bit(found->gr_name);
    }
    return denied;
}
