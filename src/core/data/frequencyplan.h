#pragma once

#include "core/data/fixedtext.h"
#include "core/data/radiolimits.h"
#include "core/i18n/language.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class PromptService;

// The band's limits in MHz, read from its text ("26.9650 - 27.4050 MHz").
struct BandLimits
{
    double lower = 25.615;
    double upper = 28.305;

    friend bool operator==(const BandLimits &, const BandLimits &) = default;
};

// The frequencies a group accepts: the union of its segments.
using GroupPlan = std::vector<PlanSegment>;

// Frequency texts and the band rules. Three text forms exist: stored (MHz
// digits without the point in an 8-character field, "270650  "), display
// ("27.06500") and entry ("27.0650").
namespace FrequencyPlan {

constexpr int kRasterHz = 5000;

QString cbBandText(); // "26.9650 - 27.4050 MHz"
QString hfBandText(); // "25.6150 - 28.3050 MHz"
// Band 0 gives the CB text, any other band the HF text.
QString BandTextOf(int band);
// 0 for the CB text, 1 for anything else.
int bandFlagOf(const QString &bandText);

// Limits from a band text; 100.0 and 500.0 where a part cannot be read.
BandLimits ParseBandLimits(const QString &bandText);

// A typed entry ("27.0650") to the stored digits ("270650"); "" stays "".
QString FrequencyToStored(QString entry);

// The plan of a band's group (RadioLimits::kGroups). CB groups follow their
// national plans (DE adds 26.565-26.955, UK adds 27.60125 + k x 10 kHz, PL
// starts 5 kHz lower); HF groups get the band's range, and a group number the
// radio does not have gets the band's common plan.
GroupPlan PlanOf(int band, int group);

// The segment's raster point nearest to `hertz`, a half step going down;
// nothing when `hertz` lies outside every segment.
std::optional<qint64> SnapToPlan(qint64 hertz, const GroupPlan &plan);

// The hertz of a stored frequency ("270650  ": MHz digits without the point,
// read as the eight digits of hertz a write pads it to); nothing for a blank,
// erased or not numeric text.
std::optional<qint64> storedHertz(const FixedText<8> &stored);
// "26.965", "27.60125", "27.000": at least `minDecimals` decimals, no trailing
// zeros beyond.
QString mhzText(qint64 hertz, int minDecimals = 3);
// "26.965–27.405 MHz, ..."
QString planText(const GroupPlan &plan);

// The checks that may warn the user, in the interface language.
class Rules
{
public:
    // The band's whole range on the 5 kHz raster counted from its lower limit.
    Rules(const BandLimits &limits, PromptService &prompts, Language language);
    Rules(GroupPlan plan, PromptService &prompts, Language language);

    // Display text of a stored text; "" for no frequency. A stored text that is
    // not a number is told about and gives the lower band limit.
    QString StoredToDisplay(QStringView stored) const;

    // A typed value as an entry text with four decimals (five where the plan's
    // frequency needs them, 27.60125), or "" after a warning when it is outside
    // the plan or not a number.
    QString FormatFrequencyEntry(QStringView value) const;

private:
    void warnOutOfRange() const;

    std::optional<qint64> snapped(double mhz) const;

    GroupPlan m_plan;
    double m_displayLower = 0.0; // shown for a stored text that is not a number
    PromptService &m_prompts;
    Language m_language;
};

} // namespace FrequencyPlan
