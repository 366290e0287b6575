/*
 * Turns a radio write row and a group's counts into the texts shown and printed. These are the
 * phase and result names, the elapsed time in seconds, a row's summary line and the group's line.
 * Every text is looked up in the "RadioWriteRow" context in the given language.
 */
#include "core/transfer/radiowriterow.h"

#include "core/i18n/uitext.h"

using namespace Qt::StringLiterals;

namespace RadioWriteTexts {

QString phaseText(RadioWritePhase phase, Language language)
{
    switch (phase) {
    case RadioWritePhase::Waiting:
        return QJ_TR("RadioWriteRow", "waiting").text(language);
    case RadioWritePhase::Connecting:
        return QJ_TR("RadioWriteRow", "connecting").text(language);
    case RadioWritePhase::Writing:
        return QJ_TR("RadioWriteRow", "writing").text(language);
    case RadioWritePhase::Verifying:
        return QJ_TR("RadioWriteRow", "verifying").text(language);
    case RadioWritePhase::Done:
        return QJ_TR("RadioWriteRow", "done").text(language);
    case RadioWritePhase::NextRadio:
        return QJ_TR("RadioWriteRow", "Connect the next radio").text(language);
    }
    // Reached when the phase matches none of the cases above.
    return {};
}

QString resultText(RadioWriteResult result, Language language)
{
    switch (result) {
    case RadioWriteResult::None:
        // A row that has not ended has an empty result column in its summary line.
        return {};
    case RadioWriteResult::Written:
        return QJ_TR("RadioWriteRow", "written").text(language);
    case RadioWriteResult::Verified:
        return QJ_TR("RadioWriteRow", "written, verified").text(language);
    case RadioWriteResult::NoAnswer:
        return QJ_TR("RadioWriteRow", "no answer").text(language);
    case RadioWriteResult::WrongModel:
        return QJ_TR("RadioWriteRow", "wrong model").text(language);
    case RadioWriteResult::IncompatibleFirmware:
        return QJ_TR("RadioWriteRow", "incompatible firmware").text(language);
    case RadioWriteResult::PortRefused:
        return QJ_TR("RadioWriteRow", "port cannot be opened").text(language);
    case RadioWriteResult::CableLost:
        return QJ_TR("RadioWriteRow", "cable lost: write it again").text(language);
    case RadioWriteResult::PartlyWritten:
        return QJ_TR("RadioWriteRow", "stopped answering: write it again").text(language);
    case RadioWriteResult::VerifyMismatch:
        return QJ_TR("RadioWriteRow", "verify mismatch: write it again").text(language);
    case RadioWriteResult::NotVerified:
        return QJ_TR("RadioWriteRow", "written, not verified").text(language);
    case RadioWriteResult::Stopped:
        return QJ_TR("RadioWriteRow", "stopped: write it again").text(language);
    }
    return {};
}

QString secondsText(qint64 elapsedMs)
{
    // One decimal place: 15234 ms gives "15.2 s".
    return QString::number(double(elapsedMs) / 1000.0, 'f', 1) + u" s"_s;
}

QString summaryLine(const RadioWriteRow &row, Language language)
{
    // Without a model the radio column is "-". The trim drops the trailing space when the firmware
    // is empty.
    const QString radio =
        row.model.isEmpty() ? u"-"_s : QString(row.model + u' ' + row.firmware).trimmed();
    // Columns are separated by two spaces: port, radio, result and time.
    QString line = row.port + u"  "_s + radio + u"  "_s + resultText(row.result, language) +
                   u"  "_s + secondsText(row.elapsedMs);
    // Per-port counts appear only once more than one radio has been counted on the port. For
    // example, 2 written and 1 failed give "(2 written, 1 failed on this port)"; Stopped and None
    // results are not in these counts.
    if (row.written + row.failed > 1)
        line += QJ_TR("RadioWriteRow", "  (%1 written, %2 failed on this port)")
                    .text(language)
                    .arg(row.written)
                    .arg(row.failed);
    return line;
}

QString groupSummary(int written, int failed, int stopped, Language language)
{
    // The singular is used only when written is exactly 1, so 0 gives "0 radios written".
    const UiText text = written == 1 ? QJ_TR("RadioWriteRow", "%1 radio written, %2 failed")
                                     : QJ_TR("RadioWriteRow", "%1 radios written, %2 failed");
    QString line = text.text(language).arg(written).arg(failed);
    // The stopped part is appended only when at least one radio stopped part way.
    if (stopped > 0) {
        const UiText part = stopped == 1
                                ? QJ_TR("RadioWriteRow", ", 1 stopped part-way: write it again")
                                : QJ_TR("RadioWriteRow", ", %1 stopped part-way: write them again");
        line += part.text(language).arg(stopped);
    }
    return line;
}

} // namespace RadioWriteTexts
