#include "core/exchange/csvmessages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace CsvMessages {

const TextPair &entry(CsvMessage message)
{
    static const std::array<TextPair, 26> table{{
        {u"line %1, column %2: %3"_s, u"第 %1 行，第 %2 列：%3"_s},
        {u"line %1: %2"_s, u"第 %1 行：%2"_s},
        {u"the file is larger than %1 bytes"_s, u"文件超过 %1 字节"_s},
        {u"the file is not UTF-8 text"_s, u"文件不是 UTF-8 文本"_s},
        {u"the file has more than %1 lines"_s, u"文件超过 %1 行"_s},
        {u"a line has more than %1 columns"_s, u"一行超过 %1 列"_s},
        {u"a quoted value is not closed"_s, u"带引号的值没有结束引号"_s},
        {u"text follows a closing quote"_s, u"结束引号后还有文字"_s},
        {u"the file has no heading line"_s, u"文件没有标题行"_s},
        {u"the column %1 appears twice"_s, u"列 %1 出现了两次"_s},
        {u"the column %1 is missing"_s, u"缺少列 %1"_s},
        {u"more values than headings"_s, u"值的个数多于标题"_s},
        {u"%1 is empty"_s, u"%1 为空"_s},
        {u"\"%1\" is not a %2 value (%3)"_s, u"“%1”不是有效的 %2 值（%3）"_s},
        {u"channel %1 is outside group %2 (1..%3)"_s, u"信道 %1 超出组 %2 的范围（1..%3）"_s},
        {u"\"%1\" is not a frequency in MHz"_s, u"“%1”不是以 MHz 为单位的频率"_s},
        {u"%1 MHz is outside the plan of group %2 (%3)"_s, u"%1 MHz 超出组 %2 的频率范围（%3）"_s},
        {u"channel %1 of group %2 appears again (first on line %3)"_s,
         u"组 %2 的信道 %1 重复出现（首次在第 %3 行）"_s},
        {u"roger-beep tone set %1 is not in use"_s, u"尾音组 %1 未启用"_s},
        {u"DCS polarity %1 is not supported (only N)"_s, u"不支持 DCS 极性 %1（只支持 N）"_s},
        {u"this format holds one group: choose the band and the group"_s,
         u"此格式只包含一个组：请选择频段和组"_s},
        {u"group %1 would have no channel numbered 40 or less, and no other group of the "
         u"band has one"_s,
         u"组 %1 将没有编号不大于 40 的信道，且本频段其他组也没有"_s},
        {u"unknown column \"%1\" ignored"_s, u"未知列“%1”已忽略"_s},
        {u"%1 MHz is not on the channel raster: %2 MHz taken"_s,
         u"%1 MHz 不在信道步进上：已取 %2 MHz"_s},
        {u"group %1 has no channel numbered 40 or less now and is switched off"_s,
         u"组 %1 已没有编号不大于 40 的信道，已被关闭"_s},
        {u"%1: %2 added, %3 changed, %4 removed"_s, u"%1：新增 %2，修改 %3，删除 %4"_s},
    }};
    return table[static_cast<std::size_t>(message)];
}

} // namespace CsvMessages
