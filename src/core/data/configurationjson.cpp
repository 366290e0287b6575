#include "core/data/configurationjson.h"

#include "core/data/configuration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

template <int N> QString raw(const FixedText<N> &text)
{
    return text.text();
}

QJsonArray bandGroupArray(const std::function<int(int band, int group)> &value)
{
    QJsonArray bands;
    for (int b = 0; b < Model::kBands; ++b) {
        QJsonArray groups;
        for (int g = 1; g <= Model::kGroups; ++g)
            groups.append(value(b, g));
        bands.append(groups);
    }
    return bands;
}

QJsonArray bandGroupArray(const BandGroupWords &words)
{
    return bandGroupArray([&words](int b, int g) { return int(words(b, g)); });
}

QJsonObject optionFeatures(const OptionWords &o)
{
    QJsonObject json;
    json[u"Word0"_s] = o.word(0);
    json[u"GroupValid"_s] = bandGroupArray([&o](int b, int g) { return int(o.GroupValid(b, g)); });
    json[u"RadioGroupMasks"_s] =
        QJsonArray{o.word(OptionWords::kRadioMaskWord), o.word(OptionWords::kRadioMaskWord + 1)};
    json[u"WorkGroup"_s] = QJsonArray{o.WorkGroup(0), o.WorkGroup(1)};
    json[u"WorkChannel"_s] =
        bandGroupArray([&o](int b, int g) { return int(o.WorkChannel(b, g)); });
    json[u"CurrentWeatherChannel"_s] = o.CurrentWeatherChannel();
    const QStringList &names = ConfigurationJson::optionWordNames();
    for (int i = 0; i < names.size(); ++i)
        json[names.at(i)] = o.word(int(OptionWord::ShowSqlLevel) + i);
    return json;
}

QJsonObject fileIdentity(const FileIdentityRecord &id)
{
    return {{u"ModelText"_s, raw(id.ModelText)},
            {u"ModelCode"_s, id.ModelCode},
            {u"BandFlag"_s, id.BandFlag},
            {u"CreationDate"_s, raw(id.CreationDate)},
            {u"SoftwareVersion"_s, raw(id.SoftwareVersion)},
            {u"ModelText2"_s, raw(id.ModelText2)},
            {u"BandFlag2"_s, id.BandFlag2},
            {u"LetterCode"_s, id.LetterCode}};
}

// A double as a JSON number when the number reads back to the same bits;
// otherwise (not finite, negative zero) its bits as "0x" and 16 hex digits.
QJsonValue exactDouble(double value)
{
    if (std::isfinite(value) && !(value == 0 && std::signbit(value))) {
        const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        const double back = QJsonDocument::fromJson(text).array().at(0).toDouble();
        if (std::memcmp(&back, &value, sizeof value) == 0)
            return value;
    }
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QString(u"0x"_s + QString::number(bits, 16).rightJustified(16, u'0'));
}

QJsonArray weatherChannels(const RadioSettings &s)
{
    QJsonArray list;
    for (const WeatherChannel &w : s.WeatherChannels) {
        list.append(QJsonObject{{u"InUse"_s, w.InUse},
                                {u"FrequencyMHz"_s, exactDouble(w.FrequencyMHz)},
                                {u"ExtraSwitch"_s, w.ExtraSwitch},
                                {u"Bandwidth"_s, w.Bandwidth}});
    }
    return list;
}

QJsonArray toneSets(const RadioSettings &s)
{
    QJsonArray sets;
    for (const RogerToneSet &set : s.RogerToneSets) {
        QJsonArray tones;
        for (const RogerTone &tone : set.Tones)
            tones.append(QJsonObject{{u"FrequencyCode"_s, tone.FrequencyCode},
                                     {u"LengthCode"_s, tone.LengthCode}});
        sets.append(QJsonObject{{u"Tones"_s, tones},
                                {u"RecycleTimes"_s, set.RecycleTimes},
                                {u"InterTime"_s, set.InterTime}});
    }
    return sets;
}

QJsonObject settingsJson(const RadioSettings &s)
{
    return {{u"DataVersion"_s, raw(s.DataVersion)},
            {u"Band"_s, s.Band},
            {u"CurrentGroup"_s, QJsonArray{s.CurrentGroup[0], s.CurrentGroup[1]}},
            {u"CurrentChannel"_s, bandGroupArray(s.CurrentChannel)},
            {u"WeatherChannels"_s, weatherChannels(s)},
            {u"FileIdentity"_s, fileIdentity(s.FileIdentity)},
            {u"OptionFeatures"_s, optionFeatures(s.OptionFeatures)},
            {u"RogerToneSets"_s, toneSets(s)},
            {u"VoxLevel"_s, s.VoxLevel},
            {u"VoxTime"_s, s.VoxTime},
            {u"RxComp"_s, s.RxComp},
            {u"TxGate"_s, s.TxGate},
            {u"MicType"_s, s.MicType},
            {u"RxNrBypass"_s, s.RxNrBypass},
            {u"TxNrBypass"_s, s.TxNrBypass}};
}

QJsonArray channelsJson(const Configuration &config)
{
    QJsonArray list;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g) {
            for (int p = 1; p <= config.channelCount(b, g); ++p) {
                const ChannelEntry &e = config.channels.at(b, p, g);
                list.append(QJsonObject{{u"band"_s, b},
                                        {u"group"_s, g},
                                        {u"Number"_s, e.Number},
                                        {u"InUse"_s, e.InUse},
                                        {u"Frequency"_s, raw(e.Frequency)},
                                        {u"CtcIndex"_s, e.CtcIndex},
                                        {u"DcsIndex"_s, e.DcsIndex},
                                        {u"Busy"_s, e.Busy},
                                        {u"HiCut"_s, e.HiCut},
                                        {u"Rep"_s, e.Rep},
                                        {u"Cdt"_s, e.Cdt},
                                        {u"Public"_s, e.Public},
                                        {u"Roger"_s, e.Roger},
                                        {u"Power"_s, e.Power}});
            }
        }
    }
    return list;
}

// Every key in the order the text lists it: each record's fields in the order
// the file keeps them. A key missing here would come last, by name.
const QStringList &keyOrder()
{
    static const QStringList order = [] {
        QStringList keys{
            u"FormatVersion"_s, u"RadioSettings"_s, u"Channels"_s, u"DataVersion"_s, u"Band"_s,
            u"CurrentGroup"_s, u"CurrentChannel"_s, u"WeatherChannels"_s, u"FileIdentity"_s,
            u"OptionFeatures"_s, u"RogerToneSets"_s, u"VoxLevel"_s, u"VoxTime"_s, u"RxComp"_s,
            u"TxGate"_s, u"MicType"_s, u"RxNrBypass"_s, u"TxNrBypass"_s,
            // weather channel, then channel (InUse comes first in both)
            u"band"_s, u"group"_s, u"Number"_s, u"InUse"_s, u"FrequencyMHz"_s, u"ExtraSwitch"_s,
            u"Bandwidth"_s, u"Frequency"_s, u"CtcIndex"_s, u"DcsIndex"_s, u"Busy"_s, u"HiCut"_s,
            u"Rep"_s, u"Cdt"_s, u"Public"_s, u"Roger"_s, u"Power"_s,
            // file identity
            u"ModelText"_s, u"ModelCode"_s, u"BandFlag"_s, u"CreationDate"_s, u"SoftwareVersion"_s,
            u"ModelText2"_s, u"BandFlag2"_s, u"LetterCode"_s,
            // option words
            u"Word0"_s, u"GroupValid"_s, u"RadioGroupMasks"_s, u"WorkGroup"_s, u"WorkChannel"_s,
            u"CurrentWeatherChannel"_s};
        keys += ConfigurationJson::optionWordNames();
        keys += QStringList{u"Tones"_s, u"FrequencyCode"_s, u"LengthCode"_s, u"RecycleTimes"_s,
                            u"InterTime"_s};
        return keys;
    }();
    return order;
}

QStringList orderedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    const QStringList &order = keyOrder();
    std::stable_sort(keys.begin(), keys.end(), [&order](const QString &a, const QString &b) {
        const auto rank = [&order](const QString &key) {
            const qsizetype i = order.indexOf(key);
            return i < 0 ? order.size() : i;
        };
        return rank(a) < rank(b);
    });
    return keys;
}

QByteArray scalarText(const QJsonValue &value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// Written on one line: a scalar, a list of scalars or of such lists, or a
// record of at most four scalars. A list of records gets a line per record.
bool isFlat(const QJsonValue &value)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(),
                           [](const QJsonValue &v) { return !v.isObject() && isFlat(v); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return object.size() <= 4 && std::all_of(object.begin(), object.end(), [](auto v) {
                   return !v.isArray() && !v.isObject();
               });
    }
    return true;
}

void write(QByteArray &out, const QJsonValue &value, int depth);

void writeFlat(QByteArray &out, const QJsonValue &value)
{
    if (value.isArray()) {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ", ";
            writeFlat(out, array.at(i));
        }
        out += ']';
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        out += '{';
        bool first = true;
        for (const QString &key : orderedKeys(object)) {
            if (!first)
                out += ", ";
            first = false;
            out += scalarText(key) + ": " + scalarText(object.value(key));
        }
        out += '}';
    } else {
        out += scalarText(value);
    }
}

void write(QByteArray &out, const QJsonValue &value, int depth)
{
    if (isFlat(value)) {
        writeFlat(out, value);
        return;
    }
    const QByteArray indent(2 * (depth + 1), ' ');
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += indent;
            write(out, array.at(i), depth + 1);
            out += i + 1 < array.size() ? ",\n" : "\n";
        }
    } else {
        const QJsonObject object = value.toObject();
        const QStringList keys = orderedKeys(object);
        out += "{\n";
        for (qsizetype i = 0; i < keys.size(); ++i) {
            out += indent + scalarText(keys.at(i)) + ": ";
            write(out, object.value(keys.at(i)), depth + 1);
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
    }
    out += QByteArray(2 * depth, ' ') + (value.isArray() ? ']' : '}');
}

} // namespace

namespace ConfigurationJson {

const QStringList &optionWordNames()
{
    static const QStringList names{u"ShowSqlLevel"_s,  u"ShowVolLevel"_s,    u"ShowMicLevel"_s,
                                   u"ExtensionBand"_s, u"TvSignalHold"_s,    u"BeepTone"_s,
                                   u"Asq"_s,           u"SwrProtect"_s,      u"ShowVswrOnTx"_s,
                                   u"Mon"_s,           u"WeatherSqlLevel"_s, u"Tot"_s,
                                   u"PublicSwitch"_s,  u"PublicBusy"_s,      u"PublicHiCut"_s,
                                   u"RogerToneRef"_s,  u"BatteryMin"_s,      u"BatteryMax"_s,
                                   u"SwrMax"_s,        u"PublicRoger"_s,     u"PublicPower"_s,
                                   u"FinMode"_s,       u"FinStep"_s,         u"CoarseMode"_s};
    return names;
}

QJsonObject toJson(const Configuration &config)
{
    return {{u"FormatVersion"_s, kFormatVersion},
            {u"RadioSettings"_s, settingsJson(config.settings)},
            {u"Channels"_s, channelsJson(config)}};
}

QByteArray toText(const Configuration &config)
{
    QByteArray out;
    write(out, toJson(config), 0);
    out += '\n';
    return out;
}

} // namespace ConfigurationJson
