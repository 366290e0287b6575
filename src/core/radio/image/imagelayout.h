#pragma once

#include "core/data/radiogroups.h"

// Where things live in the radio's memory image. The layout is the radio's own:
// every address and bit below is fixed by the firmware. The groups and their
// channels are the radio's (core/data/radiogroups.h).

// A channel's 16-byte record.
struct ChannelRecordLayout
{
    static constexpr int kSize = 16;

    // Three BCD bytes of the eight-digit hertz value without its last two
    // digits, least significant pair first.
    static constexpr int kFrequency = 0;
    static constexpr int kFrequencyBytes = 3;
    static constexpr int kCtcIndex = 3;
    static constexpr int kDcsIndex = 4;
    static constexpr int kFlags = 5;
    static constexpr int kRoger = 6;
    static constexpr int kPower = 7;

    // Bits of the flags byte: one-bit fields, and the lowest bit and width of
    // the wider ones. Bit 6 is not used.
    static constexpr int kBusyBit = 0;
    static constexpr int kHiCutBit = 1;
    static constexpr int kRepBit = 2;
    static constexpr int kRepWidth = 2;
    static constexpr int kCdtBit = 4;
    static constexpr int kCdtWidth = 2;
    static constexpr int kPublicBit = 7;
};

// A roger tone set's 32-byte record: one byte per value.
struct ToneSetRecordLayout
{
    static constexpr int kSize = 32;

    static constexpr int kRecycleTimes = 0;
    static constexpr int kInterTime = 1;
    static constexpr int kFrequencyCodes = 2; // one per tone
    static constexpr int kLengthCodes = 16;   // one per tone
};

// Bits of the option byte at ImageLayout::kOptionBits; bit 7 is not used.
struct OptionBitsLayout
{
    static constexpr int kShowSqlLevelBit = 0;
    static constexpr int kShowVolLevelBit = 1;
    static constexpr int kShowMicLevelBit = 2;
    static constexpr int kExtensionBandBit = 3;
    static constexpr int kBeepToneBit = 4;
    static constexpr int kAsqBit = 5;
    static constexpr int kSwrProtectBit = 6;
};

// Bits of the public channel's byte at ImageLayout::kPublicBits; the others
// are not used.
struct PublicBitsLayout
{
    static constexpr int kBusyBit = 0;
    static constexpr int kHiCutBit = 1;
};

// Addresses in the image.
struct ImageLayout
{
    static constexpr int kCbRecords = 0;
    static constexpr int kHfRecords = 5120;

    static constexpr int kBand = 8960;
    static constexpr int kCbWorkGroup = 8961; // group - 1
    static constexpr int kCbGroupMask = 8962; // a bit per group: groupBit()
    static constexpr int kHfGroupMask = 8963;
    static constexpr int kCbWorkChannels = 8964; // channel - 1, for groups 1..7
    static constexpr int kHfWorkChannels = 8971; // channel - 1, for groups 1..6

    // Channel-presence masks, a bit per channel: presenceByte(), presenceBit().
    static constexpr int kCbPresence = 9024;
    static constexpr int kCbPresenceEnd = 9063;
    static constexpr int kHfPresence = 9088;
    static constexpr int kHfPresenceEnd = 9117;

    static constexpr int kToneSets = 9152;

    static constexpr int kOptionBits = 9408;
    static constexpr int kMon = 9409;
    static constexpr int kTot = 9410;
    static constexpr int kUnusedOption = 9411; // written as 0, ignored when read
    static constexpr int kPublicBits = 9412;
    static constexpr int kPublicRoger = 9413;
    static constexpr int kPublicPower = 9414;
    static constexpr int kBatteryMax = 9415;
    static constexpr int kBatteryMin = 9416;
    static constexpr int kSwrMax = 9417;
    static constexpr int kVoxLevel = 9418;
    static constexpr int kVoxTime = 9419;
    static constexpr int kRxComp = 9420;
    static constexpr int kTxGate = 9421;
    static constexpr int kMicType = 9422;
    static constexpr int kRxNrBypass = 9423;
    static constexpr int kTxNrBypass = 9424;
    static constexpr int kFinMode = 9425;
    static constexpr int kFinStep = 9426;
    static constexpr int kCoarseMode = 9427;

    // Record address of channel `channel` of a carried group; -1 for any other.
    static constexpr int recordAddress(int band, int group, int channel)
    {
        constexpr int kSlots = RadioGroups::kGroupChannels; // record slots per group
        if (channel < 1 || channel > RadioGroups::channelsOf(band, group))
            return -1;
        const int slot = channel - 1;
        if (band == Model::kHfBand)
            return kHfRecords + ((group - 1) * kSlots + slot) * ChannelRecordLayout::kSize;
        // DE takes record slots 200..279, so IN starts at slot 280.
        const int firstSlot = group == RadioGroups::kCbIn ? 280 : (group - 1) * kSlots;
        return kCbRecords + (firstSlot + slot) * ChannelRecordLayout::kSize;
    }

    // First byte of a carried group's channel-presence mask; -1 for any other.
    static constexpr int presenceAddress(int band, int group)
    {
        if (RadioGroups::channelsOf(band, group) == 0)
            return -1;
        if (band == Model::kHfBand)
            return kHfPresence + 5 * (group - 1);
        if (group < RadioGroups::kCbDe)
            return kCbPresence + 5 * (group - 1);
        return group == RadioGroups::kCbDe ? 9049 : 9059;
    }

    // The presence byte and bit of channel `channel` of a carried group.
    static constexpr int presenceByte(int band, int group, int channel)
    {
        return presenceAddress(band, group) + (channel - 1) / 8;
    }
    static constexpr int presenceBit(int channel) { return (channel - 1) % 8; }

    // The bit of a group in its band's group mask.
    static constexpr int groupBit(int group) { return group - 1; }

    static constexpr int workChannelAddress(int band, int group)
    {
        if (RadioGroups::channelsOf(band, group) == 0)
            return -1;
        return (band == Model::kCbBand ? kCbWorkChannels : kHfWorkChannels) + group - 1;
    }

    // Tone set 1..8.
    static constexpr int toneSetAddress(int set)
    {
        return kToneSets + ToneSetRecordLayout::kSize * (set - 1);
    }
};
