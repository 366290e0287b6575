#include "core/rules/options/optionfeaturecaptions.h"

#include "core/i18n/vocabulary.h"

#include <map>

using namespace Qt::StringLiterals;

namespace OptionFeatureCaptions {

const TextPair &title()
{
    static const TextPair text{u"Optional Features"_s, u"可选功能"_s};
    return text;
}

const TextPair &offText()
{
    static const TextPair text{u"Off"_s, u"关"_s};
    return text;
}

const TextPair &publicFrame()
{
    static const TextPair text{u"Public"_s, u"公共信道设置"_s};
    return text;
}

const TextPair &batteryFrame()
{
    static const TextPair text{u"Battery Voltage Protect"_s, u"电池电压保护"_s};
    return text;
}

const TextPair &caption(OptionControl control)
{
    static const std::map<OptionControl, TextPair> table{
        {OptionControl::ShowSqlLevel, {u"Show SQL Level"_s, u"显示SQL等级"_s}},
        {OptionControl::ShowVolLevel, {u"Show VOL Level"_s, u"显示VOL等级"_s}},
        {OptionControl::ShowMicLevel, {u"Show MIC Level"_s, u"显示MIC等级"_s}},
        {OptionControl::ExtensionBand, {u"Extension Band"_s, u"扩展频段"_s}},
        {OptionControl::BeepTone, {u"Beep Tone"_s, u"Beep音"_s}},
        {OptionControl::Asq, {u"ASQ"_s, u"ASQ"_s}},
        {OptionControl::SwrProtect, {u"SWR Protect"_s, u"驻波保护"_s}},
        {OptionControl::Mon, {u"MON"_s, u"MON"_s}},
        {OptionControl::Tot, {u"TOT"_s, u"TOT"_s}},
        {OptionControl::PublicBusy, {u"Busy"_s, u"Busy"_s}},
        {OptionControl::PublicHiCut, {u"HI-CUT"_s, u"HI-CUT"_s}},
        {OptionControl::PublicRoger, {u"Roger beep"_s, u"RB音"_s}},
        {OptionControl::PublicPower, {u"Power"_s, u"功率"_s}},
        {OptionControl::VoxLevel, {u"Vox Level"_s, u"声控等级"_s}},
        {OptionControl::VoxTime, {u"Vox Time"_s, u"声控延时"_s}},
        {OptionControl::MicType, {u"Mic Type"_s, u"MIC 类型"_s}},
        {OptionControl::RxNrBypass, {u"RxNrBypass"_s, u"接收NR"_s}},
        {OptionControl::TxNrBypass, {u"TxNrBypass"_s, u"发射NR"_s}},
        {OptionControl::FinMode, {u"Fin Mode"_s, u"Fin Mode"_s}},
        {OptionControl::CoarseMode, {u"Coarse Mode"_s, u"Coarse Mode"_s}},
    };
    static const TextPair none;
    const auto it = table.find(control);
    return it == table.end() ? none : it->second;
}

QString rxTxScopeName(Language language, int value)
{
    switch (value) {
    case 1:
        return Vocabulary::onOffName(1, language);
    case 2:
        return TextPair{u"R"_s, u"R"_s}.text(language);
    case 3:
        return TextPair{u"T"_s, u"T"_s}.text(language);
    case 4:
        return TextPair{u"R&T"_s, u"R&T"_s}.text(language);
    default:
        return {};
    }
}

} // namespace OptionFeatureCaptions
