#pragma once

#include "core/i18n/language.h"
#include "core/i18n/uitext.h"

#include <QString>

class ConfigurationDocument;
class PromptService;
struct Configuration;

// What storing a typed frequency did to a channel.
enum class CellStore {
    Unchanged, // an empty text for a row without a channel
    Added,
    Changed,
    Removed,
    Kept,     // the band's last low channel cannot be cleared
    Rejected, // a text outside the group's plan: warned about, nothing changed
    Full,     // no room for another entry in the group: told, nothing changed
};

// Stores typed frequencies into the channel table: a frequency in an empty row
// adds the channel, one in a used row changes it, an empty text clears it and
// a rejected one changes nothing. A group keeps at least one channel numbered 40 or less while it
// is valid; its last one goes only while another valid group of the band still has a low channel,
// and the group then becomes invalid.
class ChannelStore
{
public:
    ChannelStore(ConfigurationDocument &document, PromptService &prompts, Language language)
        : m_doc(document), m_prompts(prompts), m_language(language)
    {
    }

    // Stores `value` as typed into row `row` of the band's group, as one undo
    // step (or as part of the step being made). A text outside the group's plan
    // or not a number is warned about and stores nothing.
    CellStore storeCell(int band, int group, int row, const QString &value);

private:
    CellStore clear(Configuration &config, int band, int group, int row, int position);

    ConfigurationDocument &m_doc;
    PromptService &m_prompts;
    Language m_language;
};
