#pragma once

#include "core/data/radiogroups.h"

// Where things live in the radio's memory image. The layout is the radio's own:
// every address and bit below is fixed by the firmware. The groups and their
// channels are the radio's (core/data/radiogroups.h).
namespace ImageLayout {

constexpr int kRecordSize = 16;

constexpr int kHfRecords = 5120;
constexpr int kBand = 8960;
constexpr int kCbWorkGroup = 8961;
constexpr int kCbGroupMask = 8962;
constexpr int kHfGroupMask = 8963;
constexpr int kCbWorkChannels = 8964; // groups 1..7
constexpr int kHfWorkChannels = 8971; // groups 1..6
constexpr int kCbPresence = 9024;
constexpr int kCbPresenceEnd = 9063;
constexpr int kHfPresence = 9088;
constexpr int kHfPresenceEnd = 9117;
constexpr int kToneSets = 9152;
constexpr int kToneSetSize = 32;
constexpr int kOptionBits = 9408;
constexpr int kUnusedOption = 9411; // written as 0, ignored when read
constexpr int kPublicBits = 9412;

// Byte offsets inside a channel record.
namespace Record {
constexpr int kFrequency = 0; // three BCD bytes, least significant pair first
constexpr int kCtcIndex = 3;
constexpr int kDcsIndex = 4;
constexpr int kFlags = 5; // bit 0 Busy, 1 HiCut, 2-3 Rep, 4-5 Cdt, 7 Public
constexpr int kRoger = 6;
constexpr int kPower = 7;
} // namespace Record

// Record address of channel `channel` of a carried group; -1 for any other.
constexpr int recordAddress(int band, int group, int channel)
{
    constexpr int kSlots = RadioGroups::kGroupChannels; // record slots per group
    if (channel < 1 || channel > RadioGroups::channelsOf(band, group))
        return -1;
    if (band == Model::kHfBand)
        return kHfRecords + ((group - 1) * kSlots + channel - 1) * kRecordSize;
    // DE takes record slots 200..279, so IN starts at slot 280.
    const int firstSlot = group == RadioGroups::kCbIn ? 280 : (group - 1) * kSlots;
    return (firstSlot + channel - 1) * kRecordSize;
}

// First byte of a carried group's channel-presence mask; -1 for any other.
constexpr int presenceAddress(int band, int group)
{
    if (RadioGroups::channelsOf(band, group) == 0)
        return -1;
    if (band == Model::kHfBand)
        return kHfPresence + 5 * (group - 1);
    if (group < RadioGroups::kCbDe)
        return kCbPresence + 5 * (group - 1);
    return group == RadioGroups::kCbDe ? 9049 : 9059;
}

constexpr int workChannelAddress(int band, int group)
{
    if (RadioGroups::channelsOf(band, group) == 0)
        return -1;
    return (band == Model::kCbBand ? kCbWorkChannels : kHfWorkChannels) + group - 1;
}

} // namespace ImageLayout
