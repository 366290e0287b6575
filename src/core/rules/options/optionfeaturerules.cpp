/*
 * Maps the option features window's controls onto RadioSettings. For each control id, targetOf
 * tells whether it writes a word of the OptionFeatures block or a qint16 member of its own;
 * storedValue and store both go through it. listEntries builds each list's texts from the field
 * limits in RadioLimits. listIndexFor and listValueAt convert between stored values and list
 * positions; only the roger-beep list makes the two differ. shownSettings reads everything back as
 * caption, stored value and text.
 */
#include "core/rules/options/optionfeaturerules.h"

#include "core/data/radiolimits.h"
#include "core/data/radiosettings.h"
#include "core/i18n/vocabulary.h"
#include "core/rules/options/entryboxrules.h"
#include "core/rules/options/optionfeaturecaptions.h"
#include "core/rules/tones/rogertonerules.h"

using namespace Qt::StringLiterals;

namespace OptionFeatureRules {

namespace {

// A control writes either a word of the option block or a field of its own.
struct Target
{
    // Set for a control of the block; when it is empty, field names the member instead.
    std::optional<OptionWord> word;
    // A pointer to a qint16 member, used only when word is empty.
    qint16 RadioSettings::*field = nullptr;
};

// An id that is not among the cases falls through the switch to nothing, so store and storedValue
// leave it alone.
std::optional<Target> targetOf(int id)
{
    switch (OptionControl(id)) {
    case OptionControl::Mon:
        return Target{OptionWord::Mon};
    case OptionControl::Tot:
        return Target{OptionWord::Tot};
    case OptionControl::PublicBusy:
        return Target{OptionWord::PublicBusy};
    case OptionControl::PublicHiCut:
        return Target{OptionWord::PublicHiCut};
    case OptionControl::PublicRoger:
        return Target{OptionWord::PublicRoger};
    case OptionControl::PublicPower:
        return Target{OptionWord::PublicPower};
    case OptionControl::VoxLevel:
        // The Vox, mic and noise-reduction bypass settings live in members of their own rather
        // than in the block.
        return Target{std::nullopt, &RadioSettings::VoxLevel};
    case OptionControl::VoxTime:
        return Target{std::nullopt, &RadioSettings::VoxTime};
    case OptionControl::MicType:
        return Target{std::nullopt, &RadioSettings::MicType};
    case OptionControl::RxNrBypass:
        return Target{std::nullopt, &RadioSettings::RxNrBypass};
    case OptionControl::TxNrBypass:
        return Target{std::nullopt, &RadioSettings::TxNrBypass};
    case OptionControl::FinMode:
        return Target{OptionWord::FinMode};
    case OptionControl::CoarseMode:
        return Target{OptionWord::CoarseMode};
    case OptionControl::SwrProtect:
        return Target{OptionWord::SwrProtect};
    case OptionControl::ShowSqlLevel:
        return Target{OptionWord::ShowSqlLevel};
    case OptionControl::ShowVolLevel:
        return Target{OptionWord::ShowVolLevel};
    case OptionControl::ShowMicLevel:
        return Target{OptionWord::ShowMicLevel};
    case OptionControl::ExtensionBand:
        return Target{OptionWord::ExtensionBand};
    case OptionControl::BeepTone:
        return Target{OptionWord::BeepTone};
    case OptionControl::Asq:
        return Target{OptionWord::Asq};
    }
    return std::nullopt;
}

QStringList numbered(int first, int last, const QString &suffix = {})
{
    QStringList entries;
    // Inclusive at both ends: numbered(1, 3, "s") gives "1s", "2s", "3s". A last value below first
    // gives an empty list.
    for (int n = first; n <= last; ++n)
        entries << QString::number(n) + suffix;
    return entries;
}

} // namespace

const std::vector<OptionControl> &lists()
{
    static const std::vector<OptionControl> controls{
        OptionControl::Mon,         OptionControl::Tot,         OptionControl::PublicBusy,
        OptionControl::PublicHiCut, OptionControl::PublicRoger, OptionControl::PublicPower,
        OptionControl::VoxLevel,    OptionControl::VoxTime,     OptionControl::MicType,
        OptionControl::RxNrBypass,  OptionControl::TxNrBypass,  OptionControl::FinMode,
        OptionControl::CoarseMode,
    };
    return controls;
}

const std::vector<OptionControl> &checkBoxes()
{
    static const std::vector<OptionControl> controls{
        OptionControl::ShowSqlLevel,  OptionControl::ShowVolLevel, OptionControl::ShowMicLevel,
        OptionControl::ExtensionBand, OptionControl::BeepTone,     OptionControl::Asq,
        OptionControl::SwrProtect,
    };
    return controls;
}

QStringList listEntries(OptionControl list, Language language, const RadioSettings &settings)
{
    using RadioLimits::Field;
    // On/off name 1 serves as the off entry of the lists that start with off.
    const QString off = Vocabulary::onOffName(1, language);
    // The last value each list offers is the radio's.
    const auto highest = [](Field field) {
        return RadioLimits::of(field).values.highest;
    };
    switch (list) {
    case OptionControl::Mon:
        // Entry 0 is Off and entry n is n, so the stored value is the list position.
        return QStringList{OptionFeatureCaptions::offText().text(language)} +
               numbered(1, highest(Field::Mon));
    case OptionControl::Tot: {
        QStringList entries{OptionFeatureCaptions::offText().text(language)};
        for (int k = 1; k <= highest(Field::Tot); ++k)
            entries << QString::number(30 * k) + u's';
        return entries;
    }
    case OptionControl::PublicBusy:
    case OptionControl::PublicHiCut:
        return {off, Vocabulary::onOffName(2, language)};
    case OptionControl::PublicRoger:
        return RogerToneRules::choiceEntries(settings, language);
    case OptionControl::PublicPower:
        return {Vocabulary::powerLevelName(language, 1), Vocabulary::powerLevelName(language, 2),
                Vocabulary::powerLevelName(language, 3)};
    case OptionControl::VoxLevel:
        return QStringList{off} + numbered(1, highest(Field::VoxLevel));
    case OptionControl::VoxTime: // stored 0..8, shown 1..9
        // The last entry shown is the highest stored value plus one, which keeps each position
        // equal to its stored value.
        return numbered(1, highest(Field::VoxTime) + 1);
    case OptionControl::MicType:
        return {u"EL"_s, u"DY"_s};
    case OptionControl::RxNrBypass:
        return QStringList{off} + numbered(1, highest(Field::RxNrBypass));
    case OptionControl::TxNrBypass:
        return QStringList{off} + numbered(1, highest(Field::TxNrBypass));
    case OptionControl::FinMode:
    case OptionControl::CoarseMode: {
        QStringList entries;
        // Coarse Mode takes its entry count from FinMode's limit as well. Stored 0 asks
        // rxTxScopeName for 1, the off word.
        for (int value = 0; value <= highest(Field::FinMode); ++value)
            entries << OptionFeatureCaptions::rxTxScopeName(language, value + 1);
        return entries;
    }
    default:
        return {};
    }
}

std::optional<qint16> storedValue(const RadioSettings &settings, int id)
{
    const auto target = targetOf(id);
    if (!target)
        return std::nullopt;
    if (target->word)
        return settings.OptionFeatures[*target->word];
    return settings.*(target->field);
}

int listIndexFor(qint16 stored, int entryCount)
{
    // A stored value outside 0..entryCount-1 gives -1; for example, stored 5 in a list of 4
    // entries.
    return stored >= 0 && stored < entryCount ? stored : -1;
}

int listIndexFor(OptionControl list, qint16 stored, int entryCount, const RadioSettings &settings)
{
    if (list != OptionControl::PublicRoger)
        return listIndexFor(stored, entryCount);
    // The roger-beep list holds only the choosable sets, so a stored set is found by searching.
    // With choosable sets 2, 5 and 7, stored 5 gives position 1.
    const auto position = RogerToneRules::choosableSets(settings).indexOf(stored);
    return position >= 0 && position < entryCount ? int(position) : -1;
}

int listValueAt(OptionControl list, int position, const RadioSettings &settings)
{
    if (list != OptionControl::PublicRoger)
        return position;
    // The reverse of the search above: a position past the choosable sets gives -1 through value's
    // default.
    return RogerToneRules::choosableSets(settings).value(position, -1);
}

bool shownChecked(OptionControl checkBox, qint16 stored)
{
    if (stored == 0 || stored == 1)
        return stored == 1;
    return checkBox == OptionControl::SwrProtect;
}

std::vector<ShownSetting> shownSettings(const RadioSettings &settings, Language language)
{
    const auto bracketed = [](qint16 stored) -> QString {
        return u'(' + QString::number(stored) + u')';
    };
    const auto captionOf = [language](OptionControl control) {
        return OptionFeatureCaptions::caption(control).text(language);
    };
    // Only the four public lists take this prefix, as in "Public: Power".
    const QString publicPrefix = OptionFeatureCaptions::publicFrame().text(language) + u": "_s;
    std::vector<ShownSetting> shown;
    for (OptionControl control : lists()) {
        // value_or(0) would only matter for an id without a target, and every control in lists()
        // and checkBoxes() has one.
        const qint16 stored = storedValue(settings, int(control)).value_or(0);
        const QStringList entries = listEntries(control, language, settings);
        // For the roger beep the list position is searched for; for every other list it is the
        // stored value itself.
        const qsizetype at = control == OptionControl::PublicRoger
                                 ? RogerToneRules::choosableSets(settings).indexOf(stored)
                                 : stored;
        const bool isPublic =
            control == OptionControl::PublicBusy || control == OptionControl::PublicHiCut ||
            control == OptionControl::PublicRoger || control == OptionControl::PublicPower;
        shown.push_back({(isPublic ? publicPrefix : QString()) + captionOf(control), stored,
                         at >= 0 && at < entries.size() ? entries.at(at) : bracketed(stored)});
    }
    for (OptionControl control : checkBoxes()) {
        const qint16 stored = storedValue(settings, int(control)).value_or(0);
        shown.push_back({captionOf(control), stored,
                         stored == 0 || stored == 1 ? Vocabulary::onOffName(stored + 1, language)
                                                    : bracketed(stored)});
    }
    const OptionWords &words = settings.OptionFeatures;
    const QString battery = OptionFeatureCaptions::batteryFrame().text(language) + u' ';
    // The three entry boxes have no OptionControl of their own. Their words are read straight from
    // the block and shown in tenths with one decimal.
    const std::pair<QString, OptionWord> boxes[] = {
        {captionOf(OptionControl::SwrProtect) + u' ' +
             QString::fromLatin1(OptionFeatureCaptions::kSwrMaxLabel),
         OptionWord::SwrMax},
        {battery + QString::fromLatin1(OptionFeatureCaptions::kBatteryMinLabel),
         OptionWord::BatteryMin},
        {battery + QString::fromLatin1(OptionFeatureCaptions::kBatteryMaxLabel),
         OptionWord::BatteryMax},
    };
    // Adds one ShownSetting per box, in the order SWR Max, battery Min, battery Max.
    for (const auto &[caption, word] : boxes)
        shown.push_back({caption, words[word], EntryBoxRules::tenthsText(words[word])});
    return shown;
}

void store(RadioSettings &settings, int id, int value)
{
    const auto target = targetOf(id);
    if (!target)
        return;
    // The block is taken, changed in one word and put back as a whole.
    OptionWords block = settings.OptionFeatures;
    if (target->word)
        block[*target->word] = qint16(value);
    else
        settings.*(target->field) = qint16(value);
    settings.OptionFeatures = block;
}

} // namespace OptionFeatureRules
