#pragma once

#include "core/i18n/language.h"

#include <QString>

// Where the write of one radio of a group stands, and how it ended.
enum class RadioWritePhase {
    Waiting,    // not started yet
    Connecting, // programming request and identification
    Writing,
    Verifying,
    Done,
    NextRadio, // one radio after another: "Connect the next radio"
};

enum class RadioWriteResult {
    None, // still running, or never started
    Written,
    Verified,
    NoAnswer,
    WrongModel,
    IncompatibleFirmware,
    PortRefused,
    CableLost,
    PartlyWritten, // the radio stopped answering part way through the write
    VerifyMismatch,
    NotVerified, // written, but the read back failed
    Stopped,     // the write was stopped: the radio must be written again
};

// One row of a group write: the port, what the radio said of itself, the
// progress of the phase running, the last result and its time.
struct RadioWriteRow
{
    QString port;     // "COM33", or the device path given instead
    QString model;    // from the handshake; empty until it came
    QString firmware; // four characters, as sent
    RadioWritePhase phase = RadioWritePhase::Waiting;
    int percent = 0; // of the phase running
    RadioWriteResult result = RadioWriteResult::None;
    QString detail; // what the link said about a failure, or the differences found
    qint64 elapsedMs = 0;
    int written = 0; // radios written whole on this port (one radio after another)
    int failed = 0;

    // Written, and verified when that was asked.
    bool succeeded() const
    {
        return result == RadioWriteResult::Written || result == RadioWriteResult::Verified;
    }
};

namespace RadioWriteTexts {

// "writing", "verifying", "Connect the next radio", ...
QString phaseText(RadioWritePhase phase, Language language);
// "written, verified", "no answer", "wrong model", ...
QString resultText(RadioWriteResult result, Language language);
// "15.2 s"
QString secondsText(qint64 elapsedMs);
// The line the command line prints for a radio:
// "COM33  QJ615 Z100  written, verified  15.2 s".
QString summaryLine(const RadioWriteRow &row, Language language);
// The group's line: "3 radios written, 1 failed", and when radios were
// stopped part way ", 2 stopped part-way: write them again".
QString groupSummary(int written, int failed, int stopped, Language language);

} // namespace RadioWriteTexts
