#pragma once

#include "core/data/configuration.h"
#include "core/i18n/language.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

// The configuration as text read back: the text format's load
// (ConfigurationJsonLoader) refuses what does not fit the pair, and what fits
// but breaks the radio's rules (RadioRules) is kept as written and reported as
// notices at its place in the text.
namespace ConfigurationText {

struct Loaded
{
    std::optional<Configuration> config;
    QString error; // the load's fault: its JSON path and the reason
    // "Channels[0].Power: 3 is not one of the values the windows offer (Low,
    // Mid, High); kept as stored"
    QStringList notices;
    QByteArray channelFileTail; // the channel file's bytes past its channels
};

Loaded load(QByteArrayView text, Language language);

} // namespace ConfigurationText
