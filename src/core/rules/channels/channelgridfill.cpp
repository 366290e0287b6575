/*
 * Builds the frequency column and the current row of one group's channel grid. Each entry is
 * placed at the row given by its Number, not by its position in the group. Each frequency is
 * turned into display text by the given plan rules. Problems are reported as messages through the
 * prompt service.
 */
#include "core/rules/channels/channelgridfill.h"

#include "core/data/configuration.h"
#include "core/data/frequencyplan.h"
#include "core/i18n/messagetable.h"
#include "core/support/promptservice.h"

ChannelGridFill ChannelGridFill::fill(const Configuration &config, int band, int group, int rows,
                                      const FrequencyPlan::Rules &rules, PromptService &prompts,
                                      Language language)
{
    ChannelGridFill result;
    // A negative row count gives no cells, and an invalid band or group returns every cell empty
    // with currentRow unset.
    result.cells.resize(std::size_t(std::max(rows, 0)));
    if (!Model::isBand(band) || !Model::isGroup(group))
        return result;
    const auto onGrid = [rows](int row) {
        return row >= 1 && row <= rows;
    };
    const int current = config.settings.CurrentChannel(band, group);
    bool matched = false;
    const int count = config.channelCount(band, group);
    // Entries are walked by position, 1..ChannelCount, but each lands at index Number - 1.
    for (int p = 1; p <= count; ++p) {
        const ChannelEntry &e = config.channels.at(band, p, group);
        const int n = e.Number;
        if (n == current) {
            matched = true;
            // The current channel lying off the grid still counts as matched, so the fallback
            // below never makes its row current.
            if (!onGrid(n)) {
                prompts.tell(MessageTable::text(Message::ChannelBeyondRows, language));
                continue;
            }
            result.cells[std::size_t(n - 1)] = rules.StoredToDisplay(e.Frequency.text());
            result.currentRow = n;
        } else if (onGrid(n)) {
            result.cells[std::size_t(n - 1)] = rules.StoredToDisplay(e.Frequency.text());
        } else {
            // A later current channel is never reached, so currentRow can stay unset here even
            // though earlier rows are filled.
            prompts.tell(MessageTable::text(Message::ChannelsBeyondRows, language));
            return result;
        }
    }
    // Example with 40 rows: current 5 and no entry numbered 5 gives currentRow 5 over an empty
    // cell; current 41 only gives the message, leaving currentRow unset.
    if (matched)
        return result;
    // No channel of the group is its current channel: the row is made current
    // all the same (0 leaves the grid without a current row).
    if (current < 0 || current > rows)
        prompts.tell(MessageTable::text(Message::CurrentChannelOutOfRange, language));
    else
        result.currentRow = current;
    return result;
}
