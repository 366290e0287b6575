#include "link/portlist.h"

#include "app/workspace.h"
#include "support/numbertext.h"

using namespace Qt::StringLiterals;

namespace PortList {

Listing ListSerialPorts(const Workspace &workspace)
{
    Listing listing;
    for (const ComPorts::Entry &port : workspace.comPorts()) {
        // At most three digits of a port name are kept, as the system map is read.
        listing.entries << u"COM"_s + port.text().mid(3, 3).trimmed();
    }
    if (!listing.entries.isEmpty())
        listing.first = numberOf(listing.entries.front());
    return listing;
}

int numberOf(const QString &entry)
{
    return NumberText::toInt16(entry.mid(3)).value_or(0);
}

} // namespace PortList
