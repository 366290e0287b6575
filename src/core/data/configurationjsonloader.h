#pragma once

#include "core/i18n/uitext.h"
#include "core/data/configuration.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// Builds a configuration from the text of ConfigurationJson::toText. The text
// is outside input: its size is bounded, every key must be known, present and
// given once, every value must fit its field (a 16-bit word, a text of the
// field's width), and the channel counts come from the channels listed, never
// from a count in the file. The first such fault stops the load and nothing of
// the text is kept. What a field holds beyond the radio's limits is kept as
// written: those are for RadioRules to tell (see ConfigurationText).
namespace ConfigurationJsonLoader {

// A whole configuration takes well under a megabyte.
constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;

struct Result
{
    std::optional<Configuration> config;
    // The fault: its JSON path and the reason ("Channels[12].Power: expected a
    // whole number, found a text"), or the line and column of text that is not JSON.
    UiText error;
    // The channel file's bytes past the channels, when the text keeps any.
    QByteArray channelFileTail;
    // Where each group's channels stand in the text's channel list, by
    // position: listed[BandGroupWords::indexOf(band, group)][position - 1].
    std::array<QList<int>, BandGroupWords::kCount> listed;
};

Result load(QByteArrayView text);

} // namespace ConfigurationJsonLoader
