/*
 * Describes the detail panel's selector for each channel field: its label, its entries in a
 * language and the value each position stores. Most lists store their position; the roger beep's
 * list stores the set numbers RogerToneRules gives. shownPosition, shownText and store all go
 * through storedValues. fieldOf reaches the field in a ChannelEntry for both reading and writing.
 */
#include "core/rules/channels/channeldetails.h"

#include "core/data/configuration.h"
#include "core/data/tonecodes.h"
#include "core/i18n/vocabulary.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/tones/rogertonerules.h"

using namespace Qt::StringLiterals;
using ChannelCaptions::Entry;

namespace ChannelDetails {

namespace {
// The entry's field, for a const or a mutable entry.
template <typename Channel> auto &fieldOf(Channel &entry, Field field)
{
    // With an auto& return every branch must yield the same type, so the fields share one. Power
    // is returned after the switch so that each path returns.
    switch (field) {
    case Field::Rep:
        return entry.Rep;
    case Field::Public:
        return entry.Public;
    case Field::Busy:
        return entry.Busy;
    case Field::HiCut:
        return entry.HiCut;
    case Field::Cdt:
        return entry.Cdt;
    case Field::CtcIndex:
        return entry.CtcIndex;
    case Field::DcsIndex:
        return entry.DcsIndex;
    case Field::Roger:
        return entry.Roger;
    case Field::Power:
        break;
    }
    return entry.Power;
}
} // namespace

QStringList onOffEntries(Language language)
{
    return {Vocabulary::onOffName(1, language), Vocabulary::onOffName(2, language)};
}

QStringList rogerEntries(const RadioSettings &settings, Language language)
{
    return RogerToneRules::choiceEntries(settings, language);
}

QStringList powerEntries(Language language)
{
    return {Vocabulary::powerLevelName(language, 1), Vocabulary::powerLevelName(language, 2),
            Vocabulary::powerLevelName(language, 3)};
}

QStringList entries(Field field, const RadioSettings &settings, Language language)
{
    // Public, Busy and HiCut fall out of the switch to the on/off list.
    switch (field) {
    case Field::Rep:
        return {Vocabulary::onOffName(1, language), u"+"_s, u"-"_s};
    case Field::Cdt:
        return {Vocabulary::onOffName(1, language), u"CTCSS"_s, u"DCS"_s};
    case Field::CtcIndex:
        return ToneCodes::ctcssTones();
    case Field::DcsIndex:
        return ToneCodes::dcsCodes();
    case Field::Roger:
        return rogerEntries(settings, language);
    case Field::Power:
        return powerEntries(language);
    case Field::Public:
    case Field::Busy:
    case Field::HiCut:
        break;
    }
    return onOffEntries(language);
}

const UiText &labelText(Field field)
{
    switch (field) {
    case Field::Rep:
        return ChannelCaptions::caption(Entry::Rep);
    case Field::Public:
        return ChannelCaptions::caption(Entry::Public);
    case Field::Busy:
        return ChannelCaptions::caption(Entry::Busy);
    case Field::HiCut:
        return ChannelCaptions::caption(Entry::HiCut);
    case Field::Cdt:
        return ChannelCaptions::caption(Entry::ToneType);
    case Field::CtcIndex:
        return ChannelCaptions::caption(Entry::Ctcss);
    case Field::DcsIndex:
        return ChannelCaptions::caption(Entry::Dcs);
    case Field::Roger:
        return ChannelCaptions::caption(Entry::Roger);
    case Field::Power:
        break;
    }
    return ChannelCaptions::caption(Entry::Power);
}

QString label(Field field, Language language)
{
    return labelText(field).text(language);
}

QList<int> storedValues(Field field, const RadioSettings &settings)
{
    // Roger's stored values are set numbers, not positions, so its list comes from the rules.
    if (field == Field::Roger)
        return RogerToneRules::choosableSets(settings);
    QList<int> values;
    // Only the count matters, so English serves for any language: Power's three entries give the
    // values 0, 1 and 2.
    const qsizetype count = entries(field, settings, Language::English).size();
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

int shownPosition(Field field, int stored, const RadioSettings &settings)
{
    return int(storedValues(field, settings).indexOf(stored));
}

QString shownText(Field field, int stored, const RadioSettings &settings, Language language)
{
    const QStringList texts = entries(field, settings, language);
    const qsizetype at = storedValues(field, settings).indexOf(stored);
    // The bounds check guards a list shorter than its stored values. A value not found, say 57,
    // comes out as "(57)".
    return at >= 0 && at < texts.size() ? texts.at(at) : u'(' + QString::number(stored) + u')';
}

QString caption(int number, Language language)
{
    // In English, channel 5 reads "More Information -- CH 5", with the number following the
    // caption's trailing space.
    return ChannelCaptions::text(Entry::MoreInformation, language) + QString::number(number);
}

qint16 value(const ChannelEntry &entry, Field field)
{
    return fieldOf(entry, field);
}

bool store(Configuration &config, int band, int group, int row, Field field, int position)
{
    // findPosition gives 0 when the group has no channel numbered `row`. channels.at takes its
    // arguments as band, position, group.
    const int p = ChannelGroups::findPosition(config, band, group, row);
    const QList<int> values = storedValues(field, config.settings);
    if (p == 0 || position < 0 || position >= values.size())
        return false;
    // The chosen position is turned into its stored value: for Roger, position 1 stores the set
    // number values[1].
    fieldOf(config.channels.at(band, p, group), field) = qint16(values[position]);
    return true;
}

} // namespace ChannelDetails
