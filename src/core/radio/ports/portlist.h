#pragma once

#include "core/i18n/language.h"
#include "core/radio/ports/comports.h"
#include "core/radio/ports/serialportsource.h"

#include <QStringList>
#include <vector>

struct LinkSession;

// The entries offered in the port dialog. Each names its COM number first and
// then explains it: "COM33 — /dev/ttyUSB0 — FTDI FT232R USB UART (0403:6001)",
// "COM200 — demo radio", with "(no permission)" for a device the user may not
// open. Only the number is stored.
namespace PortList {

struct Item
{
    int number = 0;
    QString text;
    QString device;
    PortAccess access;

    friend bool operator==(const Item &, const Item &) = default;
};

struct Listing
{
    std::vector<Item> items;
    int first = 0; // number of the first entry, 0 when there is none

    QStringList texts() const;
    friend bool operator==(const Listing &, const Listing &) = default;
};

Listing ListSerialPorts(const LinkSession &workspace);

// The entry of one port; `details` is what the system tells about its device
// (nullptr when nothing), `demo` marks the built-in demo radio.
Item describe(const ComPorts::Entry &port, const SerialPortDetails *details, bool demo,
              const PortAccess &access, Language language);

// Why the user may not open the entry's device and how to fix it; "" when allowed.
QString permissionHelp(const Item &item, Language language);

// The number in an entry text ("COM5" and "COM5 — /dev/ttyS4" give 5); 0 when
// no number follows "COM".
int numberOf(const QString &entry);

} // namespace PortList
