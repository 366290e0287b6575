#pragma once

#include "core/i18n/textpair.h"

// Texts of the weather channel window. Its grid headings and bandwidth names
// are the channel window's (ChannelCaptions).
namespace WeatherCaptions {

const TextPair &title();
const TextPair &currentChannelLabel();
// The channel window's bandwidth name: 1 "Wide", any other value "Narrow".
const TextPair &bandwidthName(int bandwidth);

} // namespace WeatherCaptions
