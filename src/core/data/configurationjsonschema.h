#pragma once

#include "core/i18n/uitext.h"
#include "core/data/configuration.h"
#include "core/data/radiolimits.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The text format's records, each key declared once: the dump writes the keys
// in the order listed here (the order the file keeps its fields) and the load
// reads exactly these keys. A field with limits takes its key from
// RadioLimits, so that the text, the windows and the checks name it alike.
namespace ConfigurationJsonSchema {

// The top level's keys. ChannelFileTail is written only for a channel file
// that holds bytes past its channels.
inline constexpr auto kFormatVersion = u"FormatVersion";
inline constexpr auto kRadioSettings = u"RadioSettings";
inline constexpr auto kChannels = u"Channels";
inline constexpr auto kChannelFileTail = u"ChannelFileTail";
// The records that hold other records.
inline constexpr auto kWeatherChannels = u"WeatherChannels";
inline constexpr auto kFileIdentity = u"FileIdentity";
inline constexpr auto kOptionFeatures = u"OptionFeatures";
inline constexpr auto kRogerToneSets = u"RogerToneSets";
inline constexpr auto kTones = u"Tones";
// A channel's place.
inline constexpr auto kBand = u"band";
inline constexpr auto kGroup = u"group";

// A JSON value whose records keep their keys in the order they were made.
struct Node
{
    enum class Kind { Scalar, List, Record };
    Kind kind = Kind::Scalar;
    QJsonValue scalar;
    std::vector<Node> items;
    std::vector<std::pair<QString, Node>> members;

    static Node of(const QJsonValue &value) { return {Kind::Scalar, value, {}, {}}; }
    static Node list(std::vector<Node> items) { return {Kind::List, {}, std::move(items), {}}; }
    static Node record(std::vector<std::pair<QString, Node>> members)
    {
        return {Kind::Record, {}, {}, std::move(members)};
    }

    QJsonValue toJson() const;
};

// Thrown by a key's reader with the first fault found: its JSON path and why.
struct Fault
{
    UiText text;
};
[[noreturn]] void fail(const QString &path, const UiText &reason);
QString member(const QString &path, const QString &key);
QString element(const QString &path, qsizetype index);
// "a number", "a text", ...: what a value is, for a fault's text.
UiText typeName(const QJsonValue &value);

// A channel with its place, as the text lists it.
struct ListedChannel
{
    int band = 0;
    int group = 1;
    ChannelEntry entry;
};

// One key of a record of type T: how its value is written, and read back
// into T (a fault is thrown as Fault).
template <typename T> struct Key
{
    QString name;
    std::function<Node(const T &)> write;
    std::function<void(T &, const QJsonValue &, const QString &path)> read;
};
template <typename T> using Keys = std::vector<Key<T>>;

const Keys<RadioSettings> &settingsKeys();
const Keys<ListedChannel> &channelKeys();

template <typename T> Node write(const T &record, const Keys<T> &keys)
{
    std::vector<std::pair<QString, Node>> members;
    members.reserve(keys.size());
    for (const Key<T> &key : keys)
        members.emplace_back(key.name, key.write(record));
    return Node::record(std::move(members));
}

// The record's keys, exactly: one missing or not known is a fault.
QJsonObject checkedRecord(const QJsonValue &value, const QString &path, const QStringList &keys);

template <typename T>
void read(T &record, const QJsonValue &value, const QString &path, const Keys<T> &keys)
{
    QStringList names;
    for (const Key<T> &key : keys)
        names << key.name;
    const QJsonObject object = checkedRecord(value, path, names);
    for (const Key<T> &key : keys)
        key.read(record, object.value(key.name), member(path, key.name));
}

// The JSON path of a limited field where it lies: `band` and `group` place
// group and band fields; `index` is a channel's place in the list (from 0) or
// the number of a tone set or weather channel (from 1), `tone` a tone of a set.
QString pathOf(RadioLimits::Field field, int band, int group, int index, int tone = 0);

} // namespace ConfigurationJsonSchema
