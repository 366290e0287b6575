#pragma once

#include "i18n/language.h"

#include <QString>
#include <QStringView>

class PromptService;

// The band's limits in MHz, read from its text ("26.9650 - 27.4050 MHz").
struct BandLimits
{
    double lower = 25.615;
    double upper = 28.305;

    friend bool operator==(const BandLimits &, const BandLimits &) = default;
};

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

// Nearest raster point (BandLower + k x 5 kHz); an exact half step goes down.
double SnapToRaster(double mhz, const BandLimits &limits);

// The checks that may warn the user, in the interface language.
class Rules
{
public:
    Rules(const BandLimits &limits, PromptService &prompts, Language language)
        : m_limits(limits), m_prompts(prompts), m_language(language)
    {
    }

    // Display text of a stored text; "" for no frequency. A stored text that is
    // not a number shows "Not IsNumeric" and gives the lower band limit.
    QString StoredToDisplay(QStringView stored) const;

    // The raster frequency for an in-band value; 0 after warning for any other.
    double CheckFrequency(double mhz) const;

    // A typed value as an entry text with four decimals, or "" after a warning
    // when it is outside the band or not a number.
    QString FormatFrequencyEntry(QStringView value) const;

private:
    void warnOutOfRange() const;

    BandLimits m_limits;
    PromptService &m_prompts;
    Language m_language;
};

} // namespace FrequencyPlan
