#include "editors/channels/channelstore.h"

#include "app/workspace.h"
#include "data/defaultdata.h"
#include "editors/channels/channelgroups.h"
#include "editors/channels/groupsettings.h"
#include "editors/channels/workchannels.h"
#include "i18n/safetymessages.h"
#include "support/promptservice.h"

CellStore ChannelStore::StoreChannelCell(int band, int group, int row, const QString &value)
{
    if (!Model::isBand(band) || !Model::isGroup(group))
        return CellStore::Unchanged;
    QString entry = value;
    if (!entry.isEmpty()) {
        entry = m_ws.frequencyRules(m_prompts, band, group).FormatFrequencyEntry(entry);
        // A rejected entry was warned about; the channel keeps what it had.
        if (entry.isEmpty())
            return CellStore::Rejected;
    }

    const int position = ChannelGroups::findPosition(m_ws.WorkingData, band, group, row);
    if (position > 0 && entry.isEmpty())
        return clear(band, group, row, position);
    if (position > 0) {
        SetChannelFrequency(m_ws.WorkingData.channels.at(band, position, group), entry);
        return CellStore::Changed;
    }
    if (entry.isEmpty())
        return CellStore::Unchanged;
    // A group holds no more entries than it has rows (40, or 80 in DE); the
    // user is told, not just the log.
    const int capacity = ChannelGroups::rowsOf(band, group - 1);
    if (m_ws.WorkingData.channelCount(band, group) >= capacity ||
        !DefaultData::AppendChannel(m_ws.WorkingData, row, band, group, entry)) {
        m_prompts.ask(Prompt{SafetyMessages::text(SafetyMessage::GroupFull, m_ws.LanguageIndex),
                             PromptButtons::Ok,
                             PromptIcon::Exclamation,
                             {}});
        return CellStore::Full;
    }
    WorkChannels::UpdateWorkCH(m_ws, band, group);
    return CellStore::Added;
}

CellStore ChannelStore::clear(int band, int group, int row, int position)
{
    Configuration &config = m_ws.WorkingData;
    if (WorkChannels::CountLowCH(config, band, group) < 2) {
        if (WorkChannels::CountOtherLowCH(config, band, group, row) == 0)
            return CellStore::Kept;
        // The low channels counted may all be this group's own (clearing a
        // high channel beside the group's one low channel); the band's last
        // valid group then stays valid rather than leaving the band without one.
        if (GroupSettings::otherGroupValid(config, band, group))
            config.settings.OptionFeatures.GroupValid(band, group) = 0;
    }
    RemoveChannelAt(config, position, band, group);
    WorkChannels::UpdateWorkCH(m_ws, band, group);
    return CellStore::Removed;
}

void ChannelStore::RemoveChannelAt(Configuration &config, int position, int band, int group)
{
    const int count = config.channelCount(band, group);
    if (position < 1 || position > count)
        return;
    for (int k = position; k < count; ++k)
        config.channels.at(band, k, group) = config.channels.at(band, k + 1, group);
    config.settings.ChannelCount(band, group) = qint16(count - 1);
}

void ChannelStore::SetChannelFrequency(ChannelEntry &entry, const QString &value)
{
    entry.Frequency.setText(FrequencyPlan::FrequencyToStored(value));
}
