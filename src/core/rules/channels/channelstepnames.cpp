#include "core/rules/channels/channelstepnames.h"

#include "core/data/bandgroup.h"
#include "core/data/groups.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channelgroups.h"

using namespace Qt::StringLiterals;
using ChannelCaptions::Entry;

namespace ChannelStepNames {

namespace {

// "Frequency of UK CH 2" and "UK 信道 2 频率" from a field's captions.
TextPair ofChannel(const TextPair &field, int band, int group, int number)
{
    const QString place = groupPlace(band, group);
    const QString n = QString::number(number);
    return {field.english + u" of "_s + place + u" CH "_s + n,
            place + u" 信道 "_s + n + u' ' + field.chinese};
}

// "Group Valid of UK" and "UK 组有效".
TextPair ofGroup(const TextPair &caption, int band, int group)
{
    const QString place = groupPlace(band, group);
    return {caption.english + u" of "_s + place, place + u' ' + caption.chinese};
}

} // namespace

QString groupPlace(int band, int group)
{
    // "CB", "HF": the band selector's entries without their ranges.
    const QString bandText = ChannelGroups::bandList().value(band).section(u' ', 0, 0);
    const QString name = Groups::GroupNameOf(band, group);
    if (name.isEmpty())
        return bandText + u' ' + QString::number(group);
    const int other = band == Model::kCbBand ? Model::kHfBand : Model::kCbBand;
    return Groups::GroupNumberOf(other, name) != 0 ? bandText + u' ' + name : name;
}

TextPair frequency(int band, int group, int number)
{
    return ofChannel(ChannelCaptions::caption(Entry::FrequencyHeading), band, group, number);
}

TextPair setting(ChannelDetails::Field field, int band, int group, int number)
{
    return ofChannel({ChannelDetails::label(field, Language::English),
                      ChannelDetails::label(field, Language::Chinese)},
                     band, group, number);
}

TextPair groupValid(int band, int group)
{
    return ofGroup(ChannelCaptions::caption(Entry::GroupValid), band, group);
}

TextPair workChannel(int band, int group)
{
    return ofGroup(ChannelCaptions::caption(Entry::WorkChannel), band, group);
}

} // namespace ChannelStepNames
