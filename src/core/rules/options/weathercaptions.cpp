/*
 * Texts of the weather window, each built once. bandwidthName borrows the channel window's Wide
 * and Narrow captions and chooses Wide only for 1.
 */
#include "core/rules/options/weathercaptions.h"

#include "core/rules/channels/channelcaptions.h"

using namespace Qt::StringLiterals;

namespace WeatherCaptions {

const UiText &title()
{
    static const UiText text = QJ_TR("WeatherCaptions", "Weather Channel");
    return text;
}

const UiText &currentChannelLabel()
{
    static const UiText text = QJ_TR("WeatherCaptions", "Current Weather Channel");
    return text;
}

const UiText &bandwidthName(int bandwidth)
{
    using ChannelCaptions::Entry;
    return ChannelCaptions::caption(bandwidth == 1 ? Entry::Wide : Entry::Narrow);
}

} // namespace WeatherCaptions
