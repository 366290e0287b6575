#pragma once

#include "core/data/fixedtext.h"

// Where a channel's fields lie in its 30-byte form in the channel file: each a
// little-endian 16-bit word, but the frequency's eight characters.
struct ChannelEntryLayout
{
    static constexpr qsizetype kSize = 30;

    static constexpr qsizetype kNumber = 0;
    static constexpr qsizetype kInUse = 2;
    static constexpr qsizetype kFrequency = 4;
    static constexpr qsizetype kCtcIndex = 12;
    static constexpr qsizetype kDcsIndex = 14;
    static constexpr qsizetype kBusy = 16;
    static constexpr qsizetype kHiCut = 18;
    static constexpr qsizetype kRep = 20;
    static constexpr qsizetype kCdt = 22;
    static constexpr qsizetype kPublic = 24;
    static constexpr qsizetype kRoger = 26;
    static constexpr qsizetype kPower = 28;
};

// One channel of a group; 30 bytes in the channel file.
struct ChannelEntry
{
    static constexpr int kFileSize = ChannelEntryLayout::kSize;

    qint16 Number = 0; // channel number shown to the user, the grid row 1..80
    qint16 InUse = 0;
    FixedText<8> Frequency; // MHz digits without the point, e.g. "270650  " or "27065000"
    qint16 CtcIndex = 0;
    qint16 DcsIndex = 0;
    qint16 Busy = 0;
    qint16 HiCut = 0;
    qint16 Rep = 0; // 0 off, 1 "+", 2 "-"
    qint16 Cdt = 0; // 0 off, 1 CTC, 2 DCS
    qint16 Public = 0;
    qint16 Roger = 0; // tone set 1..8, 0 off
    qint16 Power = 0; // 0 low, 1 mid, 2 high

    // Writes the 30-byte file form at `at`; `out` must hold at + 30 bytes.
    void store(QByteArray &out, qsizetype at) const;
    // Reads the 30-byte file form at `at`; `in` must hold at + 30 bytes.
    static ChannelEntry load(QByteArrayView in, qsizetype at);

    friend bool operator==(const ChannelEntry &, const ChannelEntry &) = default;
};
