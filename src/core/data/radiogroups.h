#pragma once

#include "core/data/bandgroup.h"

#include <array>
#include <string_view>

// The groups the radio has, numbered from 1 as the radio and the files number
// them. CB has seven groups, EU CE UK PL I2 DE IN, of 40 channels each but DE,
// which has 80; HF has six groups, A to F, of 40 channels. The files keep more
// than that (Model::kGroups group slots of Model::kPositions positions per
// band): the slots past these groups are the files' own and never reach the
// radio.
namespace RadioGroups {

constexpr int kCbGroups = 7;
constexpr int kHfGroups = 6;
constexpr int kGroupChannels = 40;
constexpr int kLongGroupChannels = 80;

// CB groups that rules of their own single out (frequency plans, record slots).
constexpr int kCbUk = 3;
constexpr int kCbPl = 4;
constexpr int kCbDe = 6; // the group of 80 channels
constexpr int kCbIn = 7;

constexpr std::array<std::u16string_view, kCbGroups> kCbNames{u"EU", u"CE", u"UK", u"PL",
                                                              u"I2", u"DE", u"IN"};
constexpr std::array<std::u16string_view, kHfGroups> kHfNames{u"A", u"B", u"C", u"D", u"E", u"F"};

// Groups of a band; 0 for a band the radio does not have.
constexpr int groupsOf(int band)
{
    return band == Model::kCbBand ? kCbGroups : band == Model::kHfBand ? kHfGroups : 0;
}

// Channels of a group; 0 for a group the radio does not have.
constexpr int channelsOf(int band, int group)
{
    if (group < 1 || group > groupsOf(band))
        return 0;
    return band == Model::kCbBand && group == kCbDe ? kLongGroupChannels : kGroupChannels;
}

// Channels of the band's longest group; 0 for a band the radio does not have.
constexpr int mostChannelsOf(int band)
{
    int most = 0;
    for (int group = 1; group <= groupsOf(band); ++group)
        most = channelsOf(band, group) > most ? channelsOf(band, group) : most;
    return most;
}

// The name the radio shows for a group; empty for a group it does not have.
constexpr std::u16string_view nameOf(int band, int group)
{
    if (group < 1 || group > groupsOf(band))
        return {};
    const auto index = std::size_t(group - 1);
    return band == Model::kCbBand ? kCbNames[index] : kHfNames[index];
}

// The files hold every group the radio has, with room to spare.
static_assert(kCbGroups <= Model::kGroups && kHfGroups <= Model::kGroups);
static_assert(kLongGroupChannels <= Model::kPositions);

} // namespace RadioGroups
