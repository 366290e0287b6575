#include "core/rules/tones/tonetexts.h"

#include "core/i18n/textpair.h"

#include <map>

using namespace Qt::StringLiterals;

namespace ToneTexts {

QString text(int id, Language language)
{
    static const std::map<int, TextPair> table{
        {kMenuEntry, {u"&Roger Beep"_s, u"RB音(&R)"_s}},
        {kTitle, {u"Roger Beep"_s, u"RB音"_s}},
        {kTab, {u"RB Tone"_s, u"RB音"_s}},
        {kRecycleTimes, {u"Recycle Times"_s, u"循环次数"_s}},
        {kInterTime, {u"Inter Time[ms]"_s, u"间隔时间[ms]"_s}},
        {kFrequencyHeading, {u"Frequency[Hz]"_s, u"频率[Hz]"_s}},
        {kLengthHeading, {u"Tone Long[ms]"_s, u"音长[ms]"_s}},
        {kPlay, {u"&Play"_s, u"播放(&P)"_s}},
        {kStop, {u"&Stop"_s, u"停止(&S)"_s}},
        {kFirstTone + 0, {u"First Tone"_s, u"第一个音"_s}},
        {kFirstTone + 1, {u"Second Tone"_s, u"第二个音"_s}},
        {kFirstTone + 2, {u"Third Tone"_s, u"第三个音"_s}},
        {kFirstTone + 3, {u"Fourth Tone"_s, u"第四个音"_s}},
        {kFirstTone + 4, {u"Fifth Tone"_s, u"第五个音"_s}},
        {kFirstTone + 5, {u"Sixth Tone"_s, u"第六个音"_s}},
        {kFirstTone + 6, {u"Seventh Tone"_s, u"第七个音"_s}},
        {kFirstTone + 7, {u"Eighth Tone"_s, u"第八个音"_s}},
        {kFirstTone + 8, {u"Ninth Tone"_s, u"第九个音"_s}},
        {kFirstTone + 9, {u"Tenth Tone"_s, u"第十个音"_s}},
        {kFirstTone + 10, {u"Eleventh Tone"_s, u"第十一个音"_s}},
        {kFirstTone + 11, {u"Twelfth Tone"_s, u"第十二个音"_s}},
        {kFirstTone + 12, {u"Thirteenth Tone"_s, u"第十三个音"_s}},
        {kFirstTone + 13, {u"Fourteenth Tone"_s, u"第十四个音"_s}},
        {kOff, {u"Off"_s, u"关"_s}},
        {kNone, {u"None"_s, u"无"_s}},
    };
    const auto it = table.find(id);
    if (it == table.end())
        return {};
    return language == Language::Chinese ? it->second.chinese : it->second.english;
}

} // namespace ToneTexts
