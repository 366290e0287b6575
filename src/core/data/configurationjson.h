#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QStringList>

struct Configuration;

// The configuration as JSON text: every byte of the data file pair under the
// model's own field names, so that a file written by configurationText()
// gives the same pair back (see ConfigurationJsonLoader and
// docs/configuration-json.md). Channel counts are not written: they are the
// number of channels listed for each group. The keys are declared once, in
// ConfigurationJsonSchema.
namespace ConfigurationJson {

constexpr int kFormatVersion = 1;
// The bytes of a channel file past its channels that a text keeps: the text
// stays well within what a load reads.
constexpr qsizetype kMaxTailBytes = 1024 * 1024;

// The names of option words 54..77, in word order.
QStringList optionWordNames();

// The tree, keys in no particular order.
QJsonObject toJson(const Configuration &config);

// The text for version control: keys in the records' own order, short arrays
// and small records on one line, each channel a block of its own lines. A
// channel file's bytes past its channels (at most kMaxTailBytes) follow as
// hex digits.
QByteArray toText(const Configuration &config, QByteArrayView channelFileTail = {});

} // namespace ConfigurationJson

// The tree of ConfigurationJson::toJson, for callers that compare dumps.
inline QJsonObject configurationToJson(const Configuration &config)
{
    return ConfigurationJson::toJson(config);
}
