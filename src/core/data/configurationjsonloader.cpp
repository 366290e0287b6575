#include "core/data/configurationjsonloader.h"

#include "core/data/configurationjson.h"
#include "core/data/tonecodes.h"
#include "core/data/versionmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWordMin = std::numeric_limits<qint16>::min();
constexpr int kWordMax = std::numeric_limits<qint16>::max();

// The first fault found; thrown so that no half-built configuration outlives it.
struct Fault
{
    QString text;
};

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw Fault{path.isEmpty() ? reason : path + u": "_s + reason};
}

QString member(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

QString element(const QString &path, qsizetype index)
{
    return path + u'[' + QString::number(index) + u']';
}

QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"true or false"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"a text"_s;
    case QJsonValue::Array:
        return u"a list"_s;
    case QJsonValue::Object:
        return u"an object"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"nothing"_s;
}

// An object with exactly the keys named: a key missing or not known is a fault.
QJsonObject record(const QJsonValue &value, const QString &path, const QStringList &keys)
{
    if (!value.isObject())
        fail(path, u"expected an object, found %1"_s.arg(typeName(value)));
    const QJsonObject object = value.toObject();
    for (const QString &key : keys) {
        if (!object.contains(key))
            fail(member(path, key), u"missing"_s);
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!keys.contains(it.key()))
            fail(member(path, it.key()), u"not a known key"_s);
    }
    return object;
}

QJsonArray list(const QJsonValue &value, const QString &path, qsizetype size)
{
    if (!value.isArray())
        fail(path, u"expected a list of %1, found %2"_s.arg(size).arg(typeName(value)));
    const QJsonArray array = value.toArray();
    if (array.size() != size)
        fail(path, u"expected %1 elements, found %2"_s.arg(size).arg(array.size()));
    return array;
}

qint16 integer(const QJsonValue &value, const QString &path, int min = kWordMin, int max = kWordMax)
{
    if (!value.isDouble())
        fail(path, u"expected a whole number, found %1"_s.arg(typeName(value)));
    const double number = value.toDouble();
    if (number != std::floor(number))
        fail(path, u"%1 is not a whole number"_s.arg(number));
    if (number < min || number > max)
        fail(path, u"%1 is outside %2..%3"_s.arg(number).arg(min).arg(max));
    return qint16(number);
}

// The field's bytes as single-byte characters; a shorter text is padded
// with spaces, as the program pads what is typed.
template <int N> FixedText<N> fixedText(const QJsonValue &value, const QString &path)
{
    if (!value.isString())
        fail(path, u"expected a text, found %1"_s.arg(typeName(value)));
    const QString text = value.toString();
    if (text.size() > N)
        fail(path, u"\"%1\" is longer than %2 characters"_s.arg(text).arg(N));
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            fail(path, u"'%1' is not a single-byte character (U+0000..U+00FF)"_s.arg(c));
    }
    FixedText<N> field;
    field.set(text.toLatin1());
    return field;
}

double exactDouble(const QJsonValue &value, const QString &path)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        // Bits written as "0x" and 16 hex digits: a value no number keeps.
        const QString text = value.toString();
        bool ok = false;
        const quint64 bits = text.mid(2).toULongLong(&ok, 16);
        if (text.size() == 18 && text.startsWith(u"0x"_s) && ok) {
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
    }
    fail(path, u"expected a number or \"0x\" and 16 hex digits, found %1"_s.arg(typeName(value)));
}

// A stored frequency: MHz digits without the point, then blanks or NULs to
// the end of the field; or "FFFFFFFF", a record the radio has erased.
void checkFrequency(const FixedText<8> &field, const QString &path)
{
    const QByteArray bytes = field.raw();
    if (bytes == "FFFFFFFF")
        return;
    qsizetype digits = 0;
    while (digits < bytes.size() && bytes.at(digits) >= '0' && bytes.at(digits) <= '9')
        ++digits;
    for (qsizetype i = digits; i < bytes.size(); ++i) {
        if (bytes.at(i) != ' ' && bytes.at(i) != '\0')
            fail(path, u"\"%1\" is not a stored frequency: up to 8 digits without the point, "
                       "such as \"270650\" for 27.0650 MHz"_s.arg(field.cleaned()));
    }
}

void readBandGroup(const QJsonValue &value, const QString &path, int min, int max,
                   const std::function<qint16 &(int band, int group)> &word)
{
    const QJsonArray bands = list(value, path, Model::kBands);
    for (int b = 0; b < Model::kBands; ++b) {
        const QString bandPath = element(path, b);
        const QJsonArray groups = list(bands.at(b), bandPath, Model::kGroups);
        for (int g = 1; g <= Model::kGroups; ++g)
            word(b, g) = integer(groups.at(g - 1), element(bandPath, g - 1), min, max);
    }
}

void readWeather(const QJsonValue &value, const QString &path, RadioSettings &s)
{
    const QJsonArray array = list(value, path, RadioSettings::kWeatherChannelCount);
    for (int k = 0; k < RadioSettings::kWeatherChannelCount; ++k) {
        const QString at = element(path, k);
        const QJsonObject o = record(
            array.at(k), at, {u"InUse"_s, u"FrequencyMHz"_s, u"ExtraSwitch"_s, u"Bandwidth"_s});
        WeatherChannel &w = s.weather(k + 1);
        w.InUse = integer(o[u"InUse"_s], member(at, u"InUse"_s), 0, 1);
        w.FrequencyMHz = exactDouble(o[u"FrequencyMHz"_s], member(at, u"FrequencyMHz"_s));
        w.ExtraSwitch = integer(o[u"ExtraSwitch"_s], member(at, u"ExtraSwitch"_s));
        w.Bandwidth = integer(o[u"Bandwidth"_s], member(at, u"Bandwidth"_s), 0, 1);
    }
}

void readIdentity(const QJsonValue &value, const QString &path, FileIdentityRecord &id)
{
    const QJsonObject o =
        record(value, path,
               {u"ModelText"_s, u"ModelCode"_s, u"BandFlag"_s, u"CreationDate"_s,
                u"SoftwareVersion"_s, u"ModelText2"_s, u"BandFlag2"_s, u"LetterCode"_s});
    const auto at = [&path](const QString &key) {
        return member(path, key);
    };
    id.ModelText = fixedText<7>(o[u"ModelText"_s], at(u"ModelText"_s));
    id.ModelCode = integer(o[u"ModelCode"_s], at(u"ModelCode"_s));
    id.BandFlag = integer(o[u"BandFlag"_s], at(u"BandFlag"_s));
    id.CreationDate = fixedText<8>(o[u"CreationDate"_s], at(u"CreationDate"_s));
    id.SoftwareVersion = fixedText<5>(o[u"SoftwareVersion"_s], at(u"SoftwareVersion"_s));
    id.ModelText2 = fixedText<6>(o[u"ModelText2"_s], at(u"ModelText2"_s));
    id.BandFlag2 = integer(o[u"BandFlag2"_s], at(u"BandFlag2"_s));
    id.LetterCode = integer(o[u"LetterCode"_s], at(u"LetterCode"_s));
}

void readOptions(const QJsonValue &value, const QString &path, OptionWords &o)
{
    const QStringList &names = ConfigurationJson::optionWordNames();
    Q_ASSERT(names.size() == int(OptionWord::CoarseMode) - int(OptionWord::ShowSqlLevel) + 1);
    const QStringList keys =
        QStringList{u"Word0"_s,     u"GroupValid"_s,  u"RadioGroupMasks"_s,
                    u"WorkGroup"_s, u"WorkChannel"_s, u"CurrentWeatherChannel"_s} +
        names;
    const QJsonObject json = record(value, path, keys);
    const auto at = [&path](const QString &key) {
        return member(path, key);
    };
    o.word(0) = integer(json[u"Word0"_s], at(u"Word0"_s));
    readBandGroup(json[u"GroupValid"_s], at(u"GroupValid"_s), 0, 1,
                  [&o](int b, int g) -> qint16 & { return o.GroupValid(b, g); });
    const QJsonArray masks = list(json[u"RadioGroupMasks"_s], at(u"RadioGroupMasks"_s), 2);
    const QJsonArray work = list(json[u"WorkGroup"_s], at(u"WorkGroup"_s), Model::kBands);
    for (int i = 0; i < 2; ++i) {
        o.word(OptionWords::kRadioMaskWord + i) =
            integer(masks.at(i), element(at(u"RadioGroupMasks"_s), i));
        o.WorkGroup(i) = integer(work.at(i), element(at(u"WorkGroup"_s), i), 0, Model::kGroups);
    }
    readBandGroup(json[u"WorkChannel"_s], at(u"WorkChannel"_s), 0, Model::kPositions,
                  [&o](int b, int g) -> qint16 & { return o.WorkChannel(b, g); });
    o.CurrentWeatherChannel() =
        integer(json[u"CurrentWeatherChannel"_s], at(u"CurrentWeatherChannel"_s), 0,
                RadioSettings::kWeatherChannelCount);
    for (int i = 0; i < names.size(); ++i)
        o.word(int(OptionWord::ShowSqlLevel) + i) = integer(json[names.at(i)], at(names.at(i)));
}

void readToneSets(const QJsonValue &value, const QString &path, RadioSettings &s)
{
    const QJsonArray sets = list(value, path, RadioSettings::kToneSetCount);
    for (int t = 0; t < RadioSettings::kToneSetCount; ++t) {
        const QString setPath = element(path, t);
        const QJsonObject o =
            record(sets.at(t), setPath, {u"Tones"_s, u"RecycleTimes"_s, u"InterTime"_s});
        RogerToneSet &set = s.toneSet(t + 1);
        const QString tonesPath = member(setPath, u"Tones"_s);
        const QJsonArray tones = list(o[u"Tones"_s], tonesPath, RogerToneSet::kTones);
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            const QString tonePath = element(tonesPath, i);
            const QJsonObject tone =
                record(tones.at(i), tonePath, {u"FrequencyCode"_s, u"LengthCode"_s});
            set.Tones[std::size_t(i)] = {
                integer(tone[u"FrequencyCode"_s], member(tonePath, u"FrequencyCode"_s)),
                integer(tone[u"LengthCode"_s], member(tonePath, u"LengthCode"_s))};
        }
        set.RecycleTimes = integer(o[u"RecycleTimes"_s], member(setPath, u"RecycleTimes"_s));
        set.InterTime = integer(o[u"InterTime"_s], member(setPath, u"InterTime"_s));
    }
}

void readSettings(const QJsonValue &value, const QString &path, RadioSettings &s)
{
    const QJsonObject o = record(
        value, path,
        {u"DataVersion"_s, u"Band"_s, u"CurrentGroup"_s, u"CurrentChannel"_s, u"WeatherChannels"_s,
         u"FileIdentity"_s, u"OptionFeatures"_s, u"RogerToneSets"_s, u"VoxLevel"_s, u"VoxTime"_s,
         u"RxComp"_s, u"TxGate"_s, u"MicType"_s, u"RxNrBypass"_s, u"TxNrBypass"_s});
    const auto at = [&path](const QString &key) {
        return member(path, key);
    };
    s.DataVersion = fixedText<4>(o[u"DataVersion"_s], at(u"DataVersion"_s));
    // A pair without a data version of a release cannot be opened again.
    if (!VersionManager::isVersionText(s.DataVersion.text()))
        fail(at(u"DataVersion"_s), u"\"%1\" is not a data version such as \"%2\""_s.arg(
                                       s.DataVersion.text(), VersionManager::softwareVersion()));
    s.Band = integer(o[u"Band"_s], at(u"Band"_s), 0, Model::kBands - 1);
    const QJsonArray current = list(o[u"CurrentGroup"_s], at(u"CurrentGroup"_s), Model::kBands);
    for (int b = 0; b < Model::kBands; ++b)
        s.CurrentGroup[std::size_t(b)] =
            integer(current.at(b), element(at(u"CurrentGroup"_s), b), 0, Model::kGroups);
    readBandGroup(o[u"CurrentChannel"_s], at(u"CurrentChannel"_s), 0, Model::kPositions,
                  [&s](int b, int g) -> qint16 & { return s.CurrentChannel(b, g); });
    readWeather(o[u"WeatherChannels"_s], at(u"WeatherChannels"_s), s);
    readIdentity(o[u"FileIdentity"_s], at(u"FileIdentity"_s), s.FileIdentity);
    readOptions(o[u"OptionFeatures"_s], at(u"OptionFeatures"_s), s.OptionFeatures);
    readToneSets(o[u"RogerToneSets"_s], at(u"RogerToneSets"_s), s);
    s.VoxLevel = integer(o[u"VoxLevel"_s], at(u"VoxLevel"_s));
    s.VoxTime = integer(o[u"VoxTime"_s], at(u"VoxTime"_s));
    s.RxComp = integer(o[u"RxComp"_s], at(u"RxComp"_s));
    s.TxGate = integer(o[u"TxGate"_s], at(u"TxGate"_s));
    s.MicType = integer(o[u"MicType"_s], at(u"MicType"_s));
    s.RxNrBypass = integer(o[u"RxNrBypass"_s], at(u"RxNrBypass"_s));
    s.TxNrBypass = integer(o[u"TxNrBypass"_s], at(u"TxNrBypass"_s));
}

// The channels in the order listed: each takes the next position of its
// group, and the groups' counts are what was listed.
void readChannels(const QJsonValue &value, const QString &path, Configuration &config)
{
    constexpr qsizetype kMaxChannels =
        qsizetype(Model::kBands) * Model::kGroups * Model::kPositions;
    if (!value.isArray())
        fail(path, u"expected a list, found %1"_s.arg(typeName(value)));
    const QJsonArray array = value.toArray();
    if (array.size() > kMaxChannels)
        fail(
            path,
            u"%1 channels; a configuration holds at most %2"_s.arg(array.size()).arg(kMaxChannels));
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        config.settings.ChannelCount.atIndex(i) = 0;
    const QStringList keys{u"band"_s,     u"group"_s,    u"Number"_s, u"InUse"_s, u"Frequency"_s,
                           u"CtcIndex"_s, u"DcsIndex"_s, u"Busy"_s,   u"HiCut"_s, u"Rep"_s,
                           u"Cdt"_s,      u"Public"_s,   u"Roger"_s,  u"Power"_s};
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = element(path, i);
        const QJsonObject o = record(array.at(i), at, keys);
        const auto field = [&](const QString &key, int min, int max) {
            return integer(o[key], member(at, key), min, max);
        };
        const int band = field(u"band"_s, 0, Model::kBands - 1);
        const int group = field(u"group"_s, 1, Model::kGroups);
        qint16 &count = config.settings.ChannelCount(band, group);
        if (count >= Model::kPositions)
            fail(at,
                 u"band %1 group %2 already holds %3 channels, as many as a group can"_s.arg(band)
                     .arg(group)
                     .arg(Model::kPositions));
        ChannelEntry e;
        e.Number = field(u"Number"_s, 1, Model::kPositions);
        e.InUse = field(u"InUse"_s, 0, 1);
        e.Frequency = fixedText<8>(o[u"Frequency"_s], member(at, u"Frequency"_s));
        checkFrequency(e.Frequency, member(at, u"Frequency"_s));
        e.CtcIndex = field(u"CtcIndex"_s, 0, int(ToneCodes::ctcssTones().size()) - 1);
        e.DcsIndex = field(u"DcsIndex"_s, 0, int(ToneCodes::dcsCodes().size()) - 1);
        e.Busy = field(u"Busy"_s, 0, 1);
        e.HiCut = field(u"HiCut"_s, 0, 1);
        e.Rep = field(u"Rep"_s, 0, 2);
        e.Cdt = field(u"Cdt"_s, 0, 2);
        e.Public = field(u"Public"_s, 0, 1);
        e.Roger = field(u"Roger"_s, 0, RadioSettings::kToneSetCount);
        e.Power = field(u"Power"_s, 0, 2);
        config.channels.at(band, ++count, group) = e;
    }
}

QString parseFault(QByteArrayView text, const QJsonParseError &error)
{
    const QByteArrayView before = text.first(std::clamp<qsizetype>(error.offset, 0, text.size()));
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = before.size() - (before.lastIndexOf('\n') + 1) + 1;
    return u"not JSON: line %1, column %2: %3"_s.arg(line).arg(column).arg(error.errorString());
}

} // namespace

namespace ConfigurationJsonLoader {

Result load(QByteArrayView text)
{
    if (text.size() > kMaxBytes)
        return {std::nullopt, u"larger than %1 bytes: not a configuration"_s.arg(kMaxBytes)};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, parseFault(text, parseError)};
    try {
        const QJsonObject top = record(
            document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()),
            QString(), {u"FormatVersion"_s, u"RadioSettings"_s, u"Channels"_s});
        if (integer(top[u"FormatVersion"_s], u"FormatVersion"_s) !=
            ConfigurationJson::kFormatVersion)
            fail(u"FormatVersion"_s,
                 u"this program reads version %1 only"_s.arg(ConfigurationJson::kFormatVersion));
        Configuration config;
        readSettings(top[u"RadioSettings"_s], u"RadioSettings"_s, config.settings);
        readChannels(top[u"Channels"_s], u"Channels"_s, config);
        return {std::move(config), {}};
    } catch (const Fault &fault) {
        return {std::nullopt, fault.text};
    }
}

} // namespace ConfigurationJsonLoader
