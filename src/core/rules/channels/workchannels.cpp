/*
 * Reads a group's channel numbers in position order and derives from them the counts and the work
 * channel that the channel rules need. Every query rebuilds the list through numbersOf, so nothing
 * is cached and each answer follows the configuration as it is at the call. A band or group the
 * model does not know gives an empty list and therefore counts of 0. correctWorkChannel is the one
 * function here that writes, storing workChannelFor's answer in the group's WorkChannel setting.
 */
#include "core/rules/channels/workchannels.h"

#include "core/data/configuration.h"
#include "core/data/radiogroups.h"

#include <algorithm>
#include <vector>

namespace WorkChannels {

namespace {

bool isLow(int number)
{
    // 40 itself belongs to the low half.
    return number <= kLowHalfTop;
}

bool sameHalf(int a, int b)
{
    // 12 and 40 are in the same half, while 40 and 41 are not.
    return isLow(a) == isLow(b);
}

// The channel numbers of (band, group) in position order.
std::vector<int> numbersOf(const Configuration &config, int band, int group)
{
    std::vector<int> numbers;
    if (!Model::isBand(band) || !Model::isGroup(group))
        return numbers;
    const int count = config.channelCount(band, group);
    numbers.reserve(std::size_t(count));
    for (int p = 1; p <= count; ++p)
        numbers.push_back(config.channels.at(band, p, group).Number);
    return numbers;
}

} // namespace

QStringList channelNumberTexts(const Configuration &config, int band, int group)
{
    std::vector<int> numbers = numbersOf(config, band, group);
    // Duplicates are kept, so positions holding 7, 3, 7 give "3", "7", "7".
    std::stable_sort(numbers.begin(), numbers.end());
    QStringList texts;
    texts.reserve(qsizetype(numbers.size()));
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

int lowChannelCount(const Configuration &config, int band, int group)
{
    const std::vector<int> numbers = numbersOf(config, band, group);
    return int(std::count_if(numbers.begin(), numbers.end(), isLow));
}

int sameHalfCount(const Configuration &config, int band, int group, int number)
{
    const std::vector<int> numbers = numbersOf(config, band, group);
    return int(std::count_if(numbers.begin(), numbers.end(),
                             [number](int n) { return sameHalf(n, number); }));
}

int otherLowChannelCount(const Configuration &config, int band, int group, int number)
{
    if (!Model::isBand(band))
        return 0;
    int count = 0;
    // Only one occurrence of `number` is skipped, so when group 2 holds channel 5 twice, the other
    // 5 is still counted.
    bool leftOut = false;
    for (int g = 1; g <= RadioGroups::groupsOf(band); ++g) {
        // Only groups whose GroupValid is exactly 1 count. If `group` itself is not valid, nothing
        // is left out.
        if (config.settings.OptionFeatures.GroupValid(band, g) != 1)
            continue;
        for (int n : numbersOf(config, band, g)) {
            if (!leftOut && g == group && n == number) {
                leftOut = true;
                continue;
            }
            if (n < kLowHalfTop)
                ++count;
        }
    }
    return count;
}

int workChannelFor(const Configuration &config, int band, int group, int workChannel)
{
    const std::vector<int> numbers = numbersOf(config, band, group);
    // Work channel 0 falls in the low half. With work channel 0 and channels 50, 3, 8, the loop
    // returns 3, the first low channel by position.
    if (sameHalfCount(config, band, group, workChannel) < 1)
        return 0;
    int first = 0;
    bool haveFirst = false;
    for (int n : numbers) {
        // The first same-half channel is remembered while scanning, in case `workChannel` itself
        // is not found. For example, with positions holding 45, 12, 30, a work channel of 30 gives
        // 30 and a work channel of 20 gives 12.
        if (!haveFirst && sameHalf(n, workChannel)) {
            first = n;
            haveFirst = true;
        }
        if (n == workChannel)
            return workChannel;
    }
    return first;
}

void correctWorkChannel(Configuration &config, int band, int group)
{
    if (!Model::isBand(band) || !Model::isGroup(group))
        return;
    qint16 &work = config.settings.OptionFeatures.WorkChannel(band, group);
    // The stored value is replaced even when unchanged; 0 is stored when the group has no channel
    // in that half.
    work = qint16(workChannelFor(config, band, group, work));
}

} // namespace WorkChannels
