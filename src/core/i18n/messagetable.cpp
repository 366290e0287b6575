#include "core/i18n/messagetable.h"

#include <array>

using namespace Qt::StringLiterals;

namespace MessageTable {

const TextPair &entry(Message message)
{
    static const std::array<TextPair, 18> table{{
        {u"All data will be cleared."_s, u"所有数据将被清空。"_s},
        {u"Data File"_s, u"数据文件"_s},
        {u"file error."_s, u"文件错误。"_s},
        {u"Cannot Open Communication Port."_s, u"无法打开通信端口。"_s},
        {u"Read data from radio.\r\nDo you wish continue?"_s,
         u"从对讲机读取数据。\r\n是否继续？"_s},
        {u"Write data to radio.\r\nDo you wish continue?"_s, u"向对讲机写入数据。\r\n是否继续？"_s},
        {u"File has been modify,save it now?"_s, u"当前文件已被修改，是否现在保存？"_s},
        {u"file will be Overwrite,Continue?"_s, u"文件将被覆盖，是否继续？"_s},
        {u"Check Connection. Retry or Cancel?"_s, u"检测连接。重试或取消？"_s},
        {u"Model type is wrong."_s, u"机型类型错误。"_s},
        {u"&OK"_s, u"确定(&O)"_s},
        {u"&Cancel"_s, u"取消(&C)"_s},
        {u"Frequency is out of range."_s, u"频率超出范围。"_s},
        {u"A stored channel frequency is not a number. The lowest frequency allowed is "
         u"shown in its place."_s,
         u"保存的信道频率不是数字，改为显示允许的最低频率。"_s},
        {u"A channel of this group is numbered beyond the group's rows and cannot be shown."_s,
         u"该组有一个信道的编号超出了该组的行数，无法显示。"_s},
        {u"A channel of this group is numbered beyond the group's rows. It and the channels "
         u"stored after it are not shown."_s,
         u"该组有一个信道的编号超出了该组的行数，该信道及其后保存的信道均未显示。"_s},
        {u"The current channel number of this group is out of range."_s,
         u"该组的当前信道编号超出范围。"_s},
        {u"The band stored in the data is not valid."_s, u"数据中保存的波段无效。"_s},
    }};
    return table[static_cast<std::size_t>(message)];
}

QString completion(int transferKind, Language language)
{
    // Indexed (kind, language) as the transfer code looks it up.
    static const TextPair read{u"Read Data Completed."_s, u"读取数据完成。"_s};
    static const TextPair write{u"Write Data Completed."_s, u"写入数据完成。"_s};
    switch (transferKind) {
    case 1:
        return read.text(language);
    case 2:
        return write.text(language);
    default:
        return {};
    }
}

} // namespace MessageTable
