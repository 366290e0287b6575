#include "core/exchange/channelcsvimporter.h"

#include "core/data/frequencyplan.h"
#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/groupsettings.h"
#include "core/rules/channels/workchannels.h"

#include <QLoggingCategory>
#include <algorithm>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcExchange, "qj6150.exchange", QtWarningMsg)

namespace ChannelCsv {

const ChannelEntry *Importer::currentEntry(int band, int group, int channel) const
{
    const int p = ChannelGroups::findPosition(m_base, band, group, channel);
    return p > 0 ? &m_base.channels.at(band, p, group) : nullptr;
}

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

} // namespace ChannelCsv
