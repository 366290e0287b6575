#pragma once

#include <QString>

// Names a file cannot have on Windows: the names it keeps for devices (CON,
// PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$), with any
// extension ("NUL.dat" opens the null device), and names ending in a dot or a
// space, which Windows silently shortens ("radio.dat." writes "radio.dat").
// The Windows build refuses them wherever it writes a file; the rule itself is
// plain text work, the same on every system.
namespace WindowsNames {

// Why `fileName` (a name without folders) cannot name a file on Windows, in
// English; empty when it can.
QString refusal(const QString &fileName);

} // namespace WindowsNames
