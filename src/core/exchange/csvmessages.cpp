#include "core/exchange/csvmessages.h"

#include <array>

using namespace Qt::StringLiterals;

namespace CsvMessages {

const TextPair &entry(CsvMessage message)
{
    static const std::array<TextPair, 47> table{{
        {u"line %1, column %2: %3"_s, u"第 %1 行，第 %2 列：%3"_s},
        {u"line %1, column %2 (%3): %4"_s, u"第 %1 行，第 %2 列（%3）：%4"_s},
        {u"line %1: %2"_s, u"第 %1 行：%2"_s},
        {u"the file is larger than %1 bytes"_s, u"文件超过 %1 字节"_s},
        {u"the file is not UTF-8 text: save it from the spreadsheet as \"CSV UTF-8\" (or as "
         u"Unicode text, which keeps its byte-order mark) and import it again"_s,
         u"文件不是 UTF-8 文本：请在电子表格中另存为“CSV UTF-8”（或带字节顺序标记的 Unicode "
         u"文本）后再导入"_s},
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
        {u"%1: %2 added, %3 changed, %4 left as they were, %5 removed"_s,
         u"%1：新增 %2，修改 %3，%4 个保持原样，删除 %5"_s},
        {u"\"%1\" is not a channel number"_s, u"“%1”不是信道编号"_s},
        {u"Location %1 appears again (first on line %2)"_s,
         u"Location %1 重复出现（首次在第 %2 行）"_s},
        {u"group %1 holds %2 channels and the file has %3 rows: this is the first that does not "
         u"fit"_s,
         u"组 %1 只能容纳 %2 个信道，而文件有 %3 行：这是第一行放不下的"_s},
        {u"the Locations start at 0: every row moves up by one (Location 0 is channel 1)"_s,
         u"Location 从 0 开始：每行加一（Location 0 为信道 1）"_s},
        {u"Location %1 is outside group %2 (1..%3): channel %4 taken"_s,
         u"Location %1 超出组 %2 的范围（1..%3）：已取信道 %4"_s},
        {u"columns the radio has no field for were ignored: %1"_s,
         u"电台没有对应字段的列已忽略：%1"_s},
        {u"Tone sends the tone only; the radio's tone squelch also listens for it (lines %1)"_s,
         u"Tone 只发送亚音；电台的亚音静噪在接收时也需要该亚音（第 %1 行）"_s},
        {u"Duplex \"%1\" is not something the radio holds (empty, + or -)"_s,
         u"电台不支持 Duplex“%1”（只支持空、+ 或 -）"_s},
        {u"an offset of %1 MHz does not match the radio's repeater shift of %2 MHz"_s,
         u"偏移 %1 MHz 与电台的中继频差 %2 MHz 不符"_s},
        {u"the radio has no tone mode %1 (empty, Tone, TSQL, DTCS or Cross)"_s,
         u"电台没有亚音模式 %1（只支持空、Tone、TSQL、DTCS 或 Cross）"_s},
        {u"the radio cannot hold Cross mode \"%1\": it sends and listens for one tone or one "
         u"code (Tone->Tone, DTCS->DTCS, Tone-> or DTCS->)"_s,
         u"电台不支持 Cross 模式“%1”：它收发使用同一个亚音或数字码"_s},
        {u"sends %1 Hz and listens for %2 Hz: the radio uses one tone both ways"_s,
         u"发送 %1 Hz 而接收 %2 Hz：电台收发使用同一个亚音"_s},
        {u"sends code %1 and listens for code %2: the radio uses one code both ways"_s,
         u"发送数字码 %1 而接收 %2：电台收发使用同一个数字码"_s},
        {u"\"%1\" is not a Power value (Low, Mid, Med, Medium, High, or watts such as 4.0W)"_s,
         u"“%1”不是有效的 Power 值（Low、Mid、Med、Medium、High，或瓦数如 4.0W）"_s},
        {u"Tone sends the tone only; the radio's tone squelch also listens for it (line %1)"_s,
         u"Tone 只发送亚音；电台的亚音静噪在接收时也需要该亚音（第 %1 行）"_s},
        {u"\"%1\" is not a CTCSS tone in Hz (%2 … %3)"_s,
         u"“%1”不是以 Hz 为单位的 CTCSS 亚音（%2 … %3）"_s},
        {u"\"%1\" is not one of the radio's %2 CTCSS tones (%3 … %4 Hz); the nearest is %5 Hz"_s,
         u"“%1”不是电台的 %2 个 CTCSS 亚音之一（%3 … %4 Hz）；最接近的是 %5 Hz"_s},
        {u"\"%1\" is not one of the radio's %2 DCS codes (%3 … %4)"_s,
         u"“%1”不是电台的 %2 个 DCS 数字码之一（%3 … %4）"_s},
        {u"Duplex %1 without an offset sends on the receive frequency; taken as Rep %1, the "
         u"radio's repeater shift of %2 MHz"_s,
         u"没有偏移的 Duplex %1 在接收频率上发射；已取为 Rep %1，即电台的中继频差 %2 MHz"_s},
        {u"group %1 is a %2 group; the %3 groups are %4"_s,
         u"组 %1 属于 %2 频段；%3 频段的组为 %4"_s},
    }};
    return table[static_cast<std::size_t>(message)];
}

} // namespace CsvMessages
