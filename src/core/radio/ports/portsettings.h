#pragma once

#include <QtGlobal>

// The serial port of the transfers (COM number; 0 = none chosen) and the two
// values kept beside it in the settings ini.
struct PortSettings
{
    qint16 portNumber = 1;
    qint16 handshaking = 0;
    qint16 stopBits = 0;

    friend bool operator==(const PortSettings &, const PortSettings &) = default;
};
