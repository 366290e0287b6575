/*
 * Maps each caption entry to its translatable text through a table built on first use;
 * ChannelCaptions::text in the header picks the language.
 */
#include "core/rules/channels/channelcaptions.h"

#include <map>

using namespace Qt::StringLiterals;

namespace ChannelCaptions {

const UiText &caption(Entry entry)
{
    // A function-local static: built once, on the first call, and kept for the program's life, so
    // the references handed out stay valid.
    static const std::map<Entry, UiText> table{
        {Entry::WindowTitle, QJ_TR("ChannelCaptions", "Channel Information")},
        {Entry::BandLabel, QJ_TR("ChannelCaptions", "Select CB/HF")},
        {Entry::GroupLabel, QJ_TR("ChannelCaptions", "Band")},
        {Entry::WorkGroupLabel, QJ_TR("ChannelCaptions", "Work Group")},
        {Entry::NumberHeading, QJ_TR("ChannelCaptions", "CH No.")},
        {Entry::FrequencyHeading, QJ_TR("ChannelCaptions", "Frequency")},
        {Entry::GroupValid, QJ_TR("ChannelCaptions", "Group Valid")},
        {Entry::WorkChannel, QJ_TR("ChannelCaptions", "Work CHX")},
        {Entry::BandwidthHeading, QJ_TR("ChannelCaptions", "W/N")},
        {Entry::Narrow, QJ_TR("ChannelCaptions", "Narrow")},
        {Entry::Wide, QJ_TR("ChannelCaptions", "Wide")},
        {Entry::Rep, QJ_TR("ChannelCaptions", "REP")},
        {Entry::Public, QJ_TR("ChannelCaptions", "Public")},
        {Entry::Busy, QJ_TR("ChannelCaptions", "BUSY")},
        {Entry::HiCut, QJ_TR("ChannelCaptions", "HI-CUT")},
        {Entry::ToneType, QJ_TR("ChannelCaptions", "Tone type")},
        {Entry::Ctcss, QJ_TR("ChannelCaptions", "CTCSS")},
        {Entry::Dcs, QJ_TR("ChannelCaptions", "DCS")},
        {Entry::Roger, QJ_TR("ChannelCaptions", "Roger beep")},
        {Entry::Power, QJ_TR("ChannelCaptions", "Power")},
        {Entry::MoreInformation, QJ_TR("ChannelCaptions", "More Information -- CH ")},
    };
    // at throws std::out_of_range for an entry without a row, so each enumerator added to Entry
    // needs one here; all 21 have one now.
    return table.at(entry);
}

} // namespace ChannelCaptions
