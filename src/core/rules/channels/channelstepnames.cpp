#include "core/rules/channels/channelstepnames.h"

#include "core/data/bandgroup.h"
#include "core/data/groups.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channelgroups.h"

#include <algorithm>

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

// "3–5" and "7" for the runs of consecutive numbers.
QStringList runsOf(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        runs << (last == i ? QString::number(numbers[i])
                           : QString::number(numbers[i]) + u'–' + QString::number(numbers[last]));
        i = last + 1;
    }
    return runs;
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

TextPair channels(const TextPair &action, const std::vector<GroupChannels> &groups)
{
    QStringList english;
    QStringList chinese;
    for (const GroupChannels &g : groups) {
        const QString place = groupPlace(g.band, g.group);
        const QStringList runs = runsOf(g.numbers);
        english << place + u" CH "_s + runs.join(u", "_s);
        chinese << place + u" 信道 "_s + runs.join(u'、');
    }
    return {action.english + u" of "_s + english.join(u"; "_s),
            action.chinese + u' ' + chinese.join(u"；"_s)};
}

} // namespace ChannelStepNames
