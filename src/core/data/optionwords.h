/*
 * Gives named access to a fixed block of 78 signed 16-bit words. OptionWord names words 54..77,
 * and the group accessors place band and group onto the group-data words through
 * BandGroupWords::indexOf. Every access goes through slot. In debug builds slot asserts the index;
 * in other builds it sends an out-of-range index to word 0, so such an access reads or writes word
 * 0 and never goes past the array.
 */
#pragma once

#include "core/data/bandgroup.h"

#include <array>

// The option features that have a word of their own (words 54..77).
enum class OptionWord : int {
    ShowSqlLevel = 54,
    ShowVolLevel,
    ShowMicLevel,
    ExtensionBand,
    TvSignalHold,
    BeepTone,
    Asq,
    SwrProtect,
    ShowVswrOnTx,
    Mon,
    WeatherSqlLevel,
    Tot,
    PublicSwitch,
    PublicBusy,
    PublicHiCut,
    RogerToneRef,
    BatteryMin,
    BatteryMax,
    SwrMax,
    PublicRoger,
    PublicPower,
    FinMode,
    FinStep,
    // Each enumerator takes the word after the one before it, counting from ShowSqlLevel's 54, so
    // CoarseMode lands on 77, the last word of the block. RadioLimits checks at compile time that
    // its option fields follow this order.
    CoarseMode, // word 77
};

// The 78-word block of channel-group data and option features. Words 0..53 hold
// group data (word 0 unused, 1..24 group valid, 25/26 the radio's group masks,
// 27/28 work group, 29..52 work channel, 53 current weather channel).
class OptionWords
{
public:
    static constexpr int kWords = 78;
    static constexpr int kGroupValidWord = 1;
    static constexpr int kRadioMaskWord = 25;
    static constexpr int kWorkGroupWord = 27;
    static constexpr int kWorkChannelWord = 29;
    static constexpr int kCurrentWeatherWord = 53;

    qint16 &word(int index) { return m_words[slot(index)]; }
    qint16 word(int index) const { return m_words[slot(index)]; }

    qint16 &operator[](OptionWord w) { return word(int(w)); }
    qint16 operator[](OptionWord w) const { return word(int(w)); }

    qint16 &GroupValid(int band, int group)
    {
        return word(kGroupValidWord + BandGroupWords::indexOf(band, group));
    }
    qint16 GroupValid(int band, int group) const
    {
        return word(kGroupValidWord + BandGroupWords::indexOf(band, group));
    }

    // The band itself is the offset: band 0 uses word 27 and band 1 uses word 28. slot is the only
    // bound on band.
    qint16 &WorkGroup(int band) { return word(kWorkGroupWord + band); }
    qint16 WorkGroup(int band) const { return word(kWorkGroupWord + band); }

    qint16 &WorkChannel(int band, int group)
    {
        return word(kWorkChannelWord + BandGroupWords::indexOf(band, group));
    }
    qint16 WorkChannel(int band, int group) const
    {
        return word(kWorkChannelWord + BandGroupWords::indexOf(band, group));
    }

    qint16 &CurrentWeatherChannel() { return word(kCurrentWeatherWord); }
    qint16 CurrentWeatherChannel() const { return word(kCurrentWeatherWord); }

    friend bool operator==(const OptionWords &, const OptionWords &) = default;

private:
    static std::size_t slot(int index)
    {
        Q_ASSERT(index >= 0 && index < kWords);
        return std::size_t(index >= 0 && index < kWords ? index : 0);
    }

    // Value-initialised, so a new block starts with all 78 words at 0; the defaulted operator==
    // compares the whole array.
    std::array<qint16, kWords> m_words{};
};
