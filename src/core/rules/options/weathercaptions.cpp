#include "core/rules/options/weathercaptions.h"

#include "core/rules/channels/channelcaptions.h"

using namespace Qt::StringLiterals;

namespace WeatherCaptions {

const TextPair &title()
{
    static const TextPair text{u"Weather Channel"_s, u"气象信道"_s};
    return text;
}

const TextPair &currentChannelLabel()
{
    static const TextPair text{u"Current Weather Channel"_s, u"当前气象信道"_s};
    return text;
}

const TextPair &bandwidthName(int bandwidth)
{
    using ChannelCaptions::Entry;
    return ChannelCaptions::caption(bandwidth == 1 ? Entry::Wide : Entry::Narrow);
}

} // namespace WeatherCaptions
