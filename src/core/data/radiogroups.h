#pragma once

#include "core/data/radiolimits.h"

#include <array>
#include <string_view>

// The groups the radio has, numbered from 1 as the radio and the files number
// them (their table is RadioLimits::kGroups). CB has seven groups, EU CE UK PL
// I2 DE IN, of 40 channels each but DE, which has 80; HF has six groups, A to
// F, of 40 channels. The files keep more than that (Model::kGroups group slots
// of Model::kPositions positions per band): the slots past these groups are
// the files' own and never reach the radio.
namespace RadioGroups {

constexpr int kCbGroups = RadioLimits::groupCountOf(Model::kCbBand);
constexpr int kHfGroups = RadioLimits::groupCountOf(Model::kHfBand);
constexpr int kGroupChannels = 40;
constexpr int kLongGroupChannels = 80;

// CB groups that rules of their own single out (frequency plans, record slots).
constexpr int kCbUk = 3;
constexpr int kCbPl = 4;
constexpr int kCbDe = 6; // the group of 80 channels
constexpr int kCbIn = 7;

// Groups of a band; 0 for a band the radio does not have.
constexpr int groupsOf(int band)
{
    return RadioLimits::groupCountOf(band);
}

// Channels of a group; 0 for a group the radio does not have.
constexpr int channelsOf(int band, int group)
{
    const int index = RadioLimits::groupIndexOf(band, group);
    return index < 0 ? 0 : RadioLimits::kGroups[std::size_t(index)].channels;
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
    const int index = RadioLimits::groupIndexOf(band, group);
    return index < 0 ? std::u16string_view() : RadioLimits::kGroups[std::size_t(index)].name;
}

static_assert(kCbGroups == 7 && kHfGroups == 6);
static_assert(channelsOf(Model::kCbBand, kCbDe) == kLongGroupChannels);
static_assert(channelsOf(Model::kCbBand, kCbUk) == kGroupChannels);
static_assert(nameOf(Model::kCbBand, kCbIn) == u"IN");
// The files hold every group the radio has, with room to spare.
static_assert(kCbGroups <= Model::kGroups && kHfGroups <= Model::kGroups);
static_assert(kLongGroupChannels <= Model::kPositions);

} // namespace RadioGroups
