#pragma once

#include "core/data/configuration.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// Builds a configuration from the text of ConfigurationJson::toText. The text
// is outside input: its size is bounded, every key must be known and present,
// every value is checked against its field's range, and the channel counts
// come from the channels listed, never from a count in the file. The first
// fault stops the load and nothing of the text is kept.
namespace ConfigurationJsonLoader {

// A whole configuration takes well under a megabyte.
constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;

struct Result
{
    std::optional<Configuration> config;
    // The fault: its JSON path and the reason ("Channels[12].Power: 3 is
    // outside 0..2"), or the line and column of text that is not JSON.
    QString error;
};

Result load(QByteArrayView text);

} // namespace ConfigurationJsonLoader
