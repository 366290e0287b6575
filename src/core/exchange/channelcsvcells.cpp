/*
 * Holds the column tables of both layouts, the word lists of the enumerated columns, and the
 * conversions between cell text and stored numbers. Each heading table is a function-local static,
 * built on its first call and returned by reference, so every caller sees the same vector.
 * parseDecimal is the shared number reader: powerLevel, frequencies and tones all go through it,
 * with `comma` deciding whether a decimal comma counts. indexIn is the case-insensitive word
 * lookup behind every list column, so a word's index in its list is the value stored.
 */
#include "core/exchange/channelcsvcells.h"

#include "core/data/groups.h"

#include <algorithm>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace ChannelCsv {

// Band, Group, Channel and Frequency are required; the rest are optional, and a file that leaves
// one out keeps the channel's own value. The caption lets an import match the heading as
// translated into any language.
const std::vector<Heading> &qjHeadings()
{
    static const std::vector<Heading> headings{
        {u"Band"_s, Field::Band, true, QJ_TR("CsvHeadings", "Band")},
        {u"Group"_s, Field::Group, true, QJ_TR("CsvHeadings", "Group")},
        {u"Channel"_s, Field::Channel, true, QJ_TR("CsvHeadings", "Channel")},
        {u"Frequency"_s, Field::Frequency, true, QJ_TR("CsvHeadings", "Frequency")},
        {u"ToneType"_s, Field::ToneType, false, QJ_TR("CsvHeadings", "ToneType")},
        {u"CTCSS"_s, Field::Ctcss, false, QJ_TR("CsvHeadings", "CTCSS")},
        {u"DCS"_s, Field::Dcs, false, QJ_TR("CsvHeadings", "DCS")},
        {u"Rep"_s, Field::Rep, false, QJ_TR("CsvHeadings", "Rep")},
        {u"Public"_s, Field::Public, false, QJ_TR("CsvHeadings", "Public")},
        {u"Busy"_s, Field::Busy, false, QJ_TR("CsvHeadings", "Busy")},
        {u"HiCut"_s, Field::HiCut, false, QJ_TR("CsvHeadings", "HiCut")},
        {u"Roger"_s, Field::Roger, false, QJ_TR("CsvHeadings", "Roger")},
        {u"Power"_s, Field::Power, false, QJ_TR("CsvHeadings", "Power")},
    };
    return headings;
}

// No captions here, so only these names match, without regard to case. Location carries
// Field::Channel, so the memory location fills the channel column; the Unused rows are recognised
// only to be ignored.
const std::vector<Heading> &chirpHeadings()
{
    static const std::vector<Heading> headings{
        {u"Location"_s, Field::Channel, true},
        {u"Name"_s, Field::Unused},
        {u"Frequency"_s, Field::Frequency, true},
        {u"Duplex"_s, Field::Duplex},
        {u"Offset"_s, Field::Offset},
        {u"Tone"_s, Field::Tone},
        {u"rToneFreq"_s, Field::RToneFreq},
        {u"cToneFreq"_s, Field::CToneFreq},
        {u"DtcsCode"_s, Field::DtcsCode},
        {u"DtcsPolarity"_s, Field::DtcsPolarity},
        {u"RxDtcsCode"_s, Field::RxDtcsCode},
        {u"CrossMode"_s, Field::CrossMode},
        {u"Mode"_s, Field::Unused},
        {u"TStep"_s, Field::Unused},
        {u"Skip"_s, Field::Unused},
        {u"Power"_s, Field::Power},
        {u"Comment"_s, Field::Unused},
        {u"URCALL"_s, Field::Unused},
        {u"RPT1CALL"_s, Field::Unused},
        {u"RPT2CALL"_s, Field::Unused},
        {u"DVCODE"_s, Field::Unused},
    };
    return headings;
}

// Each list's index is the stored value: "CB" is band 0, "HF" band 1, "Off" is 0, and so on.
const QStringList kBands{u"CB"_s, u"HF"_s};
const QStringList kToneTypes{u"Off"_s, u"CTCSS"_s, u"DCS"_s};
const QStringList kRep{u"Off"_s, u"+"_s, u"-"_s};
const QStringList kOnOff{u"Off"_s, u"On"_s};
const QStringList kPower{u"Low"_s, u"Mid"_s, u"High"_s};
// Steps are tried in order, so each limit is inclusive: 2 W is 2000 mW, over 1500 but not over
// 3000, giving level 1 (Mid). INT64_MAX lets the last step take every value.
const std::vector<PowerStep> kPowerSteps{
    {1'500, 0},     // up to 1.5 W: Low
    {3'000, 1},     // up to 3 W: Mid
    {INT64_MAX, 2}, // above: High
};
// Each reads back as its own level: 1000 mW is at most 1500 (Low), 2000 mW at most 3000 (Mid), and
// 4000 mW goes to High.
const QStringList kPowerWatts{u"1.0W"_s, u"2.0W"_s, u"4.0W"_s};

// A leading word decides alone: "Low 1W" is level 0, while a word not listed, such as "Max", gives
// no level even if watts follow. Without a word the text must end in W: "0.5w" is 500 mW, so Low.
std::optional<int> powerLevel(QStringView text, bool comma)
{
    text = text.trimmed();
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    if (end > 0) {
        // "High", "Low 1W", "Medium": the leading word counts.
        const QStringView word = text.left(end);
        static const QStringList names{u"Low"_s, u"Mid"_s, u"Med"_s, u"Medium"_s, u"High"_s};
        static const std::array<int, 5> levels{0, 1, 1, 1, 2};
        const int index = indexIn(names, word);
        return index < 0 ? std::nullopt : std::optional<int>(levels[std::size_t(index)]);
    }
    // A bare number such as "5" is not taken as watts.
    if (!text.endsWith(u'W', Qt::CaseInsensitive))
        return std::nullopt;
    // Three decimals give milliwatts: "5 W" chops to "5", which is 5000.
    const auto milliwatts = parseDecimal(text.chopped(1).trimmed(), 3, comma, false);
    if (!milliwatts)
        return std::nullopt;
    for (const PowerStep &step : kPowerSteps) {
        if (*milliwatts <= step.upToMilliwatts)
            return step.level;
    }
    return kPowerSteps.back().level;
}

const QStringList kRoger{u"Off"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};

// "26,965" with `comma` and 6 decimals: no '.', so the comma is the point; whole "26", fraction
// "965", padded to 26965000. A '.' always wins over a comma. "." alone is refused; ".5" is taken.
// Signs are refused by the digit check.
std::optional<qint64> parseDecimal(QStringView text, int decimals, bool comma, bool exact)
{
    text = text.trimmed();
    // Index of the decimal point, or -1 when the text has none.
    const qsizetype point = [&] {
        const qsizetype p = text.indexOf(u'.');
        return p >= 0 || !comma ? p : text.indexOf(u',');
    }();
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    const auto digits = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Four integer digits are more than any value here needs; the bound keeps
    // the arithmetic in range.
    if (whole.size() + fraction.size() == 0 || whole.size() > 4 || !digits(whole) ||
        !digits(fraction))
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : whole)
        value = value * 10 + (c.unicode() - u'0');
    // Missing fraction digits count as zero; digits past `decimals` are left for the rounding
    // below.
    for (int k = 0; k < decimals; ++k)
        value = value * 10 + (k < fraction.size() ? fraction[k].unicode() - u'0' : 0);
    // Only the first digit past `decimals` rounds: "1.2345" with 3 decimals gives 1235, "1.00049"
    // gives 1000. When `exact` passed, these digits are all zero and nothing rounds.
    const QStringView rest = fraction.size() > decimals ? fraction.sliced(decimals) : QStringView();
    if (exact && !std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    if (!rest.isEmpty() && rest.front() >= u'5')
        ++value;
    return value;
}

// Range 0..9999; no sign, no point, and empty or blank text gives nothing.
std::optional<int> parseCount(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.toInt();
}

// 26965000 Hz is "26.965000"; its last two digits are zero, so two are chopped, giving "26.9650".
// 26965010 Hz ends in 10, so only one goes: "26.96501".
QString entryText(qint64 hertz)
{
    QString text = u"%1.%2"_s.arg(hertz / 1'000'000).arg(hertz % 1'000'000, 6, 10, QChar(u'0'));
    text.chop(hertz % 100 == 0 ? 2 : 1);
    return text;
}

// Control characters become blanks so a quoted cell cannot break a message across lines. More than
// 32 characters are cut to 32, with an ellipsis added.
QString shown(QString text)
{
    constexpr qsizetype kLongest = 32;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    if (text.size() > kLongest)
        text = text.left(kLongest) + u'…';
    return text;
}

QString groupName(int band, int group)
{
    return Groups::GroupNameOf(band, group);
}

// The word is trimmed before comparing; the first match wins, and -1 means no match.
int indexIn(const QStringList &list, QStringView word)
{
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (list.at(k).compare(word.trimmed(), Qt::CaseInsensitive) == 0)
            return int(k);
    }
    return -1;
}

// The pointers point into `config`, so they stay usable only while it is alive and unchanged.
std::vector<const ChannelEntry *> entriesByNumber(const Configuration &config, int band, int group)
{
    std::vector<const ChannelEntry *> entries;
    const int count = config.channelCount(band, group);
    for (int p = 1; p <= count; ++p)
        entries.push_back(&config.channels.at(band, p, group));
    // Stable, so two entries with the same number keep their position order.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const ChannelEntry *a, const ChannelEntry *b) { return a->Number < b->Number; });
    return entries;
}

// An out-of-range value such as 3 in kOnOff is written as "3".
QString wordOf(const QStringList &list, int value)
{
    return value >= 0 && value < list.size() ? list.at(value) : QString::number(value);
}

// A frequency the plan reads is written in MHz with at least `minDecimals` decimals; any other
// stored text is written as stored.
QString frequencyCell(const ChannelEntry &entry, int minDecimals)
{
    const auto hertz = storedHertz(entry.Frequency);
    if (hertz)
        return mhzText(*hertz, minDecimals);
    // Any other text is shown as stored, from its first character on: a
    // leading tab taken off could leave a formula behind.
    QString text = entry.Frequency.cleaned();
    // Only trailing blanks are dropped; leading ones stay as they are.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace ChannelCsv
