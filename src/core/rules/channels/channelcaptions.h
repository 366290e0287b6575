#pragma once

#include "core/i18n/uitext.h"

// Captions of the channel window. The grid headings and the bandwidth names are
// shared with the weather channel window.
namespace ChannelCaptions {

enum class Entry {
    WindowTitle,      // "Channel Information"
    BandLabel,        // "Select CB/HF"
    GroupLabel,       // "Band"
    WorkGroupLabel,   // "Work Group"
    NumberHeading,    // "CH No."
    FrequencyHeading, // "Frequency"
    GroupValid,       // "Group Valid"
    WorkChannel,      // "Work CHX"
    BandwidthHeading, // "W/N"
    Narrow,
    Wide,
    Rep, // detail panel rows; the same in both languages
    Public,
    Busy,
    HiCut,
    ToneType, // the tone squelch rows and the roger beep and power rows
    Ctcss,
    Dcs,
    Roger,
    Power,
    MoreInformation, // detail panel caption, followed by the channel number
};

const UiText &caption(Entry entry);
inline QString text(Entry entry, Language language)
{
    return caption(entry).text(language);
}

} // namespace ChannelCaptions
