#pragma once

#include "core/data/channeltable.h"
#include "core/data/radiosettings.h"

// One complete configuration of the radio: the settings record and all channels.
struct Configuration
{
    RadioSettings settings;
    ChannelTable channels;

    // The channel count of (band, group) clamped to 0..80, so that a count from
    // an untrusted source can never index past a group.
    int channelCount(int band, int group) const
    {
        const int n = settings.ChannelCount(band, group);
        return n < 0 ? 0 : n > Model::kPositions ? Model::kPositions : n;
    }

    friend bool operator==(const Configuration &, const Configuration &) = default;
};
