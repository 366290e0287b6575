#include "core/transfer/radiowriterow.h"

#include "core/i18n/textpair.h"

using namespace Qt::StringLiterals;

namespace RadioWriteTexts {

QString phaseText(RadioWritePhase phase, Language language)
{
    switch (phase) {
    case RadioWritePhase::Waiting:
        return TextPair{u"waiting"_s, u"等待"_s}.text(language);
    case RadioWritePhase::Connecting:
        return TextPair{u"connecting"_s, u"正在连接"_s}.text(language);
    case RadioWritePhase::Writing:
        return TextPair{u"writing"_s, u"正在写入"_s}.text(language);
    case RadioWritePhase::Verifying:
        return TextPair{u"verifying"_s, u"正在校验"_s}.text(language);
    case RadioWritePhase::Done:
        return TextPair{u"done"_s, u"完成"_s}.text(language);
    case RadioWritePhase::NextRadio:
        return TextPair{u"Connect the next radio"_s, u"请连接下一台对讲机"_s}.text(language);
    }
    return {};
}

QString resultText(RadioWriteResult result, Language language)
{
    switch (result) {
    case RadioWriteResult::None:
        return {};
    case RadioWriteResult::Written:
        return TextPair{u"written"_s, u"已写入"_s}.text(language);
    case RadioWriteResult::Verified:
        return TextPair{u"written, verified"_s, u"已写入，已校验"_s}.text(language);
    case RadioWriteResult::NoAnswer:
        return TextPair{u"no answer"_s, u"无应答"_s}.text(language);
    case RadioWriteResult::WrongModel:
        return TextPair{u"wrong model"_s, u"型号不符"_s}.text(language);
    case RadioWriteResult::IncompatibleFirmware:
        return TextPair{u"incompatible firmware"_s, u"固件版本不兼容"_s}.text(language);
    case RadioWriteResult::PortRefused:
        return TextPair{u"port cannot be opened"_s, u"无法打开端口"_s}.text(language);
    case RadioWriteResult::CableLost:
        return TextPair{u"cable lost: write it again"_s, u"连接中断：请重新写入"_s}.text(language);
    case RadioWriteResult::PartlyWritten:
        return TextPair{u"stopped answering: write it again"_s, u"中途停止应答：请重新写入"_s}.text(
            language);
    case RadioWriteResult::VerifyMismatch:
        return TextPair{u"verify mismatch: write it again"_s, u"校验不一致：请重新写入"_s}.text(
            language);
    case RadioWriteResult::NotVerified:
        return TextPair{u"written, not verified"_s, u"已写入，未能校验"_s}.text(language);
    case RadioWriteResult::Stopped:
        return TextPair{u"stopped: write it again"_s, u"已停止：请重新写入"_s}.text(language);
    }
    return {};
}

QString secondsText(qint64 elapsedMs)
{
    return QString::number(double(elapsedMs) / 1000.0, 'f', 1) + u" s"_s;
}

QString summaryLine(const RadioWriteRow &row, Language language)
{
    const QString radio =
        row.model.isEmpty() ? u"-"_s : QString(row.model + u' ' + row.firmware).trimmed();
    QString line = row.port + u"  "_s + radio + u"  "_s + resultText(row.result, language) +
                   u"  "_s + secondsText(row.elapsedMs);
    if (row.written + row.failed > 1)
        line += TextPair{u"  (%1 written, %2 failed on this port)"_s,
                         u"  （本端口已写入 %1 台，失败 %2 台）"_s}
                    .text(language)
                    .arg(row.written)
                    .arg(row.failed);
    return line;
}

QString groupSummary(int written, int failed, int stopped, Language language)
{
    const TextPair text =
        written == 1 ? TextPair{u"%1 radio written, %2 failed"_s, u"已写入 %1 台，失败 %2 台"_s}
                     : TextPair{u"%1 radios written, %2 failed"_s, u"已写入 %1 台，失败 %2 台"_s};
    QString line = text.text(language).arg(written).arg(failed);
    if (stopped > 0) {
        const TextPair part = stopped == 1 ? TextPair{u", 1 stopped part-way: write it again"_s,
                                                      u"，1 台中途停止：请重新写入"_s}
                                           : TextPair{u", %1 stopped part-way: write them again"_s,
                                                      u"，%1 台中途停止：请重新写入"_s};
        line += part.text(language).arg(stopped);
    }
    return line;
}

} // namespace RadioWriteTexts
