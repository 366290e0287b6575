#pragma once

#include "i18n/textpair.h"

// Texts of the weather channel window. The grid headings and the bandwidth
// names are the same words the channel window uses.
namespace WeatherCaptions {

const TextPair &title();
const TextPair &currentChannelLabel();
const TextPair &channelNumberHeading(); // column 0
const TextPair &frequencyHeading();     // column 1
const TextPair &bandwidthHeading();     // column 3
// 0 "Narrow", 1 "Wide".
const TextPair &bandwidthName(int bandwidth);

} // namespace WeatherCaptions
