#include "core/i18n/safetymessages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace SafetyMessages {

const TextPair &entry(SafetyMessage message)
{
    static const std::array<TextPair, 5> table{{
        {u"This group is full. Clear one of its channels before adding another."_s,
         u"该组已满。请先清除其中一个信道，再添加新的信道。"_s},
        {u"Stop the transfer?"_s, u"是否停止传输？"_s},
        {u"The read was stopped. Nothing has been changed."_s, u"读取已停止，数据未作任何更改。"_s},
        {u"The write was stopped. The radio may now hold a partly written configuration: "
         u"write it again."_s,
         u"写入已停止。对讲机中的配置可能只写入了一部分，请重新写入。"_s},
        {u"The write is done; the check that reads the radio back was stopped, so what the "
         u"radio holds was not verified."_s,
         u"写入已完成；回读校验已停止，对讲机中的数据未经校验。"_s},
    }};
    return table[static_cast<std::size_t>(message)];
}

} // namespace SafetyMessages
