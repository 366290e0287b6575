#include "core/data/configurationjson.h"

#include "core/data/configuration.h"

#include <QJsonArray>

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
    static const char *const names[] = {
        "ShowSqlLevel",    "ShowVolLevel", "ShowMicLevel", "ExtensionBand", "TvSignalHold",
        "BeepTone",        "Asq",          "SwrProtect",   "ShowVswrOnTx",  "Mon",
        "WeatherSqlLevel", "Tot",          "PublicSwitch", "PublicBusy",    "PublicHiCut",
        "RogerToneRef",    "BatteryMin",   "BatteryMax",   "SwrMax",        "PublicRoger",
        "PublicPower",     "FinMode",      "FinStep",      "CoarseMode"};
    QJsonObject json;
    QJsonArray words;
    for (int w = 0; w < OptionWords::kWords; ++w)
        words.append(o.word(w));
    json[u"Words"_s] = words;
    json[u"GroupValid"_s] = bandGroupArray([&o](int b, int g) { return int(o.GroupValid(b, g)); });
    json[u"WorkGroup"_s] = QJsonArray{o.WorkGroup(0), o.WorkGroup(1)};
    json[u"WorkChannel"_s] =
        bandGroupArray([&o](int b, int g) { return int(o.WorkChannel(b, g)); });
    json[u"RadioGroupMasks"_s] =
        QJsonArray{o.word(OptionWords::kRadioMaskWord), o.word(OptionWords::kRadioMaskWord + 1)};
    json[u"CurrentWeatherChannel"_s] = o.CurrentWeatherChannel();
    for (int i = 0; i < int(std::size(names)); ++i)
        json[QString::fromLatin1(names[i])] = o.word(int(OptionWord::ShowSqlLevel) + i);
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

QJsonArray weatherChannels(const RadioSettings &s)
{
    QJsonArray list;
    for (const WeatherChannel &w : s.WeatherChannels) {
        list.append(QJsonObject{{u"InUse"_s, w.InUse},
                                {u"FrequencyMHz"_s, w.FrequencyMHz},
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
            {u"ChannelCount"_s, bandGroupArray(s.ChannelCount)},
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
                                        {u"position"_s, p},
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

} // namespace

QJsonObject configurationToJson(const Configuration &config)
{
    return {{u"RadioSettings"_s, settingsJson(config.settings)},
            {u"Channels"_s, channelsJson(config)}};
}
