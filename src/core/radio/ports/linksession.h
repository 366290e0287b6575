#pragma once

#include "core/data/dataprofile.h"
#include "core/data/programsettings.h"
#include "core/data/versionmanager.h"
#include "core/i18n/noticequeue.h"
#include "core/radio/ports/comports.h"
#include "core/radio/ports/inprocessline.h"
#include "core/radio/ports/portsettings.h"
#include "core/radio/ports/serialportsource.h"
#include "core/radio/ports/transferkind.h"
#include "core/support/dailylog.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <vector>

// The link's own state: the port and its settings, the daily log, the notices
// queued during a transfer and the transfer running. The session owns it; it
// refers to the session's settings, data profile and version pairing, which
// the link reads (the language, the model the radio must be) and uses (the
// pairing, to offer another release).
struct LinkSession
{
    LinkSession(ProgramSettings &programSettings, DataProfile &dataProfile,
                VersionManager &versionPairing)
        : settings(programSettings), profile(dataProfile), versions(versionPairing)
    {
    }

    ProgramSettings &settings;
    DataProfile &profile;
    VersionManager &versions;

    DailyLog dailyLog;
    PortSettings ports;
    NoticeQueue notices;
    TransferKind transfer = TransferKind::Idle;

    // Where the serial ports come from, and the built-in demo radio's device
    // while it runs (listed as COM200); a group of demo radios adds COM201 upward.
    std::shared_ptr<SerialPortSource> portSource = std::make_shared<SystemSerialPortSource>();
    QString demoRadioDevice;
    QStringList moreDemoRadioDevices;
    // Devices that are lines inside this program (demo radios without
    // pseudo-terminals), by device name; the serial link opens them instead.
    QHash<QString, QPointer<InProcessLine>> inProcessLines;

    QStringList demoRadioDevices() const
    {
        return QStringList{demoRadioDevice} + moreDemoRadioDevices;
    }
    std::vector<ComPorts::Entry> comPorts() const
    {
        return ComPorts::list(settings.ini.file(), *portSource, demoRadioDevices());
    }
    QString deviceForPort(int number) const
    {
        return ComPorts::deviceFor(number, settings.ini.file(), *portSource, demoRadioDevices());
    }
};
