/*
 * Decides which tone sets may be named and keeps names valid: usableSet is the single check, and
 * the lists, counts and refusals are all built on it. clearUnusableReferences rewrites channel
 * entries and option words in place and reports what changed.
 */
#include "core/rules/tones/rogertonerules.h"

#include "core/data/configuration.h"
#include "core/i18n/vocabulary.h"

#include <algorithm>

namespace RogerToneRules {

int usableSet(const RadioSettings &settings, int n)
{
    // The range check comes first so toneSet is only asked for sets 1..kSets.
    if (n < 1 || n > kSets)
        return 0;
    return settings.toneSet(n).isUsable() ? n : 0;
}

int usableSetCount(const RadioSettings &settings)
{
    int count = 0;
    for (int set = 1; set <= kSets; ++set)
        count += usableSet(settings, set) != 0 ? 1 : 0;
    return count;
}

QList<int> choosableSets(const RadioSettings &settings)
{
    // Entry 0 is always there, so a list offers OFF even when no set is usable.
    QList<int> sets{0};
    for (int set = 1; set <= kSets; ++set) {
        if (usableSet(settings, set) != 0)
            sets << set;
    }
    return sets;
}

QStringList choiceEntries(const RadioSettings &settings, Language language)
{
    // Index i of these texts matches index i of choosableSets; the loop starts at 1 because entry
    // 0 already has its text.
    QStringList texts{Vocabulary::onOffName(1, language)};
    const QList<int> sets = choosableSets(settings);
    for (qsizetype i = 1; i < sets.size(); ++i)
        texts << QString::number(sets[i]);
    return texts;
}

ClearedReferences clearUnusableReferences(Configuration &config)
{
    ClearedReferences cleared;
    RadioSettings &settings = config.settings;
    for (int band = 0; band < Model::kBands; ++band) {
        for (int group = 1; group <= kLastCheckedGroup; ++group) {
            const int count = config.channelCount(band, group);
            for (int position = 1; position <= count; ++position) {
                ChannelEntry &entry = config.channels.at(band, position, group);
                // usableSet also maps numbers outside 1..kSets to 0, so Roger 3 with set 3
                // unusable and Roger 9 both become 0 and each counts as one changed channel; Roger
                // 0 stays 0 and is not counted.
                const qint16 usable = qint16(usableSet(settings, entry.Roger));
                cleared.channels += usable != entry.Roger ? 1 : 0;
                entry.Roger = usable;
            }
        }
    }
    OptionWords &words = settings.OptionFeatures;
    // This word is cleared the same way but is not counted in the result.
    words[OptionWord::RogerToneRef] = qint16(usableSet(settings, words[OptionWord::RogerToneRef]));
    // The public channel's roger list offers the same sets as a channel's; a
    // value no set stands for (stored from elsewhere) is left as it is.
    const qint16 publicRoger = words[OptionWord::PublicRoger];
    if (publicRoger >= 1 && publicRoger <= kSets && usableSet(settings, publicRoger) == 0) {
        words[OptionWord::PublicRoger] = 0;
        cleared.publicChannel = true;
    }
    return cleared;
}

bool refusesRecycleTimes(const RadioSettings &settings, int picked)
{
    // Entry 0 is "Off"; any other pick is allowed.
    return picked == 0 && usableSetCount(settings) == 1;
}

bool refusesLengths(const RadioSettings &settings,
                    const std::array<int, RogerToneSet::kTones> &lengths)
{
    // Refused only when every length is 0; one nonzero length is enough to allow it.
    const bool silent = std::all_of(lengths.begin(), lengths.end(), [](int n) { return n == 0; });
    return silent && usableSetCount(settings) == 1;
}

} // namespace RogerToneRules
