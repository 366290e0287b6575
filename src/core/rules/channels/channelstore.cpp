#include "core/rules/channels/channelstore.h"

#include "core/data/configurationdocument.h"
#include "core/data/defaultdata.h"
#include "core/data/frequencyplan.h"
#include "core/data/radiogroups.h"
#include "core/i18n/safetymessages.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/channelstepnames.h"
#include "core/rules/channels/groupsettings.h"
#include "core/rules/channels/workchannels.h"
#include "core/support/promptservice.h"

using namespace Qt::StringLiterals;

namespace {

// Removes the entry at `position` and closes the gap.
void removeAt(Configuration &config, int position, int band, int group)
{
    const int count = config.channelCount(band, group);
    if (position < 1 || position > count)
        return;
    for (int k = position; k < count; ++k)
        config.channels.at(band, k, group) = config.channels.at(band, k + 1, group);
    config.settings.ChannelCount(band, group) = qint16(count - 1);
}

// Sets the entry's stored frequency from an entry text ("27.0650").
void setFrequency(ChannelEntry &entry, const QString &value)
{
    entry.Frequency.setText(FrequencyPlan::FrequencyToStored(value));
}

} // namespace

CellStore ChannelStore::storeCell(int band, int group, int row, const QString &value)
{
    if (!Model::isBand(band) || !Model::isGroup(group))
        return CellStore::Unchanged;
    QString entry = value;
    if (!entry.isEmpty()) {
        const FrequencyPlan::Rules rules(FrequencyPlan::PlanOf(band, group), m_prompts, m_language);
        entry = rules.FormatFrequencyEntry(entry);
        // A rejected entry was warned about; the channel keeps what it had.
        if (entry.isEmpty())
            return CellStore::Rejected;
    }

    const int position = ChannelGroups::findPosition(m_doc.data(), band, group, row);
    if (position == 0 && entry.isEmpty())
        return CellStore::Unchanged;
    // A group holds no more entries than it has channels; the user is told,
    // not just the log.
    const int capacity = RadioGroups::channelsOf(band, group);
    const auto full = [&] {
        m_prompts.ask(Prompt{SafetyMessages::text(SafetyMessage::GroupFull, m_language),
                             PromptButtons::Ok,
                             PromptIcon::Exclamation,
                             {}});
        return CellStore::Full;
    };
    if (position == 0 && m_doc.data().channelCount(band, group) >= capacity)
        return full();

    auto edit = m_doc.edit(ChannelStepNames::frequency(band, group, row),
                           DocumentChange::channels(band, group));
    Configuration &config = edit.config();
    if (position > 0 && entry.isEmpty())
        return clear(config, band, group, row, position);
    if (position > 0) {
        // The frequency the channel has, typed again ("25.7550" for "25755000"),
        // keeps its stored form: no undo step and nothing unsaved.
        ChannelEntry &e = config.channels.at(band, position, group);
        if (e.Frequency.cleaned().leftJustified(8, u'0') !=
            FrequencyPlan::FrequencyToStored(entry).leftJustified(8, u'0'))
            setFrequency(e, entry);
        return CellStore::Changed;
    }
    if (!DefaultData::AppendChannel(config, row, band, group, entry))
        return full();
    WorkChannels::correctWorkChannel(config, band, group);
    return CellStore::Added;
}

CellStore ChannelStore::clear(Configuration &config, int band, int group, int row, int position)
{
    if (WorkChannels::lowChannelCount(config, band, group) < 2) {
        if (WorkChannels::otherLowChannelCount(config, band, group, row) == 0)
            return CellStore::Kept;
        // The low channels counted may all be this group's own (clearing a
        // high channel beside the group's one low channel); the band's last
        // valid group then stays valid rather than leaving the band without one.
        if (GroupSettings::otherGroupValid(config, band, group))
            config.settings.OptionFeatures.GroupValid(band, group) = 0;
    }
    removeAt(config, position, band, group);
    WorkChannels::correctWorkChannel(config, band, group);
    return CellStore::Removed;
}
