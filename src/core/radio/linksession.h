#pragma once

#include "core/data/sessionstate.h"
#include "core/i18n/noticequeue.h"
#include "core/radio/comports.h"
#include "core/radio/portsettings.h"
#include "core/radio/serialportsource.h"
#include "core/radio/transferkind.h"
#include "core/support/dailylog.h"
#include "core/support/inifile.h"

#include <memory>
#include <vector>

// The session as the transfers see it: the port and its settings ini, the
// daily log, the notices queued during a transfer and the transfer running.
struct LinkSession : SessionState
{
    static constexpr auto kSettingsSection = "language";

    IniFile settingsIni;
    DailyLog dailyLog;
    PortSettings Ports;
    NoticeQueue Notices;
    TransferKind Transfer = TransferKind::Idle;

    // Where the serial ports come from, and the built-in demo radio's device
    // while it runs (listed as COM200).
    std::shared_ptr<SerialPortSource> PortSource = std::make_shared<SystemSerialPortSource>();
    QString DemoRadioDevice;

    std::vector<ComPorts::Entry> comPorts() const
    {
        return ComPorts::list(settingsIni, *PortSource, DemoRadioDevice);
    }
    QString deviceForPort(int number) const
    {
        return ComPorts::deviceFor(number, settingsIni, *PortSource, DemoRadioDevice);
    }

    // Writes a key of section "language" in the settings ini.
    bool writeSetting(const QString &key, const QString &value) const
    {
        return settingsIni.write(QString::fromLatin1(kSettingsSection), key, value);
    }
    QString readSetting(const QString &key) const
    {
        return settingsIni.read(QString::fromLatin1(kSettingsSection), key);
    }
};
