#pragma once

#include <QtGlobal>

// What the radio link is doing; the read and write commands set it and the end
// of every transfer clears it.
enum class TransferKind : qint16 { Idle = 0, Read = 1, Write = 2 };
