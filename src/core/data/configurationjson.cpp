/*
 * Turns a configuration into JSON, either as a QJsonObject or as indented text that keeps short
 * parts on one line. Both go through document, which builds a schema Node tree. The tree holds the
 * format version, the radio settings, every in-use channel of both bands and, when given, the
 * channel file's trailing bytes as hex. The text writer walks that tree recursively: flat nodes
 * are written inline, and the others get two spaces of indentation per level.
 */
#include "core/data/configurationjson.h"

#include "core/data/configuration.h"
#include "core/data/configurationjsonschema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

using namespace Qt::StringLiterals;
using ConfigurationJsonSchema::Node;

namespace {

Node channelsNode(const Configuration &config)
{
    std::vector<Node> list;
    ConfigurationJsonSchema::ListedChannel listed;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g) {
            // Only positions up to the clamped channel count are listed, so stale entries beyond
            // it never reach the JSON. Channels come out band by band, then by group, then by
            // position.
            for (int p = 1; p <= config.channelCount(b, g); ++p) {
                listed = {b, g, config.channels.at(b, p, g)};
                list.push_back(
                    ConfigurationJsonSchema::write(listed, ConfigurationJsonSchema::channelKeys()));
            }
        }
    }
    return Node::list(std::move(list));
}

Node document(const Configuration &config, QByteArrayView tail)
{
    std::vector<std::pair<QString, Node>> top{
        {QString::fromUtf16(ConfigurationJsonSchema::kFormatVersion),
         Node::of(ConfigurationJson::kFormatVersion)},
        {QString::fromUtf16(ConfigurationJsonSchema::kRadioSettings),
         ConfigurationJsonSchema::write(config.settings, ConfigurationJsonSchema::settingsKeys())},
        {QString::fromUtf16(ConfigurationJsonSchema::kChannels), channelsNode(config)},
    };
    // The tail member appears only when bytes were passed; toJson passes none.
    if (!tail.isEmpty())
        top.emplace_back(QString::fromUtf16(ConfigurationJsonSchema::kChannelFileTail),
                         Node::of(QString::fromLatin1(tail.toByteArray().toHex())));
    return Node::record(std::move(top));
}

QByteArray scalarText(const QJsonValue &value)
{
    // Most values are 16-bit words: written as QJsonDocument writes them, at
    // a fraction of its cost.
    if (value.isDouble()) {
        const double number = value.toDouble();
        // A whole number below 1e15 in magnitude is printed as an integer. Negative zero and
        // fractions such as 27.065 take the slower QJsonDocument path.
        if (number == std::trunc(number) && std::abs(number) < 1e15 &&
            !(number == 0 && std::signbit(number)))
            return QByteArray::number(qint64(number));
    }
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The value is wrapped in a one-element array because QJsonDocument writes only arrays and
    // objects. The brackets are then stripped, so 1.5 comes out as 1.5.
    return text.mid(1, text.size() - 2);
}

// Written on one line: a scalar, a list of scalars or of such lists, or a
// record of at most four scalars. A list of records gets a line per record.
bool isFlat(const Node &node)
{
    switch (node.kind) {
    case Node::Kind::Scalar:
        break;
    case Node::Kind::List:
        return std::all_of(node.items.begin(), node.items.end(), [](const Node &item) {
            // A list that holds any record is not flat, so a channel list puts each record on its
            // own line.
            return item.kind != Node::Kind::Record && isFlat(item);
        });
    case Node::Kind::Record:
        // A record with more than four members, or with any member that is not a scalar, is not
        // flat.
        return node.members.size() <= 4 &&
               std::all_of(node.members.begin(), node.members.end(),
                           [](const auto &m) { return m.second.kind == Node::Kind::Scalar; });
    }
    return true;
}

void writeFlat(QByteArray &out, const Node &node)
{
    switch (node.kind) {
    case Node::Kind::Scalar:
        out += scalarText(node.scalar);
        return;
    case Node::Kind::List:
        out += '[';
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            if (i > 0)
                out += ", ";
            writeFlat(out, node.items[i]);
        }
        out += ']';
        return;
    case Node::Kind::Record:
        out += '{';
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            if (i > 0)
                out += ", ";
            // Member names also go through scalarText, so they come out quoted and escaped as JSON
            // strings.
            out += scalarText(node.members[i].first) + ": " +
                   scalarText(node.members[i].second.scalar);
        }
        out += '}';
        return;
    }
}

void write(QByteArray &out, const Node &node, int depth)
{
    if (isFlat(node)) {
        writeFlat(out, node);
        return;
    }
    // Items sit two spaces deeper than the closing bracket: at depth 0 the items get two spaces
    // and the bracket none.
    const QByteArray indent(2 * (depth + 1), ' ');
    const bool isList = node.kind == Node::Kind::List;
    const std::size_t size = isList ? node.items.size() : node.members.size();
    out += isList ? "[\n" : "{\n";
    for (std::size_t i = 0; i < size; ++i) {
        out += indent;
        if (isList) {
            write(out, node.items[i], depth + 1);
        } else {
            out += scalarText(node.members[i].first) + ": ";
            write(out, node.members[i].second, depth + 1);
        }
        // Every item but the last is followed by a comma, which keeps the output valid JSON.
        out += i + 1 < size ? ",\n" : "\n";
    }
    out += QByteArray(2 * depth, ' ') + (isList ? ']' : '}');
}

} // namespace

namespace ConfigurationJson {

QStringList optionWordNames()
{
    QStringList names;
    // The names are the keys of each field from the first option word to the last, in field order.
    for (int f = int(RadioLimits::kFirstOptionWord); f <= int(RadioLimits::kLastOptionWord); ++f)
        names << RadioLimits::keyOf(RadioLimits::Field(f));
    return names;
}

QJsonObject toJson(const Configuration &config)
{
    return document(config, {}).toJson().toObject();
}

QByteArray toText(const Configuration &config, QByteArrayView channelFileTail)
{
    QByteArray out;
    write(out, document(config, channelFileTail), 0);
    // A final newline ends the text after the closing brace.
    out += '\n';
    return out;
}

} // namespace ConfigurationJson
