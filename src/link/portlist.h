#pragma once

#include <QStringList>

class Workspace;

// The entries offered in the port dialog ("COM3", "COM5", ...).
namespace PortList {

struct Listing
{
    QStringList entries;
    int first = 0; // number of the first entry, 0 when there is none
};

Listing ListSerialPorts(const Workspace &workspace);

// The number in an entry text ("COM5" gives 5); 0 when the rest is not a number.
int numberOf(const QString &entry);

} // namespace PortList
