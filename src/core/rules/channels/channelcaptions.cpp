#include "core/rules/channels/channelcaptions.h"

#include <map>

using namespace Qt::StringLiterals;

namespace ChannelCaptions {

const TextPair &caption(Entry entry)
{
    static const std::map<Entry, TextPair> table{
        {Entry::WindowTitle, {u"Channel Information"_s, u"信道信息"_s}},
        {Entry::BandLabel, {u"Select CB/HF"_s, u"模式选择"_s}},
        {Entry::GroupLabel, {u"Band"_s, u"组"_s}},
        {Entry::WorkGroupLabel, {u"Work Group"_s, u"工作组"_s}},
        {Entry::NumberHeading, {u"CH No."_s, u"信道"_s}},
        {Entry::FrequencyHeading, {u"Frequency"_s, u"频率"_s}},
        {Entry::GroupValid, {u"Group Valid"_s, u"组有效"_s}},
        {Entry::WorkChannel, {u"Work CHX"_s, u"当前工作信道"_s}},
        {Entry::BandwidthHeading, {u"W/N"_s, u"带宽"_s}},
        {Entry::Narrow, {u"Narrow"_s, u"窄带"_s}},
        {Entry::Wide, {u"Wide"_s, u"宽带"_s}},
        {Entry::Rep, {u"REP"_s, u"REP"_s}},
        {Entry::Public, {u"Public"_s, u"Public"_s}},
        {Entry::Busy, {u"BUSY"_s, u"BUSY"_s}},
        {Entry::HiCut, {u"HI-CUT"_s, u"HI-CUT"_s}},
        {Entry::ToneType, {u"Tone type"_s, u"亚音类型"_s}},
        {Entry::Ctcss, {u"CTCSS"_s, u"CTCSS"_s}},
        {Entry::Dcs, {u"DCS"_s, u"DCS"_s}},
        {Entry::Roger, {u"Roger beep"_s, u"RB音"_s}},
        {Entry::Power, {u"Power"_s, u"功率"_s}},
        {Entry::MoreInformation, {u"More Information -- CH "_s, u"More Information -- CH "_s}},
    };
    return table.at(entry);
}

} // namespace ChannelCaptions
