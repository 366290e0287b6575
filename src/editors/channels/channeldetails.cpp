/*
 * Maps each detail field to its ChannelEntry member, its selector entries, label and caption.
 * value reads the member through fieldOf, and store writes a chosen position into the same member,
 * because a position is the stored value itself.
 */
#include "editors/channels/channeldetails.h"

#include "data/configuration.h"
#include "editors/channels/channelcaptions.h"
#include "editors/channels/channelgroups.h"
#include "i18n/vocabulary.h"

using namespace Qt::StringLiterals;
using ChannelCaptions::Entry;

namespace ChannelDetails {

namespace {
// The entry's field, for a const or a mutable entry.
template <typename Channel> auto &fieldOf(Channel &entry, Field field)
{
    // A const entry yields a const reference, so value and store share this one switch; HiCut, or
    // any value outside the enum, reaches entry.HiCut.
    switch (field) {
    case Field::Rep:
        return entry.Rep;
    case Field::Public:
        return entry.Public;
    case Field::Busy:
        return entry.Busy;
    case Field::HiCut:
        break;
    }
    return entry.HiCut;
}
} // namespace

QStringList onOffEntries(Language language)
{
    // Position 0 is onOffName(1) and position 1 is onOffName(2).
    return {Vocabulary::onOffName(1, language), Vocabulary::onOffName(2, language)};
}

QStringList entries(Field field, Language language)
{
    if (field == Field::Rep)
        return {Vocabulary::onOffName(1, language), u"+"_s, u"-"_s};
    return onOffEntries(language);
}

QString label(Field field, Language language)
{
    switch (field) {
    case Field::Rep:
        return ChannelCaptions::text(Entry::Rep, language);
    case Field::Public:
        return ChannelCaptions::text(Entry::Public, language);
    case Field::Busy:
        return ChannelCaptions::text(Entry::Busy, language);
    case Field::HiCut:
        break;
    }
    return ChannelCaptions::text(Entry::HiCut, language);
}

QString caption(int number, Language language)
{
    // The number is appended directly: 12 adds "12" to the caption text.
    return ChannelCaptions::text(Entry::MoreInformation, language) + QString::number(number);
}

qint16 value(const ChannelEntry &entry, Field field)
{
    return fieldOf(entry, field);
}

bool store(Configuration &config, int band, int group, int row, Field field, int position)
{
    // findPosition turns the channel number `row` into its position in the group; 0 means no such
    // channel.
    const int p = ChannelGroups::findPosition(config, band, group, row);
    if (p == 0 || position < 0)
        return false;
    // Only negative positions are refused; the position is stored as it is, narrowed to qint16.
    fieldOf(config.channels.at(band, p, group), field) = qint16(position);
    return true;
}

} // namespace ChannelDetails
