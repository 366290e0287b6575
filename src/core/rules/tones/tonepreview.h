#pragma once

#include "core/data/rogertoneset.h"

#include <QRect>
#include <QSize>
#include <vector>

// The bar chart of a tone set: one bar per tone in use, as wide as the tone is
// long and as high as it is pitched, standing on a base line.
namespace TonePreview {

// Size of the preview area in twips; the bars are computed in these units.
constexpr QSize kAreaTwips{8295, 1575};

enum class BarColour { Red, Blue }; // odd tones red, even tones blue

constexpr unsigned rgb(BarColour colour)
{
    return colour == BarColour::Red ? 0xFF0000u : 0x0000FFu;
}

struct Bar
{
    int tone = 0; // 1..14
    QRect rect;   // a silent tone has its width and no height
    BarColour colour = BarColour::Red;

    friend bool operator==(const Bar &, const Bar &) = default;
};

// Nothing when the lengths of the set add up to less than 1.
std::vector<Bar> bars(const RogerToneSet &set, QSize area = kAreaTwips);

} // namespace TonePreview
