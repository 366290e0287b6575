/*
 * Builds the translatable names of undo steps for channel and group edits, each naming the group
 * it changed. groupPlace gives the group's short name and adds the band only when both bands have
 * a group of that name. The per-channel and per-group names wrap a caption in a translatable
 * pattern. channels() joins runs of channel numbers for each group, then joins the groups and puts
 * the action in front.
 */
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

// "Frequency of UK CH 2" from a field's caption.
UiText ofChannel(const UiText &field, int band, int group, int number)
{
    const QString place = groupPlace(band, group);
    const QString n = QString::number(number);
    // The field caption, the group place and the number fill %1, %2 and %3 of the translated
    // pattern.
    return QJ_TR("ChannelStepNames", "%1 of %2 CH %3").arg(field).arg(place).arg(n);
}

// "Group Valid of UK".
UiText ofGroup(const UiText &caption, int band, int group)
{
    const QString place = groupPlace(band, group);
    return QJ_TR("ChannelStepNames", "%1 of %2").arg(caption).arg(place);
}

// "3–5" and "7" for the runs of consecutive numbers.
QStringList runsOf(QList<int> numbers)
{
    // Numbers are sorted and de-duplicated first, so {7, 3, 5, 4, 4} gives "3–5" and "7".
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype last = i;
        // The run grows while each next number is exactly one more than the last.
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
    // A group without a name shows as the band and group number, for example "CB 9".
    if (name.isEmpty())
        return bandText + u' ' + QString::number(group);
    const int other = band == Model::kCbBand ? Model::kHfBand : Model::kCbBand;
    // The band is added only when the other band also has a group of that name, so that names
    // shared by both bands can be told apart.
    return Groups::GroupNumberOf(other, name) != 0 ? bandText + u' ' + name : name;
}

UiText frequency(int band, int group, int number)
{
    return ofChannel(ChannelCaptions::caption(Entry::FrequencyHeading), band, group, number);
}

UiText setting(ChannelDetails::Field field, int band, int group, int number)
{
    return ofChannel(ChannelDetails::labelText(field), band, group, number);
}

UiText groupValid(int band, int group)
{
    return ofGroup(ChannelCaptions::caption(Entry::GroupValid), band, group);
}

UiText workChannel(int band, int group)
{
    return ofGroup(ChannelCaptions::caption(Entry::WorkChannel), band, group);
}

UiText channels(const UiText &action, const std::vector<GroupChannels> &groups)
{
    // Each language has its own separators: "3–5, 7; UK CH 2" reads
    // "3–5、7；UK 信道 2" in Chinese.
    UiText all;
    for (const GroupChannels &g : groups) {
        UiText runs;
        for (const QString &run : runsOf(g.numbers)) {
            // The first run stands alone, and each later run is joined through the translatable ",
            // " pattern.
            runs = runs.isEmpty() ? UiText::plain(run)
                                  : QJ_TR("ChannelStepNames", "%1, %2").arg(runs).arg(run);
        }
        const UiText place =
            QJ_TR("ChannelStepNames", "%1 CH %2").arg(groupPlace(g.band, g.group)).arg(runs);
        // Groups are joined through the translatable "; " pattern, in the order they are given.
        all = all.isEmpty() ? place : QJ_TR("ChannelStepNames", "%1; %2").arg(all).arg(place);
    }
    // The action stands first in some languages: "删除 EU 信道 3–5".
    return QJ_TR("ChannelRowsStepName", "%1 of %2").arg(action).arg(all);
}

} // namespace ChannelStepNames
