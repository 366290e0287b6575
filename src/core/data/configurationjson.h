#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

struct Configuration;

// The configuration as JSON text: every byte of the data file pair under the
// model's own field names, so that a file written by configurationText()
// gives the same pair back (see ConfigurationJsonLoader and
// docs/configuration-json.md). Channel counts are not written: they are the
// number of channels listed for each group.
namespace ConfigurationJson {

constexpr int kFormatVersion = 1;

// The names of option words 54..77, in word order.
const QStringList &optionWordNames();

// The tree, keys in no particular order.
QJsonObject toJson(const Configuration &config);

// The text for version control: keys in the records' own order, short arrays
// and small records on one line, each channel a block of its own lines.
QByteArray toText(const Configuration &config);

} // namespace ConfigurationJson

// The tree of ConfigurationJson::toJson, for callers that compare dumps.
inline QJsonObject configurationToJson(const Configuration &config)
{
    return ConfigurationJson::toJson(config);
}
