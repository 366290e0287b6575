#pragma once

#include "link/serialportsource.h"

// A port list a test can change, as adapters are plugged in and out.
class FakePortSource : public SerialPortSource
{
public:
    explicit FakePortSource(QStringList devices = {}) : m_devices(std::move(devices)) {}
    QStringList devices() const override { return m_devices; }
    void setDevices(QStringList devices) { m_devices = std::move(devices); }

private:
    QStringList m_devices;
};
