/*
 * Keeps a band's valid-group flags and its work group in step. setGroupValid refuses to switch off
 * the band's last valid group, stores the flag and then rebuilds the work group from the valid
 * groups of the band's group list. A group switched on with no channel numbered 40 or less is
 * reported as NeedsDefaultChannel, and addDefaultChannel is the step that gives such a group a
 * channel and a matching work channel.
 */
#include "core/rules/channels/groupsettings.h"

#include "core/data/configuration.h"
#include "core/data/defaultdata.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/workchannels.h"
#include "core/support/listtext.h"

namespace GroupSettings {

bool otherGroupValid(const Configuration &config, int band, int group)
{
    // Hidden groups may be marked valid, but the radio has no use for them.
    for (int g = 1; g <= RadioGroups::groupsOf(band); ++g) {
        // Any value above 0 counts as valid here, while workGroupNames and the radio checks take
        // only 1.
        if (g != group && config.settings.OptionFeatures.GroupValid(band, g) > 0)
            return true;
    }
    return false;
}

QStringList workGroupNames(const Configuration &config, int band)
{
    const QStringList groups = ChannelGroups::groupList(band);
    QStringList names;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // Group numbers follow list positions, so entry i of the list is group i + 1.
        if (config.settings.OptionFeatures.GroupValid(band, int(i) + 1) == 1)
            names << groups.at(i);
    }
    return names;
}

QString rebuildWorkGroup(Configuration &config, int band)
{
    const QStringList names = workGroupNames(config, band);
    // With no valid listed group the work group is left as it is and the empty name tells the
    // caller so.
    if (names.isEmpty())
        return {};
    qint16 &workGroup = config.settings.OptionFeatures.WorkGroup(band);
    // The current work group's name is looked up among the valid names and the entry found is
    // turned back into a group number, so a work group that stopped being valid is replaced.
    const QString shown = ListText::FindListEntry(names, Groups::GroupNameOf(band, workGroup));
    workGroup = qint16(Groups::GroupNumberOf(band, shown));
    return shown;
}

GroupValidChange setGroupValid(Configuration &config, int band, int group, int value)
{
    // The refusal comes before anything is written, so a refused call leaves the configuration
    // untouched.
    if (value == 0 && !otherGroupValid(config, band, group))
        return GroupValidChange::Refused;
    qint16 &valid = config.settings.OptionFeatures.GroupValid(band, group);
    // Read before `valid` is overwritten because it needs the old value. A group that was 0 and
    // holds only channel 45 gives NeedsDefaultChannel when set to 1, while setting an already
    // valid group to 1 again gives Stored.
    const bool needsDefault =
        valid == 0 && value == 1 && WorkChannels::lowChannelCount(config, band, group) == 0;
    valid = qint16(value);
    rebuildWorkGroup(config, band);
    return needsDefault ? GroupValidChange::NeedsDefaultChannel : GroupValidChange::Stored;
}

void addDefaultChannel(Configuration &config, int band, int group)
{
    // The reset comes first so that the work channel is then chosen among the channels the reset
    // leaves.
    DefaultData::ResetGroupToDefault(config, band, group);
    WorkChannels::correctWorkChannel(config, band, group);
}

} // namespace GroupSettings
