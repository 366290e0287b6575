#pragma once

#include "core/data/frequencyplan.h"
#include "core/data/versionmanager.h"
#include "core/i18n/language.h"
#include "core/i18n/textpair.h"

#include <QString>

// What the running program knows besides the configuration itself, as far as
// opening, saving and the defaults need it: the interface language, the
// folders, and the model, version and band of the data being edited.
struct SessionState
{
    // The program's own folder and its parent, where the settings and the
    // version file live.
    QString ProgramFolder;
    QString BaseFolder;
    QString ProgramFileName; // the executable's own file name, for starting other releases

    Language LanguageIndex = Language::English;

    QString ActiveModelName = QStringLiteral("QJ615");
    QString ActiveVersionText = QStringLiteral("Z100");
    QString BandText = FrequencyPlan::hfBandText();
    BandLimits Limits = FrequencyPlan::ParseBandLimits(FrequencyPlan::hfBandText());

    VersionManager Versions;

    QString text(const TextPair &pair) const { return pair.text(LanguageIndex); }

    // Sets the band text and the limits read from it.
    void setBandText(const QString &bandText)
    {
        BandText = bandText;
        Limits = FrequencyPlan::ParseBandLimits(bandText);
    }
    // Sets the band text of `band` (0 CB, anything else HF).
    void setBandFromNumber(int band) { setBandText(FrequencyPlan::BandTextOf(band)); }
    double BandLower() const { return Limits.lower; }
    double BandUpper() const { return Limits.upper; }
};
