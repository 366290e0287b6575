#pragma once

#include "core/i18n/language.h"

#include <QString>
#include <optional>
#include <vector>

class PromptService;
struct Configuration;
namespace FrequencyPlan {
class Rules;
}

// The frequency column of one group as the grid shows it, and the row the grid
// makes current: the group's CurrentChannel.
struct ChannelGridFill
{
    std::vector<QString> cells;    // row r at index r - 1
    std::optional<int> currentRow; // none when the fill could not set one; 0 = no row

    // Fills the grid of `rows` rows for (band, group). An entry numbered beyond
    // the rows ends the fill with a message saying so (rows filled before stay
    // filled), unless it is the current channel, which is only told about and
    // left out. A current channel number outside the rows that names no entry
    // is told about too; `rules` tell about a stored frequency that is not a
    // number. Messages are in `language`.
    static ChannelGridFill fill(const Configuration &config, int band, int group, int rows,
                                const FrequencyPlan::Rules &rules, PromptService &prompts,
                                Language language);
};
