#pragma once

#include <QStringList>

// The tone squelch codes a channel refers to by index: the stored CtcIndex and
// DcsIndex are positions in these lists.
namespace ToneCodes {

// The 38 standard CTCSS tones in hertz, "67.0" .. "250.3".
const QStringList &ctcssTones();
// The 104 standard DCS codes, "D023N" .. "D754N".
const QStringList &dcsCodes();

} // namespace ToneCodes
