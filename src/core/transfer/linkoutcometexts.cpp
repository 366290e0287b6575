#include "core/transfer/linkoutcometexts.h"

#include "core/i18n/messagetable.h"
#include "core/i18n/safetymessages.h"
#include "core/i18n/textpair.h"

using namespace Qt::StringLiterals;
using Kind = LinkOutcome::Kind;

namespace LinkOutcomeTexts {

namespace {

const TextPair kPortRefused{u"The port cannot be opened: %1"_s, u"无法打开端口：%1"_s};
const TextPair kNoAnswer{
    u"The radio does not answer: check the cable, the port and that the radio is on."_s,
    u"对讲机没有应答：请检查连接线、端口以及对讲机是否开机。"_s};
const TextPair kCableLost{u"The connection to the radio was lost: %1"_s,
                          u"与对讲机的连接中断：%1"_s};
const TextPair kStoppedWriting{
    u"The radio stopped answering after block %1 of %2: it may hold a partly written "
    u"configuration; write it again."_s,
    u"对讲机在第 %1 块（共 %2 块）之后停止应答：其中的配置可能只写入了一部分，请重新写入。"_s};
const TextPair kStoppedReading{
    u"The radio stopped answering after block %1 of %2. Nothing has been changed."_s,
    u"对讲机在第 %1 块（共 %2 块）之后停止应答。数据未作任何更改。"_s};
const TextPair kPartlyWritten{
    u"It may hold a partly written configuration (%1 of %2 blocks): write it again."_s,
    u"其中的配置可能只写入了一部分（%1/%2 块），请重新写入。"_s};
const TextPair kFirmware{
    u"The radio's firmware is not compatible with this release: nothing was transferred."_s,
    u"对讲机固件与本版本软件不兼容：未进行任何传输。"_s};

} // namespace

QString told(const LinkOutcome &outcome, Language language, bool readBack)
{
    const bool writing = outcome.transfer == TransferKind::Write;
    switch (outcome.kind) {
    case Kind::None:
    case Kind::Completed:
        return {};
    case Kind::PortRefused:
        return kPortRefused.text(language).arg(outcome.reason);
    case Kind::NoAnswer:
        return kNoAnswer.text(language);
    case Kind::CableLost: {
        QString text = kCableLost.text(language).arg(outcome.reason);
        if (outcome.partlyWritten())
            text +=
                u' ' + kPartlyWritten.text(language).arg(outcome.blocksDone).arg(outcome.blocks);
        return text;
    }
    case Kind::StoppedAnswering:
        return (writing ? kStoppedWriting : kStoppedReading)
            .text(language)
            .arg(outcome.blocksDone)
            .arg(outcome.blocks);
    case Kind::WrongModel:
        return MessageTable::text(Message::ModelWrong, language);
    case Kind::IncompatibleFirmware:
        return kFirmware.text(language);
    case Kind::Stopped:
        return SafetyMessages::text(writing    ? SafetyMessage::WriteStopped
                                    : readBack ? SafetyMessage::VerifyStopped
                                               : SafetyMessage::ReadStopped,
                                    language);
    }
    return {};
}

} // namespace LinkOutcomeTexts
