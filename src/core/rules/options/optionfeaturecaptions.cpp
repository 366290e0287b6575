/*
 * Gives the option features window its texts as translatable UiText objects. Each is built once in
 * a function-local static and returned by reference, so a caller may keep the reference. caption()
 * looks a control's text up in a table keyed by OptionControl. rxTxScopeName maps the stored scope
 * values onto the shared off word and the R, T and R&T texts.
 */
#include "core/rules/options/optionfeaturecaptions.h"

#include "core/i18n/vocabulary.h"

#include <map>

using namespace Qt::StringLiterals;

namespace OptionFeatureCaptions {

const UiText &title()
{
    static const UiText text = QJ_TR("OptionFeatureCaptions", "Optional Features");
    return text;
}

const UiText &offText()
{
    static const UiText text = QJ_TR("OptionFeatureCaptions", "Off");
    return text;
}

const UiText &publicFrame()
{
    static const UiText text = QJ_TR("OptionFeatureCaptions", "Public");
    return text;
}

const UiText &batteryFrame()
{
    static const UiText text = QJ_TR("OptionFeatureCaptions", "Battery Voltage Protect");
    return text;
}

const UiText &caption(OptionControl control)
{
    // Built on the first call; it holds the captions of the check boxes and of the lists alike,
    // twenty controls in all.
    static const std::map<OptionControl, UiText> table{
        {OptionControl::ShowSqlLevel, QJ_TR("OptionFeatureCaptions", "Show SQL Level")},
        {OptionControl::ShowVolLevel, QJ_TR("OptionFeatureCaptions", "Show VOL Level")},
        {OptionControl::ShowMicLevel, QJ_TR("OptionFeatureCaptions", "Show MIC Level")},
        {OptionControl::ExtensionBand, QJ_TR("OptionFeatureCaptions", "Extension Band")},
        {OptionControl::BeepTone, QJ_TR("OptionFeatureCaptions", "Beep Tone")},
        {OptionControl::Asq, QJ_TR("OptionFeatureCaptions", "ASQ")},
        {OptionControl::SwrProtect, QJ_TR("OptionFeatureCaptions", "SWR Protect")},
        {OptionControl::Mon, QJ_TR("OptionFeatureCaptions", "MON")},
        {OptionControl::Tot, QJ_TR("OptionFeatureCaptions", "TOT")},
        {OptionControl::PublicBusy, QJ_TR("OptionFeatureCaptions", "Busy")},
        {OptionControl::PublicHiCut, QJ_TR("OptionFeatureCaptions", "HI-CUT")},
        {OptionControl::PublicRoger, QJ_TR("OptionFeatureCaptions", "Roger beep")},
        {OptionControl::PublicPower, QJ_TR("OptionFeatureCaptions", "Power")},
        {OptionControl::VoxLevel, QJ_TR("OptionFeatureCaptions", "Vox Level")},
        {OptionControl::VoxTime, QJ_TR("OptionFeatureCaptions", "Vox Time")},
        {OptionControl::MicType, QJ_TR("OptionFeatureCaptions", "Mic Type")},
        {OptionControl::RxNrBypass, QJ_TR("OptionFeatureCaptions", "RxNrBypass")},
        {OptionControl::TxNrBypass, QJ_TR("OptionFeatureCaptions", "TxNrBypass")},
        {OptionControl::FinMode, QJ_TR("OptionFeatureCaptions", "Fin Mode")},
        {OptionControl::CoarseMode, QJ_TR("OptionFeatureCaptions", "Coarse Mode")},
    };
    // A control the table lacks gets this default UiText, kept static so that the returned
    // reference stays valid.
    static const UiText none;
    const auto it = table.find(control);
    return it == table.end() ? none : it->second;
}

QString rxTxScopeName(Language language, int value)
{
    switch (value) {
    case 1:
        // Value 1 borrows on/off name 1, the same word listEntries uses for off.
        return Vocabulary::onOffName(1, language);
    case 2:
        return QJ_TR("OptionFeatureCaptions", "R").text(language);
    case 3:
        return QJ_TR("OptionFeatureCaptions", "T").text(language);
    case 4:
        return QJ_TR("OptionFeatureCaptions", "R&T").text(language);
    // Values outside 1..4 give an empty text. listEntries asks for the stored value plus one, so
    // stored values 0..3 land on the four cases.
    default:
        return {};
    }
}

} // namespace OptionFeatureCaptions
