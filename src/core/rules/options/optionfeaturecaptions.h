#pragma once

#include "core/i18n/uitext.h"
#include "core/rules/options/optioncontrol.h"

// Texts of the option features window.
namespace OptionFeatureCaptions {

const UiText &title();
const UiText &offText(); // first entry of the MON and TOT lists
const UiText &publicFrame();
const UiText &batteryFrame();
// The caption of a check box, or the label of a list ("MON", "Vox Level", ...).
const UiText &caption(OptionControl control);

// The labels that read the same in both languages.
inline constexpr auto kSwrMaxLabel = "Max";
inline constexpr auto kBatteryMinLabel = "Min[V]";
inline constexpr auto kBatteryMaxLabel = "Max[V]";

// Language-major names of the receive/transmit scopes: value 1 "OFF", 2 "R",
// 3 "T", 4 "R&T"; every other value is empty.
QString rxTxScopeName(Language language, int value);

} // namespace OptionFeatureCaptions
