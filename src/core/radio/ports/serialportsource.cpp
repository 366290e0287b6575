#include "core/radio/ports/serialportsource.h"

#include <QFile>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QStringList SerialPortSource::devices() const
{
    QStringList result;
    for (const SerialPortDetails &port : ports())
        result << port.device;
    return result;
}

std::vector<SerialPortDetails> SystemSerialPortSource::ports() const
{
    std::vector<SerialPortDetails> result;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortDetails port{info.systemLocation(), info.manufacturer().trimmed(),
                               info.description().trimmed()};
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            port.vendorId = info.vendorIdentifier();
            port.productId = info.productIdentifier();
        }
        result.push_back(std::move(port));
    }
    return result;
}

PortAccess SystemSerialPortSource::access(const QString &device) const
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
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
        if (::getgrgid_r(info.st_gid, &entry, buffer, sizeof buffer, &found) == 0 && found)
            denied.group = QString::fromLocal8Bit(found->gr_name);
    }
    return denied;
#else
    Q_UNUSED(device);
    return {};
#endif
}
