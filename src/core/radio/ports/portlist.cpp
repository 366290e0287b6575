/*
 * Turns the COM list into display items. ListSerialPorts takes one snapshot of the system's ports,
 * builds the list from it and describes each entry with that snapshot's details and the live
 * source's access answer. Demo radios get a short label and default access. permissionHelp yields
 * advice only for an item that may not be opened, and numberOf reads the number back from an
 * item's "COM<digits>" text.
 */
#include "core/radio/ports/portlist.h"

#include "core/i18n/uitext.h"
#include "core/radio/ports/linksession.h"
#include "core/support/numbertext.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace PortList {

namespace {

const QString kDash = u" \u2014 "_s;

// One reading of the system's ports, so the list and its details agree.
class PortSnapshot : public SerialPortSource
{
public:
    explicit PortSnapshot(std::vector<SerialPortDetails> ports) : m_ports(std::move(ports)) {}
    std::vector<SerialPortDetails> ports() const override { return m_ports; }
    // Access is asked of the live source in ListSerialPorts, not of the snapshot.
    PortAccess access(const QString &) const override { return {}; }

    // The details of `device`, also when it is named through a link
    // (/dev/serial/by-id/... in the settings ini).
    const SerialPortDetails *find(const QString &device) const
    {
        for (const SerialPortDetails &port : m_ports) {
            if (port.device == device)
                return &port;
        }
        // A path that does not exist resolves to an empty text; one that resolves to itself is no
        // link, and searching again would only repeat the first loop.
        const QString target = QFileInfo(device).canonicalFilePath();
        if (target.isEmpty() || target == device)
            return nullptr;
        for (const SerialPortDetails &port : m_ports) {
            if (port.device == target)
                return &port;
        }
        return nullptr;
    }

private:
    std::vector<SerialPortDetails> m_ports;
};

QString hex4(int id)
{
    return QString::number(id, 16).rightJustified(4, u'0');
}

} // namespace

QStringList Listing::texts() const
{
    QStringList result;
    for (const Item &item : items)
        result << item.text;
    return result;
}

Item describe(const ComPorts::Entry &port, const SerialPortDetails *details, bool demo,
              const PortAccess &access, Language language)
{
    Item item;
    // At most three digits of a port name are kept, as the system map is read.
    const QString com = u"COM"_s + port.text().mid(3, 3).trimmed();
    item.number = numberOf(com);
    item.device = port.device;
    if (demo) {
        item.text = com + kDash + QJ_TR("PortList", "demo radio").text(language);
        return item;
    }
    item.access = access;
    QStringList parts{com};
    // The device is named only when it differs from the COM text, so a Windows "COM3" is not
    // repeated.
    if (!port.device.isEmpty() && port.device.compare(com, Qt::CaseInsensitive) != 0)
        parts << port.device;
    if (details) {
        QStringList about;
        if (!details->manufacturer.isEmpty())
            about << details->manufacturer;
        if (!details->description.isEmpty() && details->description != details->manufacturer)
            about << details->description;
        // Both ids must be known; they print as four lowercase hex digits, e.g. 0x67B and 0x2303
        // give (067b:2303).
        if (details->vendorId >= 0 && details->productId >= 0)
            about << u'(' + hex4(details->vendorId) + u':' + hex4(details->productId) + u')';
        if (!about.isEmpty())
            parts << about.join(u' ');
    }
    item.text = parts.join(kDash);
    // The suffix stays in the text, so numberOf still finds the number after "COM".
    if (!access.allowed)
        item.text += u' ' + QJ_TR("PortList", "(no permission)").text(language);
    return item;
}

QString permissionHelp(const Item &item, Language language)
{
    if (item.access.allowed)
        return {};
    // With no group known, the advice names dialout and leaves out the ownership clause; %1 is the
    // device, %2 that clause, %3 the group.
    const QString group = item.access.group.isEmpty() ? u"dialout"_s : item.access.group;
    const QString owner = item.access.group.isEmpty()
                              ? QString()
                              : QJ_TR("PortList", " (it belongs to the group %1)")
                                    .text(language)
                                    .arg(item.access.group);
    const UiText help = QJ_TR(
        "PortList",
        "You may not open %1%2. Add yourself to the %3 group: sudo adduser $USER %3, then log "
        "in again. Or install the udev rule for programming cables (README, \"Connecting the "
        "radio\"), which lets the logged-in user open them.");
    return help.text(language).arg(item.device, owner, group);
}

Listing ListSerialPorts(const LinkSession &workspace)
{
    const PortSnapshot snapshot(workspace.portSource->ports());
    Listing listing;
    const QStringList demoDevices = workspace.demoRadioDevices();
    // The snapshot also serves as the list's source, so every device listed has its details in the
    // same reading.
    const auto ports = ComPorts::list(workspace.settings.ini.file(), snapshot, demoDevices);
    for (const ComPorts::Entry &port : ports) {
        // A port is a demo radio only when its device text equals one of the demo devices exactly.
        const bool demo = !port.device.isEmpty() && demoDevices.contains(port.device);
        const PortAccess access = demo ? PortAccess{} : workspace.portSource->access(port.device);
        listing.items.push_back(
            describe(port, snapshot.find(port.device), demo, access, workspace.settings.language));
    }
    // When no port is listed, first keeps the value it was created with.
    if (!listing.items.empty())
        listing.first = listing.items.front().number;
    return listing;
}

// Reads the digits after the first three characters up to the first non-digit: "COM12 — ttyS11"
// gives 12, and text without digits or a number that toInt16 gives no value for gives 0.
int numberOf(const QString &entry)
{
    qsizetype end = 3;
    while (end < entry.size() && entry.at(end).isDigit())
        ++end;
    return NumberText::toInt16(entry.mid(3, end - 3)).value_or(0);
}

} // namespace PortList
