#include "core/exchange/channelcsv.h"

#include "core/data/frequencyplan.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/exchange/csvmessages.h"
#include "core/exchange/csvtable.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/groupsettings.h"
#include "core/rules/channels/workchannels.h"

#include <QLoggingCategory>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcExchange, "qj6150.exchange", QtWarningMsg)

namespace ChannelCsv {

namespace {

// What a column of either layout carries.
enum class Field {
    Band,
    Group,
    Channel,
    Frequency,
    ToneType,
    Ctcss,
    Dcs,
    Rep,
    Public,
    Busy,
    HiCut,
    Roger,
    Power,
    // the generic layout's own
    Duplex,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    Unused,
};

struct Heading
{
    QString name;
    Field field;
    bool required = false;
};

const std::vector<Heading> &qjHeadings()
{
    static const std::vector<Heading> headings{
        {u"Band"_s, Field::Band, true},
        {u"Group"_s, Field::Group, true},
        {u"Channel"_s, Field::Channel, true},
        {u"Frequency"_s, Field::Frequency, true},
        {u"ToneType"_s, Field::ToneType},
        {u"CTCSS"_s, Field::Ctcss},
        {u"DCS"_s, Field::Dcs},
        {u"Rep"_s, Field::Rep},
        {u"Public"_s, Field::Public},
        {u"Busy"_s, Field::Busy},
        {u"HiCut"_s, Field::HiCut},
        {u"Roger"_s, Field::Roger},
        {u"Power"_s, Field::Power},
    };
    return headings;
}

// The generic layout as written; on reading, columns not listed are ignored.
const std::vector<Heading> &chirpHeadings()
{
    static const std::vector<Heading> headings{
        {u"Location"_s, Field::Channel, true},
        {u"Name"_s, Field::Unused},
        {u"Frequency"_s, Field::Frequency, true},
        {u"Duplex"_s, Field::Duplex},
        {u"Offset"_s, Field::Unused},
        {u"Tone"_s, Field::Tone},
        {u"rToneFreq"_s, Field::RToneFreq},
        {u"cToneFreq"_s, Field::CToneFreq},
        {u"DtcsCode"_s, Field::DtcsCode},
        {u"DtcsPolarity"_s, Field::DtcsPolarity},
        {u"Mode"_s, Field::Unused},
        {u"TStep"_s, Field::Unused},
        {u"Skip"_s, Field::Unused},
        {u"Power"_s, Field::Power},
        {u"Comment"_s, Field::Unused},
    };
    return headings;
}

// The words of the enumerated columns, in stored-value order.
const QStringList kBands{u"CB"_s, u"HF"_s};
const QStringList kToneTypes{u"Off"_s, u"CTCSS"_s, u"DCS"_s};
const QStringList kRep{u"Off"_s, u"+"_s, u"-"_s};
const QStringList kOnOff{u"Off"_s, u"On"_s};
const QStringList kPower{u"Low"_s, u"Mid"_s, u"High"_s};
const QStringList kRoger{u"Off"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};

// A decimal text as an integer count of 10^-decimals units: "26.965" with 6
// decimals is 26965000. Further digits round half up, unless `exact` asks
// for them to be zero. A decimal comma is taken where `comma` allows it.
std::optional<qint64> parseDecimal(QStringView text, int decimals, bool comma, bool exact)
{
    text = text.trimmed();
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
    for (int k = 0; k < decimals; ++k)
        value = value * 10 + (k < fraction.size() ? fraction[k].unicode() - u'0' : 0);
    const QStringView rest = fraction.size() > decimals ? fraction.sliced(decimals) : QStringView();
    if (exact && !std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    if (!rest.isEmpty() && rest.front() >= u'5')
        ++value;
    return value;
}

// A whole number of up to four digits.
std::optional<int> parseCount(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.toInt();
}

// The hertz of a stored frequency ("270650  ": MHz digits without the point).
std::optional<qint64> storedHertz(const FixedText<8> &stored)
{
    const QString text = stored.cleaned();
    if (text.size() < 3 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const QString withPoint = text.left(2) + u'.' + text.mid(2);
    return parseDecimal(withPoint, 6, false, false);
}

// "26.965", "27.60125", "27.000": at least three decimals, no trailing zeros beyond.
QString mhzText(qint64 hertz, int minDecimals = 3)
{
    QString fraction = u"%1"_s.arg(hertz % 1'000'000, 6, 10, QChar(u'0'));
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    return QString::number(hertz / 1'000'000) + u'.' + fraction;
}

// The entry text typing gives for a plan frequency: four decimals, five
// where the 10 Hz digit is needed.
QString entryText(qint64 hertz)
{
    QString text = u"%1.%2"_s.arg(hertz / 1'000'000).arg(hertz % 1'000'000, 6, 10, QChar(u'0'));
    text.chop(hertz % 100 == 0 ? 2 : 1);
    return text;
}

// A cell as a message quotes it: line breaks and other control characters
// as blanks, and no longer than a message can sensibly show.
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

QString planText(const GroupPlan &plan)
{
    QStringList parts;
    for (const PlanSegment &segment : plan)
        parts << mhzText(segment.lowerHz) + u"–"_s + mhzText(segment.upperHz) + u" MHz"_s;
    return parts.join(u", "_s);
}

QString groupName(int band, int group)
{
    return Groups::GroupNameOf(band, group);
}

// Index of `word` in `list`, compared without regard to letter case.
int indexIn(const QStringList &list, QStringView word)
{
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (list.at(k).compare(word.trimmed(), Qt::CaseInsensitive) == 0)
            return int(k);
    }
    return -1;
}

// A channel's number-ordered positions of a group.
std::vector<const ChannelEntry *> entriesByNumber(const Configuration &config, int band, int group)
{
    std::vector<const ChannelEntry *> entries;
    const int count = config.channelCount(band, group);
    for (int p = 1; p <= count; ++p)
        entries.push_back(&config.channels.at(band, p, group));
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const ChannelEntry *a, const ChannelEntry *b) { return a->Number < b->Number; });
    return entries;
}

// The listed word of a stored value; the number itself when the list lacks
// it, so that a file shows the value instead of hiding it.
QString wordOf(const QStringList &list, int value)
{
    return value >= 0 && value < list.size() ? list.at(value) : QString::number(value);
}

QString frequencyCell(const ChannelEntry &entry, int minDecimals)
{
    const auto hertz = storedHertz(entry.Frequency);
    return hertz ? mhzText(*hertz, minDecimals) : entry.Frequency.cleaned().trimmed();
}

QStringList qjRow(int band, int group, const ChannelEntry &e)
{
    return {kBands.at(band),
            groupName(band, group),
            QString::number(e.Number),
            frequencyCell(e, 3),
            wordOf(kToneTypes, e.Cdt),
            wordOf(ToneCodes::ctcssTones(), e.CtcIndex),
            wordOf(ToneCodes::dcsCodes(), e.DcsIndex),
            wordOf(kRep, e.Rep),
            wordOf(kOnOff, e.Public),
            wordOf(kOnOff, e.Busy),
            wordOf(kOnOff, e.HiCut),
            wordOf(kRoger, e.Roger),
            wordOf(kPower, e.Power)};
}

QStringList chirpRow(const ChannelEntry &e)
{
    // The tone columns carry the channel's tone and code even while its tone
    // type is off, as the radio keeps them.
    const QString tone = ToneCodes::ctcssTones().value(e.CtcIndex, u"88.5"_s);
    const QString code = ToneCodes::dcsCodes().value(e.DcsIndex, u"D023N"_s).mid(1, 3);
    const QString toneMode = e.Cdt == 1 ? u"TSQL"_s : e.Cdt == 2 ? u"DTCS"_s : QString();
    const QString duplex = e.Rep == 1 ? u"+"_s : e.Rep == 2 ? u"-"_s : QString();
    return {QString::number(e.Number),
            QString(),
            frequencyCell(e, 6),
            duplex,
            u"0.000000"_s,
            toneMode,
            tone,
            tone,
            code,
            u"NN"_s,
            u"FM"_s,
            u"5.00"_s,
            QString(),
            wordOf(kPower, e.Power),
            QString()};
}

// ---- import ----

// The values one data line gives; unset optionals keep the channel's own.
struct Row
{
    int line = 0;
    int band = 0;
    int group = 0;
    int channel = 0;
    int channelColumn = 0;
    qint64 hertz = 0;
    QString frequency; // the cell as written
    int frequencyColumn = 0;
    std::optional<qint16> cdt, ctc, dcs, rep, publicOn, busy, hiCut, roger, power;
    int rogerColumn = 0;
};

class Importer
{
public:
    Importer(const Configuration &base, Format format, Selection selection, Language language)
        : m_base(base), m_format(format), m_selection(selection), m_language(language)
    {
    }

    ImportResult run(QByteArrayView bytes);

private:
    QString at(int line, int column, const QString &reason) const
    {
        if (line <= 0)
            return reason;
        if (column <= 0)
            return CsvMessages::text(CsvMessage::AtLine, m_language).arg(line).arg(reason);
        return CsvMessages::text(CsvMessage::At, m_language).arg(line).arg(column).arg(reason);
    }
    QString message(CsvMessage m) const { return CsvMessages::text(m, m_language); }
    void error(int line, int column, const QString &reason)
    {
        m_errors.push_back({line, column, at(line, column, reason)});
    }
    // The result, its errors in line and column order.
    ImportResult finish()
    {
        std::stable_sort(m_errors.begin(), m_errors.end(), [](const Error &a, const Error &b) {
            return std::tie(a.line, a.column) < std::tie(b.line, b.column);
        });
        for (const Error &e : m_errors)
            m_result.errors << e.text;
        if (!m_errors.empty()) {
            m_result.ok = false;
            m_result.config = m_base;
            m_result.tallies.clear();
        }
        return std::move(m_result);
    }

    bool readHeadings(const CsvTable::Record &heading);
    std::optional<Row> readRow(const CsvTable::Record &record);
    // A listed word of column `column`; errors name the column's heading.
    std::optional<qint16> listValue(const Row &row, int column, const QStringList &list);
    std::optional<qint16> toneValue(const Row &row, int column);
    std::optional<qint16> codeValue(const Row &row, int column, bool digitsOnly);
    void checkFrequency(Row &row, const ChannelEntry *current);
    ChannelEntry entryFor(const Row &row, const ChannelEntry *current) const;
    void applyGroups(Configuration &config);
    void keepLowChannels(Configuration &config);

    const ChannelEntry *currentEntry(int band, int group, int channel) const
    {
        const int p = ChannelGroups::findPosition(m_base, band, group, channel);
        return p > 0 ? &m_base.channels.at(band, p, group) : nullptr;
    }
    QString cell(const CsvTable::Record &record, Field field, int *column = nullptr) const
    {
        const auto found = m_columns.find(field);
        if (found == m_columns.end())
            return {};
        if (column)
            *column = found->second + 1;
        return record.fields.value(found->second).trimmed();
    }
    bool has(Field field) const { return m_columns.count(field) > 0; }

    const Configuration &m_base;
    Format m_format;
    Selection m_selection;
    Language m_language;
    bool m_decimalComma = false;
    ImportResult m_result;
    struct Error
    {
        int line;
        int column;
        QString text;
    };
    std::vector<Error> m_errors;
    std::map<Field, int> m_columns; // field -> index in the record
    std::vector<QString> m_headingNames;
    qsizetype m_headingCount = 0;
    const CsvTable::Record *m_record = nullptr;
    // Rows of each imported (band, group), keyed band * 16 + group.
    std::map<int, std::vector<Row>> m_groups;
};

std::optional<qint16> Importer::listValue(const Row &row, int column, const QStringList &list)
{
    const QString text = m_record->fields.value(column - 1).trimmed();
    const int index = indexIn(list, text);
    if (index < 0) {
        error(row.line, column,
              message(CsvMessage::NotInList)
                  .arg(shown(text), m_headingNames[std::size_t(column - 1)], list.join(u", "_s)));
        return std::nullopt;
    }
    return qint16(index);
}

std::optional<qint16> Importer::toneValue(const Row &row, int column)
{
    const QString text = m_record->fields.value(column - 1).trimmed();
    const auto tenths = parseDecimal(text, 1, m_decimalComma, true);
    const QStringList &tones = ToneCodes::ctcssTones();
    for (qsizetype k = 0; tenths && k < tones.size(); ++k) {
        if (parseDecimal(tones.at(k), 1, false, true) == tenths)
            return qint16(k);
    }
    error(row.line, column,
          message(CsvMessage::NotInList)
              .arg(shown(text), m_headingNames[std::size_t(column - 1)],
                   tones.front() + u" … "_s + tones.back()));
    return std::nullopt;
}

std::optional<qint16> Importer::codeValue(const Row &row, int column, bool digitsOnly)
{
    QString text = m_record->fields.value(column - 1).trimmed();
    if (digitsOnly && parseCount(text) && text.size() <= 3)
        text = u'D' + text.rightJustified(3, u'0') + u'N';
    const int index = indexIn(ToneCodes::dcsCodes(), text);
    if (index < 0) {
        const QStringList &codes = ToneCodes::dcsCodes();
        error(row.line, column,
              message(CsvMessage::NotInList)
                  .arg(shown(text), m_headingNames[std::size_t(column - 1)],
                       codes.front() + u" … "_s + codes.back()));
        return std::nullopt;
    }
    return qint16(index);
}

bool Importer::readHeadings(const CsvTable::Record &heading)
{
    const std::vector<Heading> &known = m_format == Format::Qj ? qjHeadings() : chirpHeadings();
    m_headingCount = heading.fields.size();
    for (qsizetype k = 0; k < heading.fields.size(); ++k) {
        const QString name = heading.fields.at(k).trimmed();
        m_headingNames.push_back(shown(name));
        const auto match = std::find_if(known.begin(), known.end(), [&](const Heading &h) {
            return h.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (match == known.end()) {
            // The generic layout has many columns of no use here.
            if (m_format == Format::Qj && !name.isEmpty())
                m_result.warnings << at(heading.line, int(k) + 1,
                                        message(CsvMessage::UnknownColumn).arg(shown(name)));
            continue;
        }
        if (match->field == Field::Unused)
            continue;
        if (has(match->field)) {
            error(heading.line, int(k) + 1, message(CsvMessage::DuplicateHeading).arg(match->name));
            continue;
        }
        m_columns[match->field] = int(k);
    }
    for (const Heading &h : known) {
        if (h.required && !has(h.field))
            error(heading.line, 0, message(CsvMessage::MissingColumn).arg(h.name));
    }
    return m_errors.empty();
}

std::optional<Row> Importer::readRow(const CsvTable::Record &record)
{
    m_record = &record;
    Row row;
    row.line = record.line;
    const std::size_t errorsBefore = m_errors.size();
    for (qsizetype k = m_headingCount; k < record.fields.size(); ++k) {
        if (!record.fields.at(k).trimmed().isEmpty()) {
            error(row.line, int(k) + 1, message(CsvMessage::ExtraValues));
            return std::nullopt;
        }
    }
    // A required cell must not be empty.
    const auto required = [&](Field field) -> std::optional<int> {
        int column = 0;
        if (cell(record, field, &column).isEmpty()) {
            error(row.line, column,
                  message(CsvMessage::EmptyValue).arg(m_headingNames[std::size_t(column - 1)]));
            return std::nullopt;
        }
        return column;
    };
    // An optional cell: its column when the file has it and it is not empty.
    const auto optional = [&](Field field) -> std::optional<int> {
        int column = 0;
        if (cell(record, field, &column).isEmpty())
            return std::nullopt;
        return column;
    };

    if (m_format == Format::Qj) {
        const auto bandColumn = required(Field::Band);
        const auto groupColumn = required(Field::Group);
        if (!bandColumn || !groupColumn)
            return std::nullopt;
        const auto band = listValue(row, *bandColumn, kBands);
        if (!band)
            return std::nullopt;
        row.band = *band;
        const auto group = listValue(row, *groupColumn, ChannelGroups::groupList(row.band));
        if (!group)
            return std::nullopt;
        row.group = *group + 1;
    } else {
        row.band = *m_selection.band;
        row.group = *m_selection.group;
    }

    const auto channelColumn = required(Field::Channel);
    if (!channelColumn)
        return std::nullopt;
    row.channelColumn = *channelColumn;
    const QString channelText = cell(record, Field::Channel);
    const int rows = RadioGroups::channelsOf(row.band, row.group);
    const auto channel = parseCount(channelText);
    if (!channel || *channel < 1 || *channel > rows) {
        error(row.line, row.channelColumn,
              message(CsvMessage::ChannelOutside)
                  // One pass: a "%2" typed into the cell stays as typed.
                  .arg(shown(channelText), groupName(row.band, row.group), QString::number(rows)));
        return std::nullopt;
    }
    row.channel = *channel;

    const auto frequencyColumn = required(Field::Frequency);
    if (!frequencyColumn)
        return std::nullopt;
    row.frequencyColumn = *frequencyColumn;
    row.frequency = cell(record, Field::Frequency);
    const auto hertz = parseDecimal(row.frequency, 6, m_decimalComma, false);
    if (!hertz || *hertz <= 0) {
        error(row.line, row.frequencyColumn,
              message(CsvMessage::NotFrequency).arg(shown(row.frequency)));
        return std::nullopt;
    }
    row.hertz = *hertz;

    const auto assign = [&](std::optional<qint16> &target, Field field, const QStringList &list) {
        if (const auto column = optional(field))
            target = listValue(row, *column, list);
    };
    if (m_format == Format::Qj) {
        assign(row.cdt, Field::ToneType, kToneTypes);
        assign(row.rep, Field::Rep, kRep);
        assign(row.publicOn, Field::Public, kOnOff);
        assign(row.busy, Field::Busy, kOnOff);
        assign(row.hiCut, Field::HiCut, kOnOff);
        assign(row.power, Field::Power, kPower);
        if (const auto column = optional(Field::Roger)) {
            row.roger = listValue(row, *column, kRoger);
            row.rogerColumn = *column;
        }
        if (const auto column = optional(Field::Ctcss))
            row.ctc = toneValue(row, *column);
        if (const auto column = optional(Field::Dcs))
            row.dcs = codeValue(row, *column, false);
    } else {
        // Duplex and Tone map every other word to off, as the layout has
        // words for settings this radio lacks.
        if (has(Field::Duplex)) {
            const QString duplex = cell(record, Field::Duplex);
            row.rep = qint16(duplex == u"+"_s ? 1 : duplex == u"-"_s ? 2 : 0);
        }
        if (has(Field::Tone)) {
            const QString tone = cell(record, Field::Tone);
            const auto toneFrom = [&](Field field) {
                int column = 0;
                cell(record, field, &column);
                if (column == 0) {
                    error(row.line, 0,
                          message(CsvMessage::MissingColumn)
                              .arg(field == Field::RToneFreq ? u"rToneFreq"_s : u"cToneFreq"_s));
                    return;
                }
                row.cdt = 1;
                row.ctc = toneValue(row, column);
            };
            if (tone.compare(u"Tone"_s, Qt::CaseInsensitive) == 0) {
                toneFrom(Field::RToneFreq);
            } else if (tone.compare(u"TSQL"_s, Qt::CaseInsensitive) == 0) {
                toneFrom(Field::CToneFreq);
            } else if (tone.compare(u"DTCS"_s, Qt::CaseInsensitive) == 0) {
                int column = 0;
                cell(record, Field::DtcsCode, &column);
                if (column == 0) {
                    error(row.line, 0, message(CsvMessage::MissingColumn).arg(u"DtcsCode"_s));
                } else {
                    row.cdt = 2;
                    row.dcs = codeValue(row, column, true);
                }
                int polarityColumn = 0;
                const QString polarity = cell(record, Field::DtcsPolarity, &polarityColumn);
                // Only normal polarity both ways exists on this radio.
                if (!std::all_of(polarity.begin(), polarity.end(),
                                 [](QChar c) { return c == u'N' || c == u'n'; }))
                    error(row.line, polarityColumn,
                          message(CsvMessage::DcsPolarity).arg(shown(polarity)));
            } else {
                row.cdt = 0;
            }
        }
        if (const auto column = optional(Field::Power)) {
            // "High", "Low 1W", "Medium": the leading word counts.
            const QString text = m_record->fields.value(*column - 1).trimmed();
            qsizetype end = 0;
            while (end < text.size() && text.at(end).isLetter())
                ++end;
            const QString word = text.left(end);
            int level = indexIn(kPower, word);
            if (level < 0 && word.compare(u"Medium"_s, Qt::CaseInsensitive) == 0)
                level = 1;
            if (level < 0)
                error(row.line, *column,
                      message(CsvMessage::NotInList)
                          .arg(shown(text), u"Power"_s, u"Low, Mid, Medium, High"_s));
            else
                row.power = qint16(level);
        }
    }
    if (m_errors.size() != errorsBefore)
        return std::nullopt;
    return row;
}

void Importer::checkFrequency(Row &row, const ChannelEntry *current)
{
    const GroupPlan plan = FrequencyPlan::PlanOf(row.band, row.group);
    const auto snapped = FrequencyPlan::SnapToPlan(row.hertz, plan);
    if (!snapped) {
        error(row.line, row.frequencyColumn,
              message(CsvMessage::OutsidePlan)
                  .arg(shown(row.frequency), groupName(row.band, row.group), planText(plan)));
        return;
    }
    // The channel's own frequency stays as it is stored.
    if (current && storedHertz(current->Frequency) == row.hertz)
        return;
    if (*snapped != row.hertz) {
        m_result.notices << at(
            row.line, row.frequencyColumn,
            message(CsvMessage::Snapped).arg(mhzText(row.hertz, 3), mhzText(*snapped, 3)));
        row.hertz = *snapped;
    }
}

ChannelEntry Importer::entryFor(const Row &row, const ChannelEntry *current) const
{
    ChannelEntry e;
    if (current) {
        e = *current;
    } else {
        e.Number = qint16(row.channel);
        e.InUse = 1;
    }
    if (!current || storedHertz(current->Frequency) != row.hertz)
        e.Frequency.setText(FrequencyPlan::FrequencyToStored(entryText(row.hertz)));
    const auto put = [](qint16 &field, const std::optional<qint16> &value) {
        if (value)
            field = *value;
    };
    put(e.Cdt, row.cdt);
    put(e.CtcIndex, row.ctc);
    put(e.DcsIndex, row.dcs);
    put(e.Rep, row.rep);
    put(e.Public, row.publicOn);
    put(e.Busy, row.busy);
    put(e.HiCut, row.hiCut);
    put(e.Roger, row.roger);
    put(e.Power, row.power);
    return e;
}

void Importer::applyGroups(Configuration &config)
{
    for (auto &[key, rows] : m_groups) {
        const int band = key / 16;
        const int group = key % 16;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row &a, const Row &b) { return a.channel < b.channel; });
        GroupTally tally{band, group, 0, 0, 0};
        std::set<int> numbers;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const ChannelEntry *current = currentEntry(band, group, rows[k].channel);
            const ChannelEntry entry = entryFor(rows[k], current);
            if (!current)
                ++tally.added;
            else if (!(entry == *current))
                ++tally.changed;
            numbers.insert(rows[k].channel);
            config.channels.at(band, int(k) + 1, group) = entry;
        }
        for (const ChannelEntry *old : entriesByNumber(m_base, band, group))
            tally.removed += numbers.count(old->Number) == 0 ? 1 : 0;
        config.settings.ChannelCount(band, group) = qint16(rows.size());
        m_result.tallies.push_back(tally);
    }
}

// A valid group keeps a channel numbered 40 or less. One left without goes
// off while another valid group of the band has a low channel, as clearing
// its last one in the channel grid does; otherwise the file is refused.
void Importer::keepLowChannels(Configuration &config)
{
    std::set<int> bandsChanged;
    std::vector<std::pair<int, int>> switchOff;
    for (const auto &[key, rows] : m_groups) {
        const int band = key / 16;
        const int group = key % 16;
        if (config.settings.OptionFeatures.GroupValid(band, group) != 1 ||
            WorkChannels::lowChannelCount(config, band, group) > 0)
            continue;
        if (WorkChannels::otherLowChannelCount(config, band, group, 0) == 0) {
            const int line = rows.empty() ? 1 : rows.front().line;
            const int column = rows.empty() ? 0 : rows.front().channelColumn;
            error(line, column, message(CsvMessage::NoLowChannel).arg(groupName(band, group)));
            continue;
        }
        switchOff.emplace_back(band, group);
    }
    for (const auto &[band, group] : switchOff) {
        config.settings.OptionFeatures.GroupValid(band, group) = 0;
        m_result.notices << message(CsvMessage::SwitchedOff).arg(groupName(band, group));
        bandsChanged.insert(band);
    }
    for (const auto &entry : m_groups) {
        const int band = entry.first / 16;
        const int group = entry.first % 16;
        qint16 &work = config.settings.OptionFeatures.WorkChannel(band, group);
        work = qint16(WorkChannels::workChannelFor(config, band, group, work));
    }
    for (int band : bandsChanged)
        GroupSettings::rebuildWorkGroup(config, band);
}

ImportResult Importer::run(QByteArrayView bytes)
{
    m_result.config = m_base;
    if (m_format == Format::Chirp) {
        const bool chosen = m_selection.band && Model::isBand(*m_selection.band) &&
                            m_selection.group && *m_selection.group >= 1 &&
                            *m_selection.group <= RadioGroups::groupsOf(*m_selection.band);
        if (!chosen) {
            error(0, 0, message(CsvMessage::NeedsGroup));
            return finish();
        }
        // The chosen group is replaced even by a file without a channel.
        m_groups[*m_selection.band * 16 + *m_selection.group];
    }

    const CsvTable::Table table = CsvTable::read(bytes);
    if (table.problem) {
        QString reason;
        switch (*table.problem) {
        case CsvTable::Problem::TooLarge:
            reason = message(CsvMessage::TooLarge).arg(CsvTable::kMaxBytes);
            break;
        case CsvTable::Problem::NotUtf8:
            reason = message(CsvMessage::NotUtf8);
            break;
        case CsvTable::Problem::TooManyRecords:
            reason = message(CsvMessage::TooManyRecords).arg(CsvTable::kMaxRecords);
            break;
        case CsvTable::Problem::TooManyFields:
            reason = message(CsvMessage::TooManyFields).arg(CsvTable::kMaxFields);
            break;
        case CsvTable::Problem::UnclosedQuote:
            reason = message(CsvMessage::UnclosedQuote);
            break;
        case CsvTable::Problem::TextAfterQuote:
            reason = message(CsvMessage::TextAfterQuote);
            break;
        }
        error(table.problemLine, table.problemColumn, reason);
        return finish();
    }
    if (table.records.empty()) {
        error(1, 0, message(CsvMessage::NoHeading));
        return finish();
    }
    // A file separated by ';' comes from a locale that writes "26,965".
    m_decimalComma = table.separator == u';';
    if (!readHeadings(table.records.front()))
        return finish();

    std::map<std::tuple<int, int, int>, int> firstLine;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        auto row = readRow(table.records[r]);
        if (!row)
            continue;
        const auto [seen, fresh] =
            firstLine.emplace(std::make_tuple(row->band, row->group, row->channel), row->line);
        if (!fresh) {
            error(row->line, row->channelColumn,
                  message(CsvMessage::DuplicateChannel)
                      .arg(row->channel)
                      .arg(groupName(row->band, row->group))
                      .arg(seen->second));
            continue;
        }
        const ChannelEntry *current = currentEntry(row->band, row->group, row->channel);
        checkFrequency(*row, current);
        // Only the tone sets in use can be chosen; a channel keeps the one it has.
        if (row->roger && *row->roger != 0 && !(current && current->Roger == *row->roger) &&
            !ChannelDetails::storedValues(ChannelDetails::Field::Roger, m_base.settings)
                 .contains(*row->roger))
            error(row->line, row->rogerColumn, message(CsvMessage::ToneSetUnused).arg(*row->roger));
        m_groups[row->band * 16 + row->group].push_back(*row);
    }
    if (!m_errors.empty())
        return finish();

    Configuration config = m_base;
    applyGroups(config);
    keepLowChannels(config);
    if (!m_errors.empty())
        return finish();
    m_result.ok = true;
    m_result.config = std::move(config);
    qCDebug(lcExchange) << "imported" << m_result.tallies.size() << "groups with"
                        << m_result.notices.size() << "notices";
    return finish();
}

} // namespace

QByteArray exportChannels(const Configuration &config, Format format, Selection selection)
{
    std::vector<QStringList> records;
    const std::vector<Heading> &headings = format == Format::Qj ? qjHeadings() : chirpHeadings();
    QStringList names;
    for (const Heading &h : headings)
        names << h.name;
    records.push_back(names);
    if (format == Format::Chirp && !(selection.band && selection.group))
        return CsvTable::write(records, u',');
    for (int band = 0; band < Model::kBands; ++band) {
        if (selection.band && *selection.band != band)
            continue;
        for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
            if (selection.group && *selection.group != group)
                continue;
            for (const ChannelEntry *e : entriesByNumber(config, band, group))
                records.push_back(format == Format::Qj ? qjRow(band, group, *e) : chirpRow(*e));
        }
    }
    return CsvTable::write(records, u',');
}

ImportResult importChannels(const Configuration &base, QByteArrayView bytes, Format format,
                            Selection selection, Language language)
{
    return Importer(base, format, selection, language).run(bytes);
}

QString tallyText(const GroupTally &tally, Language language)
{
    return CsvMessages::text(CsvMessage::Tally, language)
        .arg(kBands.value(tally.band) + u' ' + groupName(tally.band, tally.group))
        .arg(tally.added)
        .arg(tally.changed)
        .arg(tally.removed);
}

TextPair importActionName()
{
    return {u"Import Channels"_s, u"导入信道"_s};
}

} // namespace ChannelCsv
