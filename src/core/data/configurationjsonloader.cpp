/*
 * Turns configuration text back into a Configuration through checks in a fixed order: a size
 * bound, a JSON parse, a second walk of the raw bytes for keys given twice, then the schema's
 * record checks and field reads. Each schema check reports a fault by throwing through fail. load
 * catches it, clears the result and keeps only the message, so a caller gets either a whole
 * configuration or an error. readChannels rebuilds each group's channel count from the channels
 * listed and records where each one stood in the list, and the optional tail is read back from hex
 * digits.
 */
#include "core/data/configurationjsonloader.h"

#include "core/data/configurationjson.h"
#include "core/data/configurationjsonschema.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using ConfigurationJsonSchema::element;
using ConfigurationJsonSchema::fail;
using ConfigurationJsonSchema::Fault;
using ConfigurationJsonSchema::member;

// A JSON string's text from the opening quote at `at`; `at` ends past the closing quote.
QString stringAt(QByteArrayView text, qsizetype &at)
{
    QString value;
    // run marks the start of the stretch of plain bytes not yet copied; the pre-increment steps
    // over the opening quote.
    qsizetype run = ++at;
    // Plain stretches are decoded as UTF-8 in one piece, so a multi-byte character between escapes
    // stays whole.
    const auto flush = [&](qsizetype end) {
        value += QString::fromUtf8(text.sliced(run, end - run));
    };
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            ++at;
            continue;
        }
        flush(at);
        // A backslash as the last byte is read as an escaped backslash, so the loop still ends
        // instead of reading past the text.
        const char escaped = at + 1 < text.size() ? text[at + 1] : '\\';
        at += 2;
        switch (escaped) {
        case 'b':
            value += u'\b';
            break;
        case 'f':
            value += u'\f';
            break;
        case 'n':
            value += u'\n';
            break;
        case 'r':
            value += u'\r';
            break;
        case 't':
            value += u'\t';
            break;
        case 'u':
            value += QChar(text.sliced(at, std::min<qsizetype>(4, text.size() - at))
                               .toByteArray()
                               .toUShort(nullptr, 16));
            at += 4;
            break;
        default:
            value += QChar::fromLatin1(escaped);
            break;
        }
        // The next plain stretch starts just past the escape.
        run = at;
    }
    flush(std::min(at, text.size()));
    ++at;
    return value;
}

// QJsonDocument keeps the last of two equal keys in a record: the text is
// walked again to find a key given twice. `text` is known to be JSON.
std::optional<UiText> duplicateKey(QByteArrayView text)
{
    // One entry per open { or [. path names the container for messages, index counts list
    // elements, and key holds the record's latest key. expectKey is true after { or a comma, so
    // the next string in a record is its key.
    struct Container
    {
        bool isRecord = false;
        QString path;
        qsizetype index = 0;
        bool expectKey = true;
        QString key;
        QHash<QString, qsizetype> lines; // key -> line it was given on
    };
    std::vector<Container> open;
    qsizetype line = 1;
    // The path of the value about to open is named from the enclosing container's current key or
    // index. At the top level it is empty.
    const auto childPath = [&]() -> QString {
        if (open.empty())
            return {};
        const Container &c = open.back();
        return c.isRecord ? member(c.path, c.key) : element(c.path, c.index);
    };
    for (qsizetype at = 0; at < text.size();) {
        const char c = text[at];
        switch (c) {
        case '\n':
            ++line;
            ++at;
            break;
        case '{':
        case '[':
            // The new container stores its own path: an object opened as the second element of a
            // list at "A" gets "A[1]".
            open.push_back({c == '{', childPath(), 0, true, {}, {}});
            ++at;
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            ++at;
            break;
        // After a comma, the next string in a record is a key again, and the next value in a list
        // has the next index.
        case ',':
            if (!open.empty()) {
                open.back().expectKey = true;
                ++open.back().index;
            }
            ++at;
            break;
        case '"': {
            // A string holds no line break of its own: JSON escapes them.
            const qsizetype first = line;
            const QString value = stringAt(text, at);
            // Only a string in key position is checked. expectKey turns false once the key is
            // read, so the value string after the colon is skipped, and the colon itself falls to
            // the default case.
            if (!open.empty() && open.back().isRecord && open.back().expectKey) {
                Container &record = open.back();
                record.expectKey = false;
                record.key = value;
                const auto seen = record.lines.constFind(value);
                if (seen != record.lines.cend())
                    return QJ_TR("ConfigurationJson",
                                 "%1: the key is given twice (lines %2 and %3)")
                        .arg(member(record.path, value))
                        .arg(*seen)
                        .arg(first);
                record.lines.insert(value, first);
            }
            break;
        }
        default:
            ++at;
            break;
        }
    }
    return std::nullopt;
}

// The channels in the order listed: each takes the next position of its
// group, and the groups' counts are what was listed.
void readChannels(const QJsonValue &value, const QString &path,
                  ConfigurationJsonLoader::Result &result)
{
    // The list is bounded before any element is read: no more channels than bands × groups ×
    // positions.
    constexpr qsizetype kMaxChannels =
        qsizetype(Model::kBands) * Model::kGroups * Model::kPositions;
    if (!value.isArray())
        fail(path, QJ_TR("ConfigurationJson", "expected a list, found %1")
                       .arg(ConfigurationJsonSchema::typeName(value)));
    const QJsonArray array = value.toArray();
    if (array.size() > kMaxChannels)
        fail(path, QJ_TR("ConfigurationJson", "%1 channels; a configuration holds at most %2")
                       .arg(array.size())
                       .arg(kMaxChannels));
    Configuration &config = *result.config;
    // Every count starts at zero, so each count ends up as exactly the number of channels listed
    // for its group.
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        config.settings.ChannelCount.atIndex(i) = 0;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = element(path, i);
        ConfigurationJsonSchema::ListedChannel listed;
        ConfigurationJsonSchema::read(listed, array.at(i), at,
                                      ConfigurationJsonSchema::channelKeys());
        qint16 &count = config.settings.ChannelCount(listed.band, listed.group);
        // The channel that would go past the last position of its group stops the load, so the
        // place index below stays within the group.
        if (count >= Model::kPositions)
            fail(at, QJ_TR("ConfigurationJson",
                           "band %1 group %2 already holds %3 channels, as many as a group can")
                         .arg(listed.band)
                         .arg(listed.group)
                         .arg(Model::kPositions));
        // The pre-increment makes positions 1-based: the first channel listed for a group goes to
        // position 1 and leaves the count at 1.
        config.channels.at(listed.band, ++count, listed.group) = listed.entry;
        // The list index is kept at [position - 1]: if channels 0 and 5 of the list are the only
        // ones for a group, that group's entry is {0, 5}.
        result.listed[std::size_t(BandGroupWords::indexOf(listed.band, listed.group))] << int(i);
    }
}

// toString gives an empty string for a non-string value, so the check also tests isString. Digits
// of either case are accepted, and an empty string passes and gives no bytes.
QByteArray channelFileTail(const QJsonValue &value, const QString &path)
{
    const QString text = value.toString();
    const bool hex =
        value.isString() && text.size() % 2 == 0 &&
        std::all_of(text.begin(), text.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        });
    if (!hex)
        fail(path, QJ_TR("ConfigurationJson", "expected the bytes as pairs of hex digits"));
    // The cap is checked in bytes, two digits each: 2,097,152 digits make 1,048,576 bytes, exactly
    // kMaxTailBytes.
    if (text.size() / 2 > ConfigurationJson::kMaxTailBytes)
        fail(path, QJ_TR("ConfigurationJson", "%1 bytes; a text keeps at most %2")
                       .arg(text.size() / 2)
                       .arg(ConfigurationJson::kMaxTailBytes));
    return QByteArray::fromHex(text.toLatin1());
}

UiText parseFault(QByteArrayView text, const QJsonParseError &error)
{
    // The parser's offset is clamped to the text, so a reported offset outside it still gives a
    // line and column.
    const QByteArrayView before = text.first(std::clamp<qsizetype>(error.offset, 0, text.size()));
    const qsizetype line = before.count('\n') + 1;
    // The column counts bytes after the last line break, from 1: offset 10 with a line break at
    // byte 6 gives column 10 − 7 + 1 = 4.
    const qsizetype column = before.size() - (before.lastIndexOf('\n') + 1) + 1;
    return QJ_TR("ConfigurationJson", "not JSON: line %1, column %2: %3")
        .arg(line)
        .arg(column)
        .arg(error.errorString());
}

} // namespace

namespace ConfigurationJsonLoader {

Result load(QByteArrayView text)
{
    Result result;
    // Oversized text is turned away before it is copied or parsed.
    if (text.size() > kMaxBytes) {
        result.error =
            QJ_TR("ConfigurationJson", "larger than %1 bytes: not a configuration").arg(kMaxBytes);
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = parseFault(text, parseError);
        return result;
    }
    // The duplicate walk runs only on text the parser accepted, which stringAt relies on for
    // well-formed strings.
    if (const auto duplicate = duplicateKey(text)) {
        result.error = *duplicate;
        return result;
    }
    namespace Schema = ConfigurationJsonSchema;
    const QString formatKey = QString::fromUtf16(Schema::kFormatVersion);
    const QString settingsKey = QString::fromUtf16(Schema::kRadioSettings);
    const QString channelsKey = QString::fromUtf16(Schema::kChannels);
    const QString tailKey = QString::fromUtf16(Schema::kChannelFileTail);
    try {
        // A top-level list is kept as a value so that checkedRecord reports "expected an object,
        // found a list" rather than reading an empty object.
        const QJsonValue top =
            document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        // The tail key is added only when present, so checkedRecord neither demands it nor rejects
        // it as unknown.
        QStringList keys{formatKey, settingsKey, channelsKey};
        // The tail is written only when the channel file has one.
        if (top.toObject().contains(tailKey))
            keys << tailKey;
        const QJsonObject object = Schema::checkedRecord(top, QString(), keys);
        const QJsonValue format = object.value(formatKey);
        // The version must be the number 1 exactly: the text "1" or the number 1.5 stops the load.
        if (!format.isDouble() || format.toDouble() != ConfigurationJson::kFormatVersion)
            fail(formatKey, QJ_TR("ConfigurationJson", "this program reads version %1 only")
                                .arg(ConfigurationJson::kFormatVersion));
        // The configuration exists before the reads so that the settings and channel readers can
        // write into it.
        result.config.emplace();
        Schema::read(result.config->settings, object.value(settingsKey), settingsKey,
                     Schema::settingsKeys());
        readChannels(object.value(channelsKey), channelsKey, result);
        if (object.contains(tailKey))
            result.channelFileTail = channelFileTail(object.value(tailKey), tailKey);
    } catch (const Fault &fault) {
        // A fault drops everything read so far, including a partly filled configuration, the tail
        // and the list positions, leaving only the message.
        result = {};
        result.error = fault.text;
    }
    return result;
}

} // namespace ConfigurationJsonLoader
