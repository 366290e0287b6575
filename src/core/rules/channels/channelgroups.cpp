/*
 * Turns bands, groups and grid rows into the lists and row counts the channel window shows, using
 * the radio's group tables. It also finds an entry by channel number and reads channel numbers
 * from list texts.
 */
#include "core/rules/channels/channelgroups.h"

#include "core/data/bandgroup.h"
#include "core/data/configuration.h"
#include "core/data/frequencyplan.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/support/numbertext.h"

using namespace Qt::StringLiterals;

namespace ChannelGroups {

QStringList bandList()
{
    return {u"CB -- "_s + FrequencyPlan::cbBandText(), u"HF -- "_s + FrequencyPlan::hfBandText()};
}

QStringList groupList(int band)
{
    QStringList names;
    for (int number = 1; number <= RadioGroups::groupsOf(band); ++number)
        names << Groups::GroupNameOf(band, number);
    return names;
}

int rowsOf(int band, int groupListPosition)
{
    // Position p stands for group number p + 1, and -1 falls back to the band's longest group.
    const int rows = groupListPosition < 0 ? RadioGroups::mostChannelsOf(band)
                                           : RadioGroups::channelsOf(band, groupListPosition + 1);
    // A position past the list still gets a group's usual rows.
    return rows > 0 ? rows : RadioGroups::kGroupChannels;
}

int nextRow(int row, int rows)
{
    // Example with 40 rows: row 39 gives 40, and row 40 gives 1.
    return row + 1 > rows ? 1 : row + 1;
}

// The first entry whose Number matches wins, and an invalid band or group gives 0 like a missing
// number.
int findPosition(const Configuration &config, int band, int group, int number)
{
    if (!Model::isBand(band) || !Model::isGroup(group))
        return 0;
    const int count = config.channelCount(band, group);
    for (int p = 1; p <= count; ++p) {
        if (config.channels.at(band, p, group).Number == number)
            return p;
    }
    return 0;
}

int channelNumberOf(const QString &text)
{
    // Only the text before the first NUL is read, so a text padded with NULs after "12" gives 12;
    // anything unparsable gives 0.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return NumberText::toInt16(QStringView(text).left(nul < 0 ? text.size() : nul)).value_or(0);
}

QString channelText(int number)
{
    return QString::number(number);
}

} // namespace ChannelGroups
