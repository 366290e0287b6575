/*
 * Turns a tone set into chart bars in the units of the given area: each tone with a length gets a
 * bar whose width is its share of the total length and whose height is its frequency code out of
 * 256.
 */
#include "core/rules/tones/tonepreview.h"

#include "core/support/numbertext.h"

namespace TonePreview {

namespace {

// A 50-unit margin on each side of the area.
constexpr int kMargin = 50;

} // namespace

std::vector<Bar> bars(const RogerToneSet &set, QSize area)
{
    // Width and height are the area less the margins; the default area leaves 8195 by 1475.
    const int width = area.width() - 2 * kMargin;
    const int height = area.height() - 2 * kMargin;
    int total = 0;
    for (const RogerTone &tone : set.Tones)
        total += tone.LengthCode;
    std::vector<Bar> result;
    if (total < 1)
        return result;

    const int base = area.height() - kMargin;
    int x = kMargin;
    for (int i = 0; i < RogerToneSet::kTones; ++i) {
        const RogerTone &tone = set.Tones[std::size_t(i)];
        if (tone.LengthCode <= 0)
            continue;
        // Each width is rounded on its own, so the bars together can differ slightly from the full
        // width.
        const int w = int(NumberText::roundHalfEven(double(tone.LengthCode) * width / total));
        // With the default area, FrequencyCode 128 gives 128 × 1475 / 256 = 737.5, rounded
        // half-even to 738.
        const int h = int(NumberText::roundHalfEven(double(tone.FrequencyCode) * height / 256));
        const int number = i + 1;
        // normalized() turns a negative height into a rect above the base line. The colour follows
        // the tone's number, so a skipped tone does not change the colours of those after it.
        result.push_back(Bar{number, QRect(x, base - h, w, h).normalized(),
                             number % 2 == 1 ? BarColour::Red : BarColour::Blue});
        x += w;
    }
    return result;
}

} // namespace TonePreview
