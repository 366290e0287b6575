#pragma once

#include "core/i18n/uitext.h"
#include "core/rules/channels/channeldetails.h"

#include <QList>
#include <vector>

// The names of the undo steps of channel and group edits. Each names the
// group it changed, so that the same edit in two groups reads apart.
namespace ChannelStepNames {

// "UK"; with the band ("HF A") when the other band has a group of that name,
// and "CB 9" for a group without one.
QString groupPlace(int band, int group);

// "Frequency of UK CH 2".
UiText frequency(int band, int group, int number);
// "Power of UK CH 2".
UiText setting(ChannelDetails::Field field, int band, int group, int number);
// "Group Valid of UK".
UiText groupValid(int band, int group);
// "Work CHX of UK".
UiText workChannel(int band, int group);

// Channels of one group an edit of several rows changed.
struct GroupChannels
{
    int band = 0;
    int group = 0;
    QList<int> numbers;
};
// "Delete of EU CH 3–5, 7"; several groups joined with "; ". Runs of numbers are given as ranges.
UiText channels(const UiText &action, const std::vector<GroupChannels> &groups);

} // namespace ChannelStepNames
