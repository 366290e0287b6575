/*
 * Gives the English and Chinese captions of the weather channel window. Each pair is a
 * function-local static built on the first call and returned by reference, so a caller may keep
 * the reference for the rest of the run.
 */
#include "editors/features/weathercaptions.h"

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

const TextPair &channelNumberHeading()
{
    static const TextPair text{u"CH No."_s, u"信道"_s};
    return text;
}

const TextPair &frequencyHeading()
{
    static const TextPair text{u"Frequency"_s, u"频率"_s};
    return text;
}

const TextPair &bandwidthHeading()
{
    static const TextPair text{u"W/N"_s, u"带宽"_s};
    return text;
}

const TextPair &bandwidthName(int bandwidth)
{
    static const TextPair narrow{u"Narrow"_s, u"窄带"_s};
    static const TextPair wide{u"Wide"_s, u"宽带"_s};
    // Any value other than 1 gives Narrow, including values outside 0 and 1.
    return bandwidth == 1 ? wide : narrow;
}

} // namespace WeatherCaptions
