#pragma once

#include "core/i18n/uitext.h"

// Texts of the weather channel window. Its grid headings and bandwidth names
// are the channel window's (ChannelCaptions).
namespace WeatherCaptions {

const UiText &title();
const UiText &currentChannelLabel();
// The channel window's bandwidth name: 1 "Wide", any other value "Narrow".
const UiText &bandwidthName(int bandwidth);

} // namespace WeatherCaptions
