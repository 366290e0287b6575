#pragma once

#include <QByteArrayView>
#include <QStringList>

// A strict reader of the common open-source programmer's generic CSV, written
// from the column rules its users are told (not from that program): Power in
// watts, Mode, Duplex, Tone, DtcsPolarity and TStep from their lists, tones
// from the 50 standard CTCSS tones, codes from the 104 standard DCS codes.
// It checks what our export writes for that programmer.
namespace ChirpColumnRules {

// Every fault of a file as "line N, Heading: reason"; empty when each row
// would load. Lines that begin with '#' are comments.
QStringList faults(QByteArrayView csv);

} // namespace ChirpColumnRules
