#pragma once

#include "core/data/bandgroup.h"
#include "core/data/channelentry.h"

#include <vector>

// All channels of both bands: band 0..1 x position 1..80 x group 1..12. In a
// group only positions 1..ChannelCount are in use; the rest may hold stale
// entries that nothing reads.
class ChannelTable
{
public:
    ChannelTable() : m_entries(std::size_t(Model::kBands * Model::kPositions * Model::kGroups)) {}

    ChannelEntry &at(int band, int position, int group)
    {
        return m_entries[slot(band, position, group)];
    }
    const ChannelEntry &at(int band, int position, int group) const
    {
        return m_entries[slot(band, position, group)];
    }

    friend bool operator==(const ChannelTable &, const ChannelTable &) = default;

private:
    static std::size_t slot(int band, int position, int group)
    {
        Q_ASSERT(Model::isBand(band) && Model::isPosition(position) && Model::isGroup(group));
        if (!Model::isBand(band) || !Model::isPosition(position) || !Model::isGroup(group))
            return 0; // never reached by checked callers; keeps a release build in bounds
        return std::size_t((band * Model::kGroups + (group - 1)) * Model::kPositions + position -
                           1);
    }

    std::vector<ChannelEntry> m_entries;
};
