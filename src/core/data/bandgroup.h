#pragma once

#include <QtGlobal>
#include <array>

// Bands, groups and channel positions of the configuration model, as the files
// keep them. Every number that comes from a file, the radio or the ini is
// checked with these before it indexes anything. The radio itself has fewer
// groups (core/data/radiogroups.h); the files keep a slot for each of them and
// for groups of their own.
namespace Model {

constexpr int kBands = 2;      // 0 CB, 1 HF
constexpr int kGroups = 12;    // group slots 1..12 per band
constexpr int kPositions = 80; // channel positions 1..80 per group slot
constexpr int kCbBand = 0;
constexpr int kHfBand = 1;

constexpr bool isBand(int band)
{
    return band == 0 || band == 1;
}
constexpr bool isGroup(int group)
{
    return group >= 1 && group <= kGroups;
}
constexpr bool isPosition(int position)
{
    return position >= 1 && position <= kPositions;
}
constexpr bool isChannelCount(int count)
{
    return count >= 0 && count <= kPositions;
}

} // namespace Model

// A 16-bit value per band and group, kept in file order: element (b, g) is
// number b + 2 * (g - 1).
class BandGroupWords
{
public:
    static constexpr int kCount = Model::kBands * Model::kGroups;

    static constexpr int indexOf(int band, int group) { return band + 2 * (group - 1); }

    qint16 &operator()(int band, int group) { return m_words[slot(band, group)]; }
    qint16 operator()(int band, int group) const { return m_words[slot(band, group)]; }

    qint16 &atIndex(int index) { return m_words[std::size_t(index)]; }
    qint16 atIndex(int index) const { return m_words[std::size_t(index)]; }

    friend bool operator==(const BandGroupWords &, const BandGroupWords &) = default;

private:
    static std::size_t slot(int band, int group)
    {
        Q_ASSERT(Model::isBand(band) && Model::isGroup(group));
        const int index = indexOf(band, group);
        return std::size_t(index >= 0 && index < kCount ? index : 0);
    }

    std::array<qint16, kCount> m_words{};
};
