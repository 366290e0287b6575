#pragma once

#include "core/radio/ports/serialportsource.h"

#include <QSet>

// A port list a test can change, as adapters are plugged in and out, with
// devices the user may not open.
class FakePortSource : public SerialPortSource
{
public:
    explicit FakePortSource(QStringList devices = {}) { setDevices(std::move(devices)); }

    std::vector<SerialPortDetails> ports() const override { return m_ports; }
    PortAccess access(const QString &device) const override
    {
        return m_denied.contains(device) ? PortAccess{false, m_deniedGroup} : PortAccess{};
    }

    void setDevices(const QStringList &devices)
    {
        m_ports.clear();
        for (const QString &device : devices) {
            SerialPortDetails port;
            port.device = device;
            m_ports.push_back(std::move(port));
        }
    }
    void setPorts(std::vector<SerialPortDetails> ports) { m_ports = std::move(ports); }
    // The devices the user may not open, owned by `group`.
    void deny(QSet<QString> devices, QString group = QStringLiteral("dialout"))
    {
        m_denied = std::move(devices);
        m_deniedGroup = std::move(group);
    }

private:
    std::vector<SerialPortDetails> m_ports;
    QSet<QString> m_denied;
    QString m_deniedGroup;
};
