#include "core/safety/configurationdiff.h"

#include "core/data/configuration.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/i18n/textpair.h"
#include "core/radio/imagelayout.h"
#include "core/rules/options/optionfeaturecaptions.h"

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Difference = ConfigurationDiff::Difference;
using Section = ConfigurationDiff::Section;

class Collector
{
public:
    Collector(std::vector<Difference> &out, Language language) : m_out(out), m_language(language) {}

    template <typename T>
    void field(Section section, const QString &place, const QString &field, const T &mine,
               const T &theirs)
    {
        if (!(mine == theirs))
            m_out.push_back({section, place, field, text(mine), text(theirs)});
    }
    void add(Section section, const QString &place, const QString &field, const QString &mine,
             const QString &theirs)
    {
        m_out.push_back({section, place, field, mine, theirs});
    }
    Language language() const { return m_language; }

private:
    static QString text(qint16 value) { return QString::number(value); }
    static QString text(const QString &value) { return value; }

    std::vector<Difference> &m_out;
    Language m_language;
};

QString bandName(int band)
{
    return band == 0 ? u"CB"_s : u"HF"_s;
}

QString groupPlace(int band, int group)
{
    const QString name = Groups::GroupNameOf(band, group);
    return bandName(band) + u' ' + (name.isEmpty() ? QString::number(group) : name);
}

// Stored frequency texts as the radio takes them: blanks and NULs cut, an
// erased record blank, eight digits shown as MHz.
QString frequencyText(const ChannelEntry &entry)
{
    QString text = FixedText<8>::cleanText(entry.Frequency.text());
    if (text == u"FFFFFFFF"_s)
        text.clear();
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!digits)
        return text;
    text = text.leftJustified(8, u'0');
    return text.left(2) + u'.' + text.mid(2);
}

const TextPair kFrequency{u"Frequency"_s, u"频率"_s};
const TextPair kPresent{u"present"_s, u"有"_s};
const TextPair kAbsent{u"absent"_s, u"无"_s};
const TextPair kChannel{u"Channel"_s, u"信道"_s};
const TextPair kValid{u"Valid"_s, u"有效"_s};
const TextPair kWorkChannel{u"Work channel"_s, u"工作信道"_s};
const TextPair kWorkGroup{u"Work group"_s, u"工作组"_s};
const TextPair kBand{u"Band"_s, u"频段"_s};
const TextPair kSet{u"Set"_s, u"组"_s};
const TextPair kRecycle{u"Recycle times"_s, u"循环次数"_s};
const TextPair kInterTime{u"Inter time"_s, u"间隔时间"_s};
const TextPair kTone{u"Tone"_s, u"音"_s};
const TextPair kToneFrequency{u"frequency"_s, u"频率"_s};
const TextPair kToneLength{u"length"_s, u"时长"_s};

// The channel fields of a record, by the names the windows use.
struct ChannelField
{
    const char *name;
    qint16 ChannelEntry::*member;
};
const ChannelField kChannelFields[] = {
    {"Tone type", &ChannelEntry::Cdt}, {"CTCSS", &ChannelEntry::CtcIndex},
    {"DCS", &ChannelEntry::DcsIndex},  {"REP", &ChannelEntry::Rep},
    {"Public", &ChannelEntry::Public}, {"BUSY", &ChannelEntry::Busy},
    {"HI-CUT", &ChannelEntry::HiCut},  {"Roger beep", &ChannelEntry::Roger},
    {"Power", &ChannelEntry::Power},
};

// The entries of a group by channel number; with the radio's scope only the
// numbers its group keeps.
std::map<int, const ChannelEntry *> entriesOf(const Configuration &config, int band, int group,
                                              bool radioOnly)
{
    std::map<int, const ChannelEntry *> entries;
    const int count = config.channelCount(band, group);
    for (int p = 1; p <= count; ++p) {
        const ChannelEntry &entry = config.channels.at(band, p, group);
        if (radioOnly && ImageLayout::recordAddress(band, group, entry.Number) < 0)
            continue;
        entries.emplace(entry.Number, &entry); // the first of a number counts, as in the image
    }
    return entries;
}

void compareChannels(Collector &c, const Configuration &a, const Configuration &b, int band,
                     int group, bool radioOnly)
{
    const Language lang = c.language();
    const auto mine = entriesOf(a, band, group, radioOnly);
    const auto theirs = entriesOf(b, band, group, radioOnly);
    std::map<int, int> numbers;
    for (const auto &[number, entry] : mine)
        numbers[number] |= 1;
    for (const auto &[number, entry] : theirs)
        numbers[number] |= 2;
    for (const auto &[number, sides] : numbers) {
        const QString place = groupPlace(band, group) + u" CH "_s + QString::number(number);
        if (sides != 3) {
            c.add(Section::Channels, place, kChannel.text(lang),
                  (sides & 1 ? kPresent : kAbsent).text(lang),
                  (sides & 2 ? kPresent : kAbsent).text(lang));
            continue;
        }
        const ChannelEntry &x = *mine.at(number);
        const ChannelEntry &y = *theirs.at(number);
        c.field(Section::Channels, place, kFrequency.text(lang), frequencyText(x),
                frequencyText(y));
        for (const ChannelField &f : kChannelFields)
            c.field(Section::Channels, place, QString::fromLatin1(f.name), x.*f.member,
                    y.*f.member);
        if (!radioOnly)
            c.field(Section::Channels, place, u"InUse"_s, x.InUse, y.InUse);
    }
}

// The options the radio carries, by the captions of the option window.
struct OptionField
{
    TextPair caption;
    std::function<qint16(const RadioSettings &)> value;
};

std::vector<OptionField> optionFields()
{
    const auto word = [](OptionWord w) {
        return [w](const RadioSettings &s) {
            return s.OptionFeatures[w];
        };
    };
    const auto caption = [](OptionControl control) {
        return OptionFeatureCaptions::caption(control);
    };
    return {
        {caption(OptionControl::ShowSqlLevel), word(OptionWord::ShowSqlLevel)},
        {caption(OptionControl::ShowVolLevel), word(OptionWord::ShowVolLevel)},
        {caption(OptionControl::ShowMicLevel), word(OptionWord::ShowMicLevel)},
        {caption(OptionControl::ExtensionBand), word(OptionWord::ExtensionBand)},
        {caption(OptionControl::BeepTone), word(OptionWord::BeepTone)},
        {caption(OptionControl::Asq), word(OptionWord::Asq)},
        {caption(OptionControl::SwrProtect), word(OptionWord::SwrProtect)},
        {caption(OptionControl::Mon), word(OptionWord::Mon)},
        {caption(OptionControl::Tot), word(OptionWord::Tot)},
        {TextPair{u"Public Busy"_s, u"公共信道 Busy"_s}, word(OptionWord::PublicBusy)},
        {TextPair{u"Public HI-CUT"_s, u"公共信道 HI-CUT"_s}, word(OptionWord::PublicHiCut)},
        {TextPair{u"Public Roger beep"_s, u"公共信道 RB音"_s}, word(OptionWord::PublicRoger)},
        {TextPair{u"Public Power"_s, u"公共信道 功率"_s}, word(OptionWord::PublicPower)},
        {TextPair{u"Battery Max[V]"_s, u"电池 Max[V]"_s}, word(OptionWord::BatteryMax)},
        {TextPair{u"Battery Min[V]"_s, u"电池 Min[V]"_s}, word(OptionWord::BatteryMin)},
        {TextPair{u"SWR Max"_s, u"驻波 Max"_s}, word(OptionWord::SwrMax)},
        {caption(OptionControl::VoxLevel),
         [](const RadioSettings &s) {
             return s.VoxLevel;
         }},
        {caption(OptionControl::VoxTime),
         [](const RadioSettings &s) {
             return s.VoxTime;
         }},
        {TextPair{u"RxComp"_s, u"RxComp"_s},
         [](const RadioSettings &s) {
             return s.RxComp;
         }},
        {TextPair{u"TxGate"_s, u"TxGate"_s},
         [](const RadioSettings &s) {
             return s.TxGate;
         }},
        {caption(OptionControl::MicType),
         [](const RadioSettings &s) {
             return s.MicType;
         }},
        {caption(OptionControl::RxNrBypass),
         [](const RadioSettings &s) {
             return s.RxNrBypass;
         }},
        {caption(OptionControl::TxNrBypass),
         [](const RadioSettings &s) {
             return s.TxNrBypass;
         }},
        {caption(OptionControl::FinMode), word(OptionWord::FinMode)},
        {TextPair{u"Fin Step"_s, u"Fin Step"_s}, word(OptionWord::FinStep)},
        {caption(OptionControl::CoarseMode), word(OptionWord::CoarseMode)},
    };
}

} // namespace

std::vector<Difference> ConfigurationDiff::compare(const Configuration &a, const Configuration &b,
                                                   Language language, Scope scope)
{
    std::vector<Difference> out;
    Collector c(out, language);
    const bool radioOnly = scope == Scope::Radio;
    const RadioSettings &x = a.settings;
    const RadioSettings &y = b.settings;

    for (int band = 0; band < Model::kBands; ++band) {
        const int groups = radioOnly ? RadioGroups::groupsOf(band) : Model::kGroups;
        for (int g = 1; g <= groups; ++g)
            compareChannels(c, a, b, band, g, radioOnly);
    }

    c.field(Section::Groups, QString(), kBand.text(language), x.Band, y.Band);
    c.field(Section::Groups, u"CB"_s, kWorkGroup.text(language), x.OptionFeatures.WorkGroup(0),
            y.OptionFeatures.WorkGroup(0));
    if (!radioOnly)
        c.field(Section::Groups, u"HF"_s, kWorkGroup.text(language), x.OptionFeatures.WorkGroup(1),
                y.OptionFeatures.WorkGroup(1));
    for (int band = 0; band < Model::kBands; ++band) {
        const int groups = radioOnly ? RadioGroups::groupsOf(band) : Model::kGroups;
        for (int g = 1; g <= groups; ++g) {
            const QString place = groupPlace(band, g);
            c.field(Section::Groups, place, kValid.text(language),
                    x.OptionFeatures.GroupValid(band, g), y.OptionFeatures.GroupValid(band, g));
            c.field(Section::Groups, place, kWorkChannel.text(language),
                    x.OptionFeatures.WorkChannel(band, g), y.OptionFeatures.WorkChannel(band, g));
        }
    }

    for (const OptionField &option : optionFields())
        c.field(Section::Options, QString(), option.caption.text(language), option.value(x),
                option.value(y));

    for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
        const RogerToneSet &s = x.toneSet(set);
        const RogerToneSet &t = y.toneSet(set);
        const QString place = kSet.text(language) + u' ' + QString::number(set);
        c.field(Section::RogerSets, place, kRecycle.text(language), s.RecycleTimes, t.RecycleTimes);
        c.field(Section::RogerSets, place, kInterTime.text(language), s.InterTime, t.InterTime);
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            const QString tone = kTone.text(language) + u' ' + QString::number(i + 1) + u' ';
            c.field(Section::RogerSets, place, tone + kToneFrequency.text(language),
                    s.Tones[size_t(i)].FrequencyCode, t.Tones[size_t(i)].FrequencyCode);
            c.field(Section::RogerSets, place, tone + kToneLength.text(language),
                    s.Tones[size_t(i)].LengthCode, t.Tones[size_t(i)].LengthCode);
        }
    }

    if (!radioOnly) {
        const auto &fx = x.FileIdentity;
        const auto &fy = y.FileIdentity;
        c.field(Section::File, QString(), u"DataVersion"_s, x.DataVersion.text(),
                y.DataVersion.text());
        c.field(Section::File, QString(), u"ModelText"_s, fx.ModelText.text(), fy.ModelText.text());
        c.field(Section::File, QString(), u"ModelCode"_s, fx.ModelCode, fy.ModelCode);
        c.field(Section::File, QString(), u"BandFlag"_s, fx.BandFlag, fy.BandFlag);
        c.field(Section::File, QString(), u"CreationDate"_s, fx.CreationDate.text(),
                fy.CreationDate.text());
        c.field(Section::File, QString(), u"SoftwareVersion"_s, fx.SoftwareVersion.text(),
                fy.SoftwareVersion.text());
        c.field(Section::File, QString(), u"ModelText2"_s, fx.ModelText2.text(),
                fy.ModelText2.text());
        c.field(Section::File, QString(), u"BandFlag2"_s, fx.BandFlag2, fy.BandFlag2);
        c.field(Section::File, QString(), u"LetterCode"_s, fx.LetterCode, fy.LetterCode);
        for (int band = 0; band < Model::kBands; ++band) {
            c.field(Section::File, bandName(band), u"CurrentGroup"_s, x.CurrentGroup[size_t(band)],
                    y.CurrentGroup[size_t(band)]);
            for (int g = 1; g <= Model::kGroups; ++g)
                c.field(Section::File, groupPlace(band, g), u"CurrentChannel"_s,
                        x.CurrentChannel(band, g), y.CurrentChannel(band, g));
        }
        for (int w = 0; w < OptionWords::kWords; ++w)
            c.field(Section::File, QString(), u"Word "_s + QString::number(w),
                    x.OptionFeatures.word(w), y.OptionFeatures.word(w));
        for (int k = 1; k <= RadioSettings::kWeatherChannelCount; ++k) {
            const WeatherChannel &p = x.weather(k);
            const WeatherChannel &q = y.weather(k);
            const QString place = u"Weather "_s + QString::number(k);
            c.field(Section::File, place, u"InUse"_s, p.InUse, q.InUse);
            c.field(Section::File, place, u"FrequencyMHz"_s,
                    QString::number(p.FrequencyMHz, 'f', 4),
                    QString::number(q.FrequencyMHz, 'f', 4));
            c.field(Section::File, place, u"ExtraSwitch"_s, p.ExtraSwitch, q.ExtraSwitch);
            c.field(Section::File, place, u"Bandwidth"_s, p.Bandwidth, q.Bandwidth);
        }
    }
    return out;
}

QString ConfigurationDiff::sectionName(Section section, Language language)
{
    static const std::map<Section, TextPair> names{
        {Section::Channels, {u"Channels"_s, u"信道"_s}},
        {Section::Groups, {u"Groups"_s, u"信道组"_s}},
        {Section::Options, {u"Option Features"_s, u"可选功能"_s}},
        {Section::RogerSets, {u"Roger-beep sets"_s, u"RB音组"_s}},
        {Section::File, {u"File"_s, u"文件"_s}},
    };
    return names.at(section).text(language);
}

QString ConfigurationDiff::line(const Difference &d, Language language)
{
    QString text = sectionName(d.section, language) + u": "_s;
    if (!d.place.isEmpty())
        text += d.place + u": "_s;
    return text + d.field + u": "_s + d.mine + u" | "_s + d.theirs;
}

QStringList ConfigurationDiff::lines(const std::vector<Difference> &differences, Language language)
{
    QStringList out;
    for (const Difference &d : differences)
        out << line(d, language);
    return out;
}

QString ConfigurationDiff::identicalText(Language language)
{
    return TextPair{u"The configurations are identical."_s, u"两个配置完全相同。"_s}.text(language);
}
