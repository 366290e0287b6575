/*
 * Defines how each part of a configuration maps to JSON: for each record type, a static list of
 * keys, each pairing a name with a writer that builds a Node and a reader that checks a JSON value
 * and stores it. Builders such as wordKey, bandKey, listKey and indexWord make keys from one field
 * accessor, so writing and reading go through the same place in the model. A reader that meets a
 * wrong value throws through fail with the value's JSON path, built with member and element, so
 * the first fault ends the read. Each key list is built once, on the first call of its function,
 * and pathOf gives the same path the keys would use for a field.
 */
#include "core/data/configurationjsonschema.h"

#include "core/data/versionmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace ConfigurationJsonSchema {

using RadioLimits::Field;

// A node converts itself recursively: each list item and each record member is converted in turn.
// QJsonObject orders keys by itself, so the members' own order does not survive this tree.
QJsonValue Node::toJson() const
{
    switch (kind) {
    case Kind::Scalar:
        break;
    case Kind::List: {
        QJsonArray array;
        for (const Node &item : items)
            array.append(item.toJson());
        return array;
    }
    case Kind::Record: {
        QJsonObject object;
        for (const auto &[key, value] : members)
            object.insert(key, value.toJson());
        return object;
    }
    }
    // A scalar leaves the switch and returns the stored value as it is.
    return scalar;
}

// Callers rely on this never returning: code after a call to fail, such as the end of
// exactDouble's reader, is never reached. An empty path, as for a top-level fault, gives the
// reason alone.
void fail(const QString &path, const UiText &reason)
{
    // The path names the text's own keys: it is never translated.
    throw Fault{path.isEmpty() ? reason
                               : QJ_TR("ConfigurationJson", "%1: %2").arg(path).arg(reason)};
}

QString member(const QString &path, const QString &key)
{
    // The empty path is the top level, so member("", "A") is "A" and member("A", "B") is "A.B".
    return path.isEmpty() ? key : path + u'.' + key;
}

QString element(const QString &path, qsizetype index)
{
    // Indices are written as the text counts them, from 0: element("A", 3) is "A[3]".
    return path + u'[' + QString::number(index) + u']';
}

UiText typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        // null is JSON's own word, so it is kept as plain text and is not translated.
        return UiText::plain(u"null"_s);
    case QJsonValue::Bool:
        return QJ_TR("ConfigurationJson", "true or false");
    case QJsonValue::Double:
        return QJ_TR("ConfigurationJson", "a number");
    case QJsonValue::String:
        return QJ_TR("ConfigurationJson", "a text");
    case QJsonValue::Array:
        return QJ_TR("ConfigurationJson", "a list");
    case QJsonValue::Object:
        return QJ_TR("ConfigurationJson", "an object");
    // Undefined, such as the value of an absent member, is named "nothing".
    case QJsonValue::Undefined:
        break;
    }
    return QJ_TR("ConfigurationJson", "nothing");
}

namespace {

// A word spans -32768..32767; readers narrow the range only for index words and channel places.
constexpr int kWordMin = std::numeric_limits<qint16>::min();
constexpr int kWordMax = std::numeric_limits<qint16>::max();

// The length must match exactly: a key with 2 elements per entry, given 3, fails with "expected 2
// elements, found 3".
QJsonArray checkedList(const QJsonValue &value, const QString &path, qsizetype size)
{
    if (!value.isArray())
        fail(path, QJ_TR("ConfigurationJson", "expected a list of %1, found %2")
                       .arg(size)
                       .arg(typeName(value)));
    const QJsonArray array = value.toArray();
    if (array.size() != size)
        fail(path, QJ_TR("ConfigurationJson", "expected %1 elements, found %2")
                       .arg(size)
                       .arg(array.size()));
    return array;
}

// A 16-bit word; what the word holds beyond that is for the checks of the
// radio's rules, not the text's.
qint16 word(const QJsonValue &value, const QString &path, int min = kWordMin, int max = kWordMax)
{
    // JSON numbers arrive as doubles, so the checks run in order: a number, then whole, then
    // within range.
    if (!value.isDouble())
        fail(path,
             QJ_TR("ConfigurationJson", "expected a whole number, found %1").arg(typeName(value)));
    const double number = value.toDouble();
    // 3.0 passes as 3 and 3.5 fails. The failure text shows the number as parsed.
    if (number != std::floor(number))
        fail(path,
             QJ_TR("ConfigurationJson", "%1 is not a whole number").arg(QString::number(number)));
    // With the default bounds, 40000 fails as outside -32768..32767; index words and channel
    // places pass narrower bounds.
    if (number < min || number > max)
        fail(path, QJ_TR("ConfigurationJson", "%1 is outside %2..%3")
                       .arg(QString::number(number))
                       .arg(min)
                       .arg(max));
    // The number is whole and inside qint16's range by now, so the cast is exact.
    return qint16(number);
}

// The field's bytes as single-byte characters; a shorter text is padded
// with spaces, as the program pads what is typed.
template <int N> FixedText<N> fixedText(const QJsonValue &value, const QString &path)
{
    // The length is checked in UTF-16 units against the field's width N before the characters are
    // checked. Each accepted character (U+0000..U+00FF) becomes one byte through toLatin1, so N
    // characters give N bytes.
    if (!value.isString())
        fail(path, QJ_TR("ConfigurationJson", "expected a text, found %1").arg(typeName(value)));
    const QString text = value.toString();
    if (text.size() > N)
        fail(path,
             QJ_TR("ConfigurationJson", "\"%1\" is longer than %2 characters").arg(text).arg(N));
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            fail(path,
                 QJ_TR("ConfigurationJson", "'%1' is not a single-byte character (U+0000..U+00FF)")
                     .arg(QString(c)));
    }
    FixedText<N> field;
    field.set(text.toLatin1());
    return field;
}

// A double as a JSON number when the number reads back to the same bits;
// otherwise (not finite, negative zero) its bits as "0x" and 16 hex digits.
QJsonValue exactDouble(double value)
{
    // Finite values other than -0.0 are tried through a compact JSON round trip. memcmp compares
    // bits, so a value is kept as a number only if it reads back exactly.
    if (std::isfinite(value) && !(value == 0 && std::signbit(value))) {
        const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        const double back = QJsonDocument::fromJson(text).array().at(0).toDouble();
        if (std::memcmp(&back, &value, sizeof value) == 0)
            return value;
    }
    // The rest keep their bits as 16 hex digits, left-padded with zeros: -0.0 becomes
    // "0x8000000000000000".
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QString(u"0x"_s + QString::number(bits, 16).rightJustified(16, u'0'));
}

double exactDouble(const QJsonValue &value, const QString &path)
{
    // A number in the text is taken as it is; only strings need decoding.
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        const QString text = value.toString();
        bool ok = false;
        const quint64 bits = text.mid(2).toULongLong(&ok, 16);
        // Only a string of exactly 18 characters that starts with "0x" and has a hex tail is read
        // as bits. Anything else falls through to the fault.
        if (text.size() == 18 && text.startsWith(u"0x"_s) && ok) {
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
    }
    fail(path, QJ_TR("ConfigurationJson", "expected a number or \"0x\" and 16 hex digits, found %1")
                   .arg(typeName(value)));
}

// Builders of keys.

template <typename T> Key<T> wordKey(const QString &name, std::function<qint16 &(T &)> ref)
{
    // The writer casts away const only to reuse the one mutable accessor, and only reads through
    // it. The reader takes any 16-bit word, since limits beyond that are not checked here.
    return {name, [ref](const T &r) { return Node::of(ref(const_cast<T &>(r))); },
            [ref](T &r, const QJsonValue &v, const QString &path) {
                ref(r) = word(v, path);
            }};
}

template <typename T> Key<T> wordKey(Field field, std::function<qint16 &(T &)> ref)
{
    // The key's name comes from RadioLimits, so fields named by Field share their names with the
    // limits.
    return wordKey<T>(RadioLimits::keyOf(field), std::move(ref));
}

template <typename T, int N> Key<T> textKey(const QString &name, FixedText<N> T::*text)
{
    // The writer emits the field's text, and the reader checks it against the field's own width N
    // through the pointer to member.
    return {name, [text](const T &r) { return Node::of((r.*text).text()); },
            [text](T &r, const QJsonValue &v, const QString &path) {
                r.*text = fixedText<N>(v, path);
            }};
}

// A value per band: [CB, HF].
Key<RadioSettings> bandKey(Field field)
{
    // The writer lists one word per band. The reader requires exactly kBands elements and names
    // each fault by its element, e.g. "Key[1]".
    return {RadioLimits::keyOf(field),
            [field](const RadioSettings &s) {
                std::vector<Node> bands;
                for (int b = 0; b < Model::kBands; ++b)
                    bands.push_back(Node::of(RadioLimits::valueOf(s, field, b)));
                return Node::list(std::move(bands));
            },
            [field](RadioSettings &s, const QJsonValue &v, const QString &path) {
                const QJsonArray bands = checkedList(v, path, Model::kBands);
                for (int b = 0; b < Model::kBands; ++b)
                    RadioLimits::valueOf(s, field, b) = word(bands.at(b), element(path, b));
            }};
}

// A value per band and group: [band][group - 1].
Key<RadioSettings> bandGroupKey(Field field)
{
    // Groups count from 1 in the model and from 0 in the text: band 1, group 3 is read from
    // "Key[1][2]". Each band's list must hold exactly kGroups words.
    return {RadioLimits::keyOf(field),
            [field](const RadioSettings &s) {
                std::vector<Node> bands;
                for (int b = 0; b < Model::kBands; ++b) {
                    std::vector<Node> groups;
                    for (int g = 1; g <= Model::kGroups; ++g)
                        groups.push_back(Node::of(RadioLimits::valueOf(s, field, b, g)));
                    bands.push_back(Node::list(std::move(groups)));
                }
                return Node::list(std::move(bands));
            },
            [field](RadioSettings &s, const QJsonValue &v, const QString &path) {
                const QJsonArray bands = checkedList(v, path, Model::kBands);
                for (int b = 0; b < Model::kBands; ++b) {
                    const QString bandPath = element(path, b);
                    const QJsonArray groups = checkedList(bands.at(b), bandPath, Model::kGroups);
                    for (int g = 1; g <= Model::kGroups; ++g)
                        RadioLimits::valueOf(s, field, b, g) =
                            word(groups.at(g - 1), element(bandPath, g - 1));
                }
            }};
}

// A list of `count` records, each read and written with its own keys.
template <typename T, typename Item>
Key<T> listKey(const QString &name, int count, std::function<Item &(T &, int index)> itemAt,
               const std::function<const Keys<Item> &()> &itemKeys)
{
    // itemKeys is called on use, not taken once, so an item's static key list is first built when
    // this key is used rather than while the enclosing list is built. The reader requires exactly
    // count items, and itemAt gets a 0-based index.
    return {name,
            [=](const T &r) {
                std::vector<Node> items;
                for (int i = 0; i < count; ++i)
                    items.push_back(write(itemAt(const_cast<T &>(r), i), itemKeys()));
                return Node::list(std::move(items));
            },
            [=](T &r, const QJsonValue &v, const QString &path) {
                const QJsonArray array = checkedList(v, path, count);
                for (int i = 0; i < count; ++i)
                    read(itemAt(r, i), array.at(i), element(path, i), itemKeys());
            }};
}

template <typename T>
Key<T> recordKey(const QString &name, const std::function<const Keys<T> &()> &keys)
{
    // A nested record is written and read whole with its own keys, so its members are checked for
    // missing and unknown names like any record.
    return {name, [=](const T &r) { return write(r, keys()); },
            [=](T &r, const QJsonValue &v, const QString &path) {
                read(r, v, path, keys());
            }};
}

const Keys<WeatherChannel> &weatherKeys()
{
    // FrequencyMHz goes through exactDouble, so its bits survive the text unchanged, including
    // values that no JSON number gives back.
    static const Keys<WeatherChannel> keys{
        wordKey<WeatherChannel>(Field::WeatherInUse,
                                [](WeatherChannel &w) -> qint16 & { return w.InUse; }),
        {u"FrequencyMHz"_s,
         [](const WeatherChannel &w) { return Node::of(exactDouble(w.FrequencyMHz)); },
         [](WeatherChannel &w, const QJsonValue &v, const QString &path) {
             w.FrequencyMHz = exactDouble(v, path);
         }},
        wordKey<WeatherChannel>(Field::ExtraSwitch,
                                [](WeatherChannel &w) -> qint16 & { return w.ExtraSwitch; }),
        wordKey<WeatherChannel>(Field::Bandwidth,
                                [](WeatherChannel &w) -> qint16 & { return w.Bandwidth; }),
    };
    return keys;
}

const Keys<FileIdentityRecord> &identityKeys()
{
    using Id = FileIdentityRecord;
    // Identity texts are checked against each field's own width, and the words take the full
    // 16-bit range.
    static const Keys<Id> keys{
        textKey(u"ModelText"_s, &Id::ModelText),
        wordKey<Id>(u"ModelCode"_s, [](Id &id) -> qint16 & { return id.ModelCode; }),
        wordKey<Id>(u"BandFlag"_s, [](Id &id) -> qint16 & { return id.BandFlag; }),
        textKey(u"CreationDate"_s, &Id::CreationDate),
        textKey(u"SoftwareVersion"_s, &Id::SoftwareVersion),
        textKey(u"ModelText2"_s, &Id::ModelText2),
        wordKey<Id>(u"BandFlag2"_s, [](Id &id) -> qint16 & { return id.BandFlag2; }),
        wordKey<Id>(u"LetterCode"_s, [](Id &id) -> qint16 & { return id.LetterCode; }),
    };
    return keys;
}

// The 78 words of group data and option features, each word once.
const Keys<RadioSettings> &optionKeys()
{
    // The list is built in a lambda so that the option-word loop can append to the braced start.
    static const Keys<RadioSettings> keys = [] {
        Keys<RadioSettings> k{
            wordKey<RadioSettings>(
                u"Word0"_s, [](RadioSettings &s) -> qint16 & { return s.OptionFeatures.word(0); }),
            bandGroupKey(Field::GroupValid),
            {u"RadioGroupMasks"_s,
             [](const RadioSettings &s) {
                 const OptionWords &o = s.OptionFeatures;
                 // The two radio mask words sit one after the other from kRadioMaskWord and are
                 // written as one two-element list.
                 return Node::list({Node::of(o.word(OptionWords::kRadioMaskWord)),
                                    Node::of(o.word(OptionWords::kRadioMaskWord + 1))});
             },
             [](RadioSettings &s, const QJsonValue &v, const QString &path) {
                 const QJsonArray masks = checkedList(v, path, 2);
                 for (int i = 0; i < 2; ++i)
                     s.OptionFeatures.word(OptionWords::kRadioMaskWord + i) =
                         word(masks.at(i), element(path, i));
             }},
            bandKey(Field::WorkGroup),
            bandGroupKey(Field::WorkChannel),
            wordKey<RadioSettings>(Field::CurrentWeatherChannel,
                                   [](RadioSettings &s) -> qint16 & {
                                       return s.OptionFeatures.CurrentWeatherChannel();
                                   }),
        };
        // One key per field from kFirstOptionWord to kLastOptionWord is added, in Field order,
        // after the named keys.
        for (int f = int(RadioLimits::kFirstOptionWord); f <= int(RadioLimits::kLastOptionWord);
             ++f) {
            const Field field = Field(f);
            k.push_back(wordKey<RadioSettings>(field, [field](RadioSettings &s) -> qint16 & {
                return RadioLimits::valueOf(s, field);
            }));
        }
        return k;
    }();
    return keys;
}

const Keys<RogerTone> &toneKeys()
{
    // Each roger tone is two words, each under its limits key.
    static const Keys<RogerTone> keys{
        wordKey<RogerTone>(Field::FrequencyCode,
                           [](RogerTone &t) -> qint16 & { return t.FrequencyCode; }),
        wordKey<RogerTone>(Field::LengthCode,
                           [](RogerTone &t) -> qint16 & { return t.LengthCode; }),
    };
    return keys;
}

const Keys<RogerToneSet> &toneSetKeys()
{
    // The JSON list of tones is indexed from 0, matching set.Tones directly, and must hold exactly
    // kTones entries.
    static const Keys<RogerToneSet> keys{
        listKey<RogerToneSet, RogerTone>(
            QString::fromUtf16(kTones), RogerToneSet::kTones,
            [](RogerToneSet &set, int i) -> RogerTone & { return set.Tones[std::size_t(i)]; },
            toneKeys),
        wordKey<RogerToneSet>(Field::RecycleTimes,
                              [](RogerToneSet &set) -> qint16 & { return set.RecycleTimes; }),
        wordKey<RogerToneSet>(Field::InterTime,
                              [](RogerToneSet &set) -> qint16 & { return set.InterTime; }),
    };
    return keys;
}

// A word the model indexes with, kept within the limits' values.
Key<RadioSettings> indexWord(Field field)
{
    // The limits' values are copied into the reader when the key is built. A value outside
    // lowest..highest then stops the load, unlike ordinary words that are kept as written.
    const RadioLimits::Values values = RadioLimits::of(field).values;
    return {RadioLimits::keyOf(field),
            [field](const RadioSettings &s) { return Node::of(RadioLimits::valueOf(s, field)); },
            [field, values](RadioSettings &s, const QJsonValue &v, const QString &path) {
                RadioLimits::valueOf(s, field) = word(v, path, values.lowest, values.highest);
            }};
}

} // namespace

QJsonObject checkedRecord(const QJsonValue &value, const QString &path, const QStringList &keys)
{
    // Missing keys are checked first, in the order given, and unknown keys after, so a record with
    // both reports the missing one. A top-level record has an empty path, so its faults name the
    // key alone.
    if (!value.isObject())
        fail(path, QJ_TR("ConfigurationJson", "expected an object, found %1").arg(typeName(value)));
    const QJsonObject object = value.toObject();
    for (const QString &key : keys) {
        if (!object.contains(key))
            fail(member(path, key), QJ_TR("ConfigurationJson", "missing"));
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!keys.contains(it.key()))
            fail(member(path, it.key()), QJ_TR("ConfigurationJson", "not a known key"));
    }
    return object;
}

const Keys<RadioSettings> &settingsKeys()
{
    // The settings list is built once in a lambda, so the audio fields can be appended after the
    // braced start.
    static const Keys<RadioSettings> keys = [] {
        Keys<RadioSettings> k{
            {u"DataVersion"_s,
             [](const RadioSettings &s) { return Node::of(s.DataVersion.text()); },
             [](RadioSettings &s, const QJsonValue &v, const QString &path) {
                 // The data version is first read as four single-byte characters, then the text
                 // must also be a version as VersionManager sees it.
                 s.DataVersion = fixedText<4>(v, path);
                 // A pair without a data version of a release cannot be opened again.
                 if (!VersionManager::isVersionText(s.DataVersion.text()))
                     fail(path,
                          QJ_TR("ConfigurationJson", "\"%1\" is not a data version such as \"%2\"")
                              .arg(s.DataVersion.text())
                              .arg(VersionManager::softwareVersion()));
             }},
            // The band selects the group plans and the text the program shows.
            indexWord(Field::Band),
            bandKey(Field::CurrentGroup),
            bandGroupKey(Field::CurrentChannel),
            listKey<RadioSettings, WeatherChannel>(
                QString::fromUtf16(kWeatherChannels), RadioSettings::kWeatherChannelCount,
                [](RadioSettings &s, int i) -> WeatherChannel & { return s.weather(i + 1); },
                weatherKeys),
            {QString::fromUtf16(kFileIdentity),
             [](const RadioSettings &s) { return write(s.FileIdentity, identityKeys()); },
             [](RadioSettings &s, const QJsonValue &v, const QString &path) {
                 read(s.FileIdentity, v, path, identityKeys());
             }},
            recordKey<RadioSettings>(QString::fromUtf16(kOptionFeatures), optionKeys),
            listKey<RadioSettings, RogerToneSet>(
                QString::fromUtf16(kRogerToneSets), RadioSettings::kToneSetCount,
                [](RadioSettings &s, int i) -> RogerToneSet & { return s.toneSet(i + 1); },
                toneSetKeys),
        };
        // Each of these audio fields is appended as a plain word, in the order listed, after the
        // nested records.
        for (Field field : {Field::VoxLevel, Field::VoxTime, Field::RxComp, Field::TxGate,
                            Field::MicType, Field::RxNrBypass, Field::TxNrBypass}) {
            k.push_back(wordKey<RadioSettings>(field, [field](RadioSettings &s) -> qint16 & {
                return RadioLimits::valueOf(s, field);
            }));
        }
        return k;
    }();
    return keys;
}

const Keys<ListedChannel> &channelKeys()
{
    static const Keys<ListedChannel> keys = [] {
        // The place of a channel is where it goes in the model: checked, not kept as stored.
        const auto place = [](const QString &name, int ListedChannel::*at, int min, int max) {
            return Key<ListedChannel>{
                name, [at](const ListedChannel &c) { return Node::of(c.*at); },
                [at, min, max](ListedChannel &c, const QJsonValue &v, const QString &path) {
                    c.*at = word(v, path, min, max);
                }};
        };
        // Channel words are reached through the listed channel's entry by their Field.
        const auto channelWord = [](Field field) {
            return wordKey<ListedChannel>(field, [field](ListedChannel &c) -> qint16 & {
                return RadioLimits::valueOf(c.entry, field);
            });
        };
        Keys<ListedChannel> k{
            place(QString::fromUtf16(kBand), &ListedChannel::band, 0, Model::kBands - 1),
            place(QString::fromUtf16(kGroup), &ListedChannel::group, 1, Model::kGroups),
            channelWord(Field::Number),
            channelWord(Field::InUse),
            {RadioLimits::keyOf(Field::Frequency),
             [](const ListedChannel &c) { return Node::of(c.entry.Frequency.text()); },
             [](ListedChannel &c, const QJsonValue &v, const QString &path) {
                 c.entry.Frequency = fixedText<8>(v, path);
             }},
        };
        // Every field from CtcIndex through Power is added in Field order, after the frequency.
        for (int f = int(Field::CtcIndex); f <= int(Field::Power); ++f)
            k.push_back(channelWord(Field(f)));
        return k;
    }();
    return keys;
}

QString pathOf(RadioLimits::Field field, int band, int group, int index, int tone)
{
    using RadioLimits::Record;
    // The path is built to match where the keys put a field. Channel indices are used from 0, and
    // tone set, tone, weather and group numbers count from 1 and are shifted down.
    const QString key = RadioLimits::keyOf(field);
    const QString settings = QString::fromUtf16(kRadioSettings);
    const QString options = member(settings, QString::fromUtf16(kOptionFeatures));
    switch (RadioLimits::of(field).record) {
    case Record::Channel:
        return member(element(QString::fromUtf16(kChannels), index), key);
    case Record::Group: {
        // CurrentChannel sits in the settings record; the other per-group fields sit in
        // OptionFeatures.
        const QString at = field == Field::CurrentChannel ? settings : options;
        return element(element(member(at, key), band), group - 1);
    }
    case Record::Band:
        return element(member(field == Field::CurrentGroup ? settings : options, key), band);
    case Record::Settings:
        if (RadioLimits::isOptionWord(field) || field == Field::CurrentWeatherChannel)
            return member(options, key);
        return member(settings, key);
    case Record::ToneSet:
        return member(element(member(settings, QString::fromUtf16(kRogerToneSets)), index - 1),
                      key);
    case Record::Tone:
        // A tone's path runs through its set and its tone: index 2 and tone 3 give
        // "RadioSettings-key.ToneSets-key[1].Tones-key[2].key" in the schema's own names.
        return member(
            element(member(element(member(settings, QString::fromUtf16(kRogerToneSets)), index - 1),
                           QString::fromUtf16(kTones)),
                    tone - 1),
            key);
    case Record::Weather:
        return member(element(member(settings, QString::fromUtf16(kWeatherChannels)), index - 1),
                      key);
    }
    // A record kind not handled in the switch gives the bare key.
    return key;
}

} // namespace ConfigurationJsonSchema
