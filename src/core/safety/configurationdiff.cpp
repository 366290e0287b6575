/*
 * Compares two configurations and lists each value that differs as a Difference naming its
 * section, its place, its field and the text each side shows. compare() walks the channels of
 * every band and group, then the group settings, the option window's settings and three raw words,
 * and the roger-beep tone sets. With Scope::All it also walks the file identity, the current group
 * and channels, every option word and the weather channels. Each check appends through one
 * Collector that writes into compare's local vector, so the output keeps the order of the checks.
 * line() and lines() turn Differences into single text lines for display.
 */
#include "core/safety/configurationdiff.h"

#include "core/data/configuration.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/i18n/uitext.h"
#include "core/i18n/vocabulary.h"
#include "core/radio/image/imagelayout.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/channellistrows.h"
#include "core/rules/options/optionfeaturerules.h"
#include "core/rules/options/weathercaptions.h"
#include "core/rules/tones/tonelists.h"
#include "core/rules/tones/tonetexts.h"

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Difference = ConfigurationDiff::Difference;
using Section = ConfigurationDiff::Section;
using ChannelDetails::Field;

// Holds a reference to the caller's vector, so it must not outlive it; compare() keeps both in one
// scope.
class Collector
{
public:
    Collector(std::vector<Difference> &out, Language language) : m_out(out), m_language(language) {}

    // Needs only operator== from T; the two sides then become text through the private text()
    // overloads, a qint16 by its decimal digits and a QString as it is.
    template <typename T>
    void field(Section section, const QString &place, const QString &field, const T &mine,
               const T &theirs)
    {
        if (!(mine == theirs))
            m_out.push_back({section, place, field, text(mine), text(theirs)});
    }
    // Values compared as stored and listed as `shown` gives them.
    template <typename Shown>
    void field(Section section, const QString &place, const QString &field, qint16 mine,
               qint16 theirs, Shown shown)
    {
        // The stored numbers decide, so two values that format alike still count as different, and
        // shown is never called when the stored values are equal.
        if (mine != theirs)
            m_out.push_back({section, place, field, shown(mine), shown(theirs)});
    }
    // Appends unconditionally; the caller has already found the two sides different.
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

// Shows a value that has no name as its stored number in parentheses, e.g. 7 becomes "(7)", so it
// stands apart from a named entry.
QString asStored(int value)
{
    return u'(' + QString::number(value) + u')';
}

// "CB", "HF": the band selector's entries without their ranges.
QString bandShortName(int band)
{
    // A band outside the list gives an empty entry from value(), so the result is empty too;
    // callers that show it test for that.
    return ChannelGroups::bandList().value(band).section(u' ', 0, 0);
}

// A group without a name falls back to its number, e.g. band 0, group 3 unnamed gives "CB 3".
QString groupPlace(int band, int group)
{
    const QString name = Groups::GroupNameOf(band, group);
    return bandShortName(band) + u' ' + (name.isEmpty() ? QString::number(group) : name);
}

// A group number by its name, as the work group list shows it.
QString workGroupName(int band, qint16 group)
{
    const QString name = Groups::GroupNameOf(band, group);
    return name.isEmpty() ? asStored(group) : name;
}

// Stored frequency texts as the radio takes them: blanks and NULs cut, an
// erased record blank. Two texts the radio reads alike are the same frequency.
QString radioFrequency(const ChannelEntry &entry)
{
    QString text = FixedText<8>::cleanText(entry.Frequency.text());
    // An all-F text is treated as an erased record, so it compares equal to a blank one.
    if (text == u"FFFFFFFF"_s)
        text.clear();
    // Only texts made solely of digits are padded; anything else is compared exactly as cleaned.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Pads on the right, so "269650" becomes "26965000" and equals a stored "26965000".
    return digits ? text.leftJustified(8, u'0') : text;
}

const UiText kPresent = QJ_TR("ConfigurationDiff", "present");
const UiText kAbsent = QJ_TR("ConfigurationDiff", "absent");
const UiText kChannel = QJ_TR("ConfigurationDiff", "Channel");
const UiText kInUseField = QJ_TR("ConfigurationDiff", "InUse");
const UiText kBand = QJ_TR("ConfigurationDiff", "Band");

// The entries of a group by channel number; with the radio's scope only the
// numbers its group keeps.
std::map<int, const ChannelEntry *> entriesOf(const Configuration &config, int band, int group,
                                              bool radioOnly)
{
    std::map<int, const ChannelEntry *> entries;
    // Walks positions 1 to channelCount and keys by each entry's own channel number, so the result
    // is ordered by number, not by position.
    const int count = config.channelCount(band, group);
    for (int p = 1; p <= count; ++p) {
        const ChannelEntry &entry = config.channels.at(band, p, group);
        // With the radio's scope, a number that has no record address in the image is skipped,
        // since the radio cannot hold it.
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
    // Each channel number gets a mask: 1 when only the first side has it, 2 when only the second
    // does, 3 for both; the map keeps the numbers in ascending order.
    std::map<int, int> numbers;
    for (const auto &[number, entry] : mine)
        numbers[number] |= 1;
    for (const auto &[number, entry] : theirs)
        numbers[number] |= 2;
    for (const auto &[number, sides] : numbers) {
        const QString place = groupPlace(band, group) + u" CH "_s + QString::number(number);
        // A channel on one side only gives one present/absent line and none of its fields.
        if (sides != 3) {
            c.add(Section::Channels, place, kChannel.text(lang),
                  (sides & 1 ? kPresent : kAbsent).text(lang),
                  (sides & 2 ? kPresent : kAbsent).text(lang));
            continue;
        }
        const ChannelEntry &x = *mine.at(number);
        const ChannelEntry &y = *theirs.at(number);
        // As the grid shows them; to the kHz the grid shows, as stored.
        if (radioFrequency(x) != radioFrequency(y)) {
            QString shownX = ChannelListRows::frequencyText(x);
            QString shownY = ChannelListRows::frequencyText(y);
            // When the grid's rounding makes the two shown texts alike, the radio texts are listed
            // instead, so the line never shows two equal values.
            if (shownX == shownY) {
                shownX = radioFrequency(x);
                shownY = radioFrequency(y);
            }
            c.add(Section::Channels, place,
                  ChannelCaptions::text(ChannelCaptions::Entry::FrequencyHeading, lang), shownX,
                  shownY);
        }
        // Each detail field is compared as stored and shown through its own side's settings, since
        // the shown text may depend on them.
        for (const Field f : ChannelDetails::kFields) {
            const qint16 u = ChannelDetails::value(x, f);
            const qint16 v = ChannelDetails::value(y, f);
            if (u != v)
                c.add(Section::Channels, place, ChannelDetails::label(f, lang),
                      ChannelDetails::shownText(f, u, a.settings, lang),
                      ChannelDetails::shownText(f, v, b.settings, lang));
        }
        // InUse is a file field only, so it is left out of the radio's scope.
        if (!radioOnly)
            c.field(Section::Channels, place, kInUseField.text(lang), x.InUse, y.InUse);
    }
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
        // The radio's scope limits groups to those the radio has; Scope::All walks every group of
        // the model.
        const int groups = radioOnly ? RadioGroups::groupsOf(band) : Model::kGroups;
        for (int g = 1; g <= groups; ++g)
            compareChannels(c, a, b, band, g, radioOnly);
    }

    using ChannelCaptions::Entry;
    // The band shown is the window's state, not the radio's.
    if (!radioOnly)
        c.field(Section::Groups, QString(), kBand.text(language), x.Band, y.Band, [](qint16 band) {
            const QString name = bandShortName(band);
            return name.isEmpty() ? asStored(band) : name;
        });
    // 0 and 1 become the vocabulary's on/off names at 1 and 2; any other stored value appears as,
    // e.g., "(5)".
    const auto onOff = [language](qint16 value) {
        return value == 0 || value == 1 ? Vocabulary::onOffName(value + 1, language)
                                        : asStored(value);
    };
    const QString workGroup = ChannelCaptions::text(Entry::WorkGroupLabel, language);
    for (int band = 0; band < Model::kBands; ++band) {
        if (radioOnly && band != Model::kCbBand)
            continue; // the radio keeps the CB work group only
        c.field(Section::Groups, bandShortName(band), workGroup, x.OptionFeatures.WorkGroup(band),
                y.OptionFeatures.WorkGroup(band),
                [band](qint16 group) { return workGroupName(band, group); });
    }
    for (int band = 0; band < Model::kBands; ++band) {
        const int groups = radioOnly ? RadioGroups::groupsOf(band) : Model::kGroups;
        for (int g = 1; g <= groups; ++g) {
            const QString place = groupPlace(band, g);
            // Group validity uses onOff; the work channel is compared and shown as a plain number.
            c.field(Section::Groups, place, ChannelCaptions::text(Entry::GroupValid, language),
                    x.OptionFeatures.GroupValid(band, g), y.OptionFeatures.GroupValid(band, g),
                    onOff);
            c.field(Section::Groups, place, ChannelCaptions::text(Entry::WorkChannel, language),
                    x.OptionFeatures.WorkChannel(band, g), y.OptionFeatures.WorkChannel(band, g));
        }
    }

    // The option window's settings, then the words the radio keeps that no window shows.
    const auto mineShown = OptionFeatureRules::shownSettings(x, language);
    const auto theirShown = OptionFeatureRules::shownSettings(y, language);
    // Options are paired by position and decided by their stored values; the captions and texts
    // come from the first and second side respectively.
    for (std::size_t i = 0; i < mineShown.size() && i < theirShown.size(); ++i) {
        if (mineShown[i].stored != theirShown[i].stored)
            c.add(Section::Options, QString(), mineShown[i].caption, mineShown[i].text,
                  theirShown[i].text);
    }
    // These raw words carry fixed, untranslated field names.
    c.field(Section::Options, QString(), u"RxComp"_s, x.RxComp, y.RxComp);
    c.field(Section::Options, QString(), u"TxGate"_s, x.TxGate, y.TxGate);
    c.field(Section::Options, QString(), u"Fin Step"_s, x.OptionFeatures[OptionWord::FinStep],
            y.OptionFeatures[OptionWord::FinStep]);

    // The tone designer's lists.
    const auto listed = [](const QStringList &entries, int at, qint16 stored) {
        // An index inside the list gives its entry; anything else, e.g. -1, gives the stored
        // value, "(-1)".
        return at >= 0 && at < entries.size() ? entries.at(at) : asStored(stored);
    };
    const QStringList recycle = ToneLists::recycleEntries(language);
    const QStringList interTime = ToneLists::interTimeEntries();
    const QStringList toneFrequency = ToneLists::frequencyEntries(language);
    const QStringList length = ToneLists::lengthEntries();
    const auto tone = [language](int id) {
        return ToneTexts::text(id, language);
    };
    for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
        const RogerToneSet &s = x.toneSet(set);
        const RogerToneSet &t = y.toneSet(set);
        const QString place = tone(ToneTexts::kTab) + u' ' + QString::number(set);
        c.field(Section::RogerSets, place, tone(ToneTexts::kRecycleTimes), s.RecycleTimes,
                t.RecycleTimes, [&](qint16 v) { return listed(recycle, v, v); });
        c.field(Section::RogerSets, place, tone(ToneTexts::kInterTime), s.InterTime, t.InterTime,
                [&](qint16 v) { return listed(interTime, v, v); });
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            const QString name = tone(ToneTexts::kFirstTone + i) + u" / "_s;
            const RogerTone &p = s.Tones[size_t(i)];
            const RogerTone &q = t.Tones[size_t(i)];
            c.field(Section::RogerSets, place, name + tone(ToneTexts::kFrequencyHeading),
                    p.FrequencyCode, q.FrequencyCode, [&](qint16 code) {
                        const int at = ToneLists::frequencyEntryFor(code);
                        // Entry 0 is accepted only for code 0; a nonzero code that maps to 0 or
                        // below is passed as -1, so it shows as its stored code.
                        return listed(toneFrequency, at > 0 || code == 0 ? at : -1, code);
                    });
            c.field(Section::RogerSets, place, name + tone(ToneTexts::kLengthHeading), p.LengthCode,
                    q.LengthCode, [&](qint16 v) { return listed(length, v, v); });
        }
    }

    // Everything below exists only in the files, so it is compared only with Scope::All.
    if (!radioOnly) {
        // The files' own fields, by the names the files give them.
        const auto &fx = x.FileIdentity;
        const auto &fy = y.FileIdentity;
        // An empty place, which line() leaves out of the text.
        const QString none;
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "DataVersion").text(language),
                x.DataVersion.text(), y.DataVersion.text());
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "ModelText").text(language),
                fx.ModelText.text(), fy.ModelText.text());
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "ModelCode").text(language),
                fx.ModelCode, fy.ModelCode);
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "BandFlag").text(language),
                fx.BandFlag, fy.BandFlag);
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "CreationDate").text(language),
                fx.CreationDate.text(), fy.CreationDate.text());
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "SoftwareVersion").text(language),
                fx.SoftwareVersion.text(), fy.SoftwareVersion.text());
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "ModelText2").text(language),
                fx.ModelText2.text(), fy.ModelText2.text());
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "BandFlag2").text(language),
                fx.BandFlag2, fy.BandFlag2);
        c.field(Section::File, none, QJ_TR("ConfigurationDiff", "LetterCode").text(language),
                fx.LetterCode, fy.LetterCode);
        for (int band = 0; band < Model::kBands; ++band) {
            c.field(Section::File, bandShortName(band),
                    QJ_TR("ConfigurationDiff", "CurrentGroup").text(language),
                    x.CurrentGroup[size_t(band)], y.CurrentGroup[size_t(band)]);
            for (int g = 1; g <= Model::kGroups; ++g)
                c.field(Section::File, groupPlace(band, g),
                        QJ_TR("ConfigurationDiff", "CurrentChannel").text(language),
                        x.CurrentChannel(band, g), y.CurrentChannel(band, g));
        }
        // Every option word is compared raw by its index, including those the option window
        // already showed.
        for (int w = 0; w < OptionWords::kWords; ++w)
            c.field(Section::File, none,
                    QJ_TR("ConfigurationDiff", "Word ").text(language) + QString::number(w),
                    x.OptionFeatures.word(w), y.OptionFeatures.word(w));
        const QString weather = WeatherCaptions::title().text(language);
        for (int k = 1; k <= RadioSettings::kWeatherChannelCount; ++k) {
            const WeatherChannel &p = x.weather(k);
            const WeatherChannel &q = y.weather(k);
            const QString place = weather + u' ' + QString::number(k);
            c.field(Section::File, place, kInUseField.text(language), p.InUse, q.InUse, onOff);
            // The frequencies are compared as texts with four decimals, so two values that round
            // to the same text count as equal.
            c.field(Section::File, place,
                    ChannelCaptions::text(Entry::FrequencyHeading, language) + u" [MHz]"_s,
                    QString::number(p.FrequencyMHz, 'f', 4),
                    QString::number(q.FrequencyMHz, 'f', 4));
            c.field(Section::File, place, QJ_TR("ConfigurationDiff", "ExtraSwitch").text(language),
                    p.ExtraSwitch, q.ExtraSwitch);
            // Bandwidths 0 and 1 get their names; any other value shows as stored.
            c.field(Section::File, place, ChannelCaptions::text(Entry::BandwidthHeading, language),
                    p.Bandwidth, q.Bandwidth, [language](qint16 v) {
                        return v == 0 || v == 1 ? WeatherCaptions::bandwidthName(v).text(language)
                                                : asStored(v);
                    });
        }
    }
    return out;
}

QString ConfigurationDiff::sectionName(Section section, Language language)
{
    // Built once on first call; at() throws std::out_of_range for a section missing from this map.
    static const std::map<Section, UiText> names{
        {Section::Channels, QJ_TR("ConfigurationDiff", "Channels")},
        {Section::Groups, QJ_TR("ConfigurationDiff", "Groups")},
        {Section::Options, QJ_TR("ConfigurationDiff", "Option Features")},
        {Section::RogerSets, QJ_TR("ConfigurationDiff", "Roger-beep sets")},
        {Section::File, QJ_TR("ConfigurationDiff", "File")},
    };
    return names.at(section).text(language);
}

QString ConfigurationDiff::line(const Difference &d, Language language)
{
    // E.g. an Options difference with no place reads "Option Features: RxComp: 3 | 4".
    QString text = sectionName(d.section, language) + u": "_s;
    if (!d.place.isEmpty())
        text += d.place + u": "_s;
    return text + d.field + u": "_s + d.mine + u" | "_s + d.theirs;
}

// Keeps the order of differences, one line each.
QStringList ConfigurationDiff::lines(const std::vector<Difference> &differences, Language language)
{
    QStringList out;
    for (const Difference &d : differences)
        out << line(d, language);
    return out;
}

QString ConfigurationDiff::identicalText(Language language)
{
    return QJ_TR("ConfigurationDiff", "The configurations are identical.").text(language);
}
