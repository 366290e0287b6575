#pragma once

#include "core/data/frequencyplan.h"

#include <QString>

// What the data being edited is: the model its files name and the band shown,
// with that band's frequency limits.
struct DataProfile
{
    QString modelName = QStringLiteral("QJ615");
    QString bandText = FrequencyPlan::hfBandText();
    BandLimits limits = FrequencyPlan::ParseBandLimits(FrequencyPlan::hfBandText());

    // Sets the band text and the limits read from it.
    void setBandText(const QString &text)
    {
        bandText = text;
        limits = FrequencyPlan::ParseBandLimits(text);
    }
    // Sets the band text of `band` (0 CB, anything else HF).
    void setBandFromNumber(int band) { setBandText(FrequencyPlan::BandTextOf(band)); }
};
