/*
 * Turns the platform's port list into SerialPortDetails, and builds the plain device list from
 * whatever ports() a source returns, so a test source gets devices() as well.
 */
#include "core/radio/ports/serialportsource.h"

#include <QSerialPortInfo>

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
        SerialPortDetails port{deviceOf(info), info.manufacturer().trimmed(),
                               info.description().trimmed()};
        // The identifiers stay -1 unless both are known, so a port never carries a vendor without
        // a product.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            port.vendorId = info.vendorIdentifier();
            port.productId = info.productIdentifier();
        }
        result.push_back(std::move(port));
    }
    return result;
}
