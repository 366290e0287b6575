/*
 * Turns CSV bytes into a new configuration in fixed stages, always measured against the unchanged
 * base. run reads the table and headings, then each record into a Row of optional values; for the
 * generic layout, numberLocations turns memory locations into channel numbers. Valid rows are
 * checked for duplicates, frequency plan and tone sets, then gathered in m_groups under the key
 * band * 16 + group. checkRules applies the radio's rules to each channel as it would be stored,
 * and only then do applyGroups and keepLowChannels change a copy. Every error goes into m_errors,
 * and any error ends the run through finish() with the base configuration.
 */
#include "core/exchange/channelcsvimporter.h"
#include "core/i18n/languages.h"

#include "core/data/frequencyplan.h"
#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/groupsettings.h"
#include "core/rules/channels/workchannels.h"
#include "core/rules/checks/radiorules.h"

#include <QLoggingCategory>
#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

// Warnings and above by default, so the closing qCDebug shows only when this category is enabled.
Q_LOGGING_CATEGORY(lcExchange, "qj6150.exchange", QtWarningMsg)

namespace ChannelCsv {

namespace {

// Ascending line numbers as "3", "3, 5" or "4–9, 12": a run of three or more
// is written as its ends.
QString lineRanges(const QList<int> &lines)
{
    // [3, 4, 5, 7, 8] gives "3–5, 7, 8": the run 3..5 is written as its ends, and the pair 7, 8 is
    // written in full.
    QStringList parts;
    for (qsizetype k = 0; k < lines.size();) {
        qsizetype end = k;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1)
            ++end;
        // end - k counts the lines after the first, so 2 or more means a run of three or more.
        if (end - k >= 2) {
            parts << QString::number(lines[k]) + u'–' + QString::number(lines[end]);
        } else {
            for (qsizetype j = k; j <= end; ++j)
                parts << QString::number(lines[j]);
        }
        k = end + 1;
    }
    return parts.join(u", "_s);
}

} // namespace

// Looks in the base, never in the result, so the answer does not shift while groups are rewritten.
// A null result means the file adds a new channel.
const ChannelEntry *Importer::currentEntry(int band, int group, int channel) const
{
    const int p = ChannelGroups::findPosition(m_base, band, group, channel);
    return p > 0 ? &m_base.channels.at(band, p, group) : nullptr;
}

// Returns the word's index, which is the stored value. Columns are 1-based, so field column - 1 is
// read.
std::optional<qint16> Importer::listValue(const Row &row, int column, const QStringList &list)
{
    // value() gives an empty string for a record shorter than the headings, so a missing cell
    // reads as empty.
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

// Parses twice. Tenths, which must be exact, find the table entry: "88.5" and "88.50" match, while
// "88.52" has no tenths and matches nothing. Hundredths measure the distance to every tone, so the
// error can name the nearest one.
std::optional<qint16> Importer::toneValue(const Row &row, int column)
{
    const QString text = m_record->fields.value(column - 1).trimmed();
    const QStringList &tones = ToneCodes::ctcssTones();
    const auto hundredths = parseDecimal(text, 2, m_decimalComma, false);
    if (!hundredths) {
        error(row.line, column,
              message(CsvMessage::NotTone).arg(shown(text), tones.front(), tones.back()));
        return std::nullopt;
    }
    // A tone is matched to the tenth; further digits must be zero.
    const auto tenths = parseDecimal(text, 1, m_decimalComma, true);
    qsizetype nearest = 0;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (qsizetype k = 0; k < tones.size(); ++k) {
        // A text that failed the exact tenths parse never matches here; it only feeds the
        // nearest-tone search.
        if (tenths && parseDecimal(tones.at(k), 1, false, true) == tenths)
            return qint16(k);
        const qint64 distance =
            qAbs(parseDecimal(tones.at(k), 2, false, true).value_or(0) - *hundredths);
        if (distance < nearestDistance) {
            nearest = k;
            nearestDistance = distance;
        }
    }
    error(row.line, column,
          message(CsvMessage::ToneNotHeld)
              .arg(shown(text), QString::number(tones.size()), tones.front(), tones.back(),
                   tones.at(nearest)));
    return std::nullopt;
}

// With digitsOnly (the generic layout), up to three digits are widened: "23" becomes "D023N"
// before the case-insensitive lookup. Otherwise the text must equal a listed code.
std::optional<qint16> Importer::codeValue(const Row &row, int column, bool digitsOnly)
{
    const QString written = m_record->fields.value(column - 1).trimmed();
    QString text = written;
    // parseCount allows four digits; the size check keeps "1234" from being padded.
    if (digitsOnly && parseCount(text) && text.size() <= 3)
        text = u'D' + text.rightJustified(3, u'0') + u'N';
    const QStringList &codes = ToneCodes::dcsCodes();
    const int index = indexIn(codes, text);
    if (index < 0) {
        // The range as the layout writes its codes: "023" or "D023N".
        const auto inLayout = [&](const QString &code) -> QString {
            return digitsOnly ? code.mid(1, 3) : code;
        };
        error(row.line, column,
              message(CsvMessage::CodeNotHeld)
                  .arg(shown(written), QString::number(codes.size()), inLayout(codes.front()),
                       inLayout(codes.back())));
        return std::nullopt;
    }
    return qint16(index);
}

namespace {

// A heading of our layout as an export in any language writes it: a file
// made in German is read on an English system too.
bool isCaptionOf(const Heading &heading, const QString &name)
{
    // Generic headings have no caption, so they match by name only.
    if (heading.caption.isEmpty())
        return false;
    const auto &languages = Languages::all();
    return std::any_of(languages.begin(), languages.end(), [&](const Languages::Info &info) {
        return heading.caption.text(info.language).compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// Fills m_headingNames for every column first, so later messages can name any column, even an
// unknown or duplicate one. m_columns maps each field to its 0-based column, and the first column
// of a field wins. Returns true only when no error has been reported.
bool Importer::readHeadings(const CsvTable::Record &heading)
{
    const std::vector<Heading> &known = m_format == Format::Qj ? qjHeadings() : chirpHeadings();
    m_headingCount = heading.fields.size();
    for (qsizetype k = 0; k < heading.fields.size(); ++k)
        m_headingNames.push_back(shown(heading.fields.at(k).trimmed()));
    for (qsizetype k = 0; k < heading.fields.size(); ++k) {
        const QString name = heading.fields.at(k).trimmed();
        const auto match = std::find_if(known.begin(), known.end(), [&](const Heading &h) {
            return h.name.compare(name, Qt::CaseInsensitive) == 0 || isCaptionOf(h, name);
        });
        // Unknown columns of the generic layout become one notice in run; our layout warns per
        // column. Empty headings are skipped silently.
        if (match == known.end() || match->field == Field::Unused) {
            // The generic layout has many columns of no use here, listed once.
            if (m_format == Format::Chirp && !name.isEmpty())
                m_ignored.push_back(shown(name));
            else if (!name.isEmpty())
                m_result.warnings << at(heading.line, int(k) + 1,
                                        message(CsvMessage::UnknownColumn).arg(shown(name)));
            continue;
        }
        // A second column for the same field is an error, and the first column stays in use.
        if (has(match->field)) {
            error(heading.line, int(k) + 1, message(CsvMessage::DuplicateHeading).arg(match->name));
            continue;
        }
        m_columns[match->field] = int(k);
    }
    // Missing required columns are reported with column 0, since no cell holds them.
    for (const Heading &h : known) {
        if (h.required && !has(h.field))
            error(heading.line, 0, message(CsvMessage::MissingColumn).arg(h.name));
    }
    // Callers may then rely on every required field having a column.
    return m_errors.empty();
}

// Reads one record into a Row; the row is valid only if this record added no error.
Row Importer::readRow(const CsvTable::Record &record)
{
    // Must be set before any helper runs: listValue, toneValue, codeValue, usedTone and usedCode
    // all read m_record.
    m_record = &record;
    Row row;
    row.line = record.line;
    const std::size_t errorsBefore = m_errors.size();
    // Cells past the last heading may be present but must be blank; trailing empty fields pass.
    for (qsizetype k = m_headingCount; k < record.fields.size(); ++k) {
        if (!record.fields.at(k).trimmed().isEmpty()) {
            // The values are shifted against their headings: the other
            // complaints would only repeat this one.
            error(row.line, int(k) + 1, message(CsvMessage::ExtraValues));
            row.valid = false;
            return row;
        }
    }
    if (m_format == Format::Qj)
        readQjCells(row, record);
    else
        readGenericCells(row, record);

    // Every row has a frequency.
    int column = 0;
    row.frequency = cell(record, Field::Frequency, &column);
    row.frequencyColumn = column;
    // Frequency is required in both layouts, and readHeadings has passed, so column is at least 1
    // here.
    if (row.frequency.isEmpty()) {
        error(row.line, column,
              message(CsvMessage::EmptyValue).arg(m_headingNames[std::size_t(column - 1)]));
    } else {
        const auto hertz = parseDecimal(row.frequency, 6, m_decimalComma, false);
        if (!hertz || *hertz <= 0)
            error(row.line, column, message(CsvMessage::NotFrequency).arg(shown(row.frequency)));
        else
            row.hertz = *hertz;
    }
    // Counting errors before and after catches a failure in any cell reader.
    row.valid = m_errors.size() == errorsBefore;
    return row;
}

// Band is read first, then the group against that band's group list, then the channel against that
// group's number range. When band or group fails, the channel is only parsed, and the error stays
// on the band or group cell.
void Importer::readQjCells(Row &row, const CsvTable::Record &record)
{
    // A required cell's column, when the cell is not empty.
    const auto required = [&](Field field) -> std::optional<int> {
        int column = 0;
        if (cell(record, field, &column).isEmpty()) {
            error(row.line, column,
                  message(CsvMessage::EmptyValue).arg(m_headingNames[std::size_t(column - 1)]));
            return std::nullopt;
        }
        return column;
    };
    // An optional cell's column, when the file has it and it is not empty.
    const auto optional = [&](Field field) -> std::optional<int> {
        int column = 0;
        if (cell(record, field, &column).isEmpty())
            return std::nullopt;
        return column;
    };

    // The channel number needs a group to be checked against.
    std::optional<qint16> band, group;
    const auto bandColumn = required(Field::Band);
    const auto groupColumn = required(Field::Group);
    // The group list depends on the band, so the group is read only after the band is known.
    if (bandColumn)
        band = listValue(row, *bandColumn, kBands);
    // Groups are numbered from 1, so list index 0 is group 1.
    if (band && groupColumn)
        group = listValue(row, *groupColumn, ChannelGroups::groupList(*band));
    if (band && group) {
        row.band = *band;
        row.group = *group + 1;
    }
    if (const auto channelColumn = required(Field::Channel)) {
        row.channelColumn = *channelColumn;
        const QString channelText = cell(record, Field::Channel);
        // Number of channels the group holds, used only to word the error.
        const int rows = band && group ? RadioGroups::channelsOf(row.band, row.group) : 0;
        const auto channel = parseCount(channelText);
        if (band && group &&
            (!channel || !RadioLimits::valuesOf(RadioLimits::Field::Number, row.band, row.group)
                              .holds(*channel)))
            error(row.line, row.channelColumn,
                  message(CsvMessage::ChannelOutside)
                      // One pass: a "%2" typed into the cell stays as typed.
                      .arg(shown(channelText), groupName(row.band, row.group),
                           QString::number(rows)));
        else if (channel)
            row.channel = *channel;
    }

    // An absent or empty optional column leaves the value unset, so entryFor keeps the channel's
    // own value.
    const auto assign = [&](std::optional<qint16> &target, Field field, const QStringList &list) {
        if (const auto column = optional(field))
            target = listValue(row, *column, list);
    };
    assign(row.cdt, Field::ToneType, kToneTypes);
    assign(row.rep, Field::Rep, kRep);
    assign(row.publicOn, Field::Public, kOnOff);
    assign(row.busy, Field::Busy, kOnOff);
    assign(row.hiCut, Field::HiCut, kOnOff);
    // Power goes through powerLevel, so watts such as "4.0W" are taken as well as level names.
    if (const auto column = optional(Field::Power)) {
        const QString text = cell(record, Field::Power);
        if (const auto level = powerLevel(text, m_decimalComma))
            row.power = qint16(*level);
        else
            error(row.line, *column, message(CsvMessage::PowerValue).arg(shown(text)));
    }
    // The column is kept for the tone-set check in run.
    if (const auto column = optional(Field::Roger)) {
        row.roger = listValue(row, *column, kRoger);
        row.rogerColumn = *column;
    }
    if (const auto column = optional(Field::Ctcss))
        row.ctc = toneValue(row, *column);
    if (const auto column = optional(Field::Dcs))
        row.dcs = codeValue(row, *column, false);
}

// Generic layout only. Duplicate locations are refused, the first one kept. If there are more rows
// than the group holds, all numbered rows are refused. Otherwise locations map to channels in
// order: locations 0..39 become channels 1..40, and a location past the end takes the lowest free
// channel, with a notice.
void Importer::numberLocations(std::vector<Row> &rows)
{
    std::vector<Row *> numbered;
    std::map<int, int> firstLine;
    for (Row &row : rows) {
        if (!row.location)
            continue;
        // A location already present marks this row a duplicate of the line recorded first.
        const auto [seen, fresh] = firstLine.emplace(*row.location, row.line);
        if (!fresh) {
            error(row.line, row.channelColumn,
                  message(CsvMessage::DuplicateLocation).arg(*row.location).arg(seen->second));
            row.valid = false;
            continue;
        }
        numbered.push_back(&row);
    }
    if (numbered.empty())
        return;
    // Stable, though locations are unique by now; order decides which rows take free channels
    // first.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const Row *a, const Row *b) { return *a->location < *b->location; });
    const int band = *m_selection.band;
    const int group = *m_selection.group;
    const int channels = RadioGroups::channelsOf(band, group);
    // numbered[channels] is the first row past the group's capacity, named in the error.
    if (numbered.size() > std::size_t(channels)) {
        const Row &first = *numbered[std::size_t(channels)];
        error(first.line, first.channelColumn,
              message(CsvMessage::TooManyRows)
                  .arg(groupName(band, group))
                  .arg(channels)
                  .arg(numbered.size()));
        for (Row *row : numbered)
            row->valid = false; // without channel numbers
        return;
    }
    // A file that numbers its memories from 0 moves up by one.
    const int shift = *numbered.front()->location == 0 ? 1 : 0;
    // The shift is chosen from the smallest location alone.
    if (shift)
        m_result.notices << message(CsvMessage::ZeroBased);
    // Holds the channels already given out, so free channels go only to rows whose location fell
    // outside the group.
    std::set<int> taken;
    for (Row *row : numbered) {
        const int channel = *row->location + shift;
        if (channel >= 1 && channel <= channels) {
            row->channel = channel;
            taken.insert(channel);
        }
    }
    // The others take the free channels from the lowest, in Location order.
    int next = 1;
    // Example: a 40-channel group with locations 1, 2 and 100 gives location 100 channel 3.
    for (Row *row : numbered) {
        if (row->channel != 0)
            continue;
        while (taken.count(next) > 0)
            ++next;
        row->channel = next;
        taken.insert(next);
        m_result.notices << at(row->line, row->channelColumn,
                               message(CsvMessage::LocationMoved)
                                   .arg(*row->location)
                                   .arg(groupName(band, group))
                                   .arg(channels)
                                   .arg(next));
    }
}

// A frequency outside the group's plan is an error. A channel already holding this exact frequency
// keeps its stored text unsnapped. Otherwise a frequency between plan steps is snapped, with a
// notice, and the snapped value replaces row.hertz before entryFor stores it.
void Importer::checkFrequency(Row &row, const ChannelEntry *current)
{
    const GroupPlan plan = FrequencyPlan::PlanOf(row.band, row.group);
    const auto snapped = FrequencyPlan::SnapToPlan(row.hertz, plan);
    // The plan check comes first, so even an unchanged frequency outside the plan is refused.
    if (!snapped) {
        error(row.line, row.frequencyColumn,
              message(CsvMessage::OutsidePlan)
                  .arg(shown(row.frequency), groupName(row.band, row.group), planText(plan)));
        return;
    }
    // The channel's own frequency stays as it is stored.
    if (current && storedHertz(current->Frequency) == row.hertz)
        return;
    // Only a frequency that moved earns a notice.
    if (*snapped != row.hertz) {
        m_result.notices << at(
            row.line, row.frequencyColumn,
            message(CsvMessage::Snapped).arg(mhzText(row.hertz, 3), mhzText(*snapped, 3)));
        row.hertz = *snapped;
    }
}

// Builds the channel as it would be stored. Called by both checkRules and applyGroups, and must
// give the same entry for the same row each time.
ChannelEntry Importer::entryFor(const Row &row, const ChannelEntry *current) const
{
    ChannelEntry e;
    // Copying the current channel keeps every value the row leaves unset.
    if (current) {
        e = *current;
    } else {
        e.Number = qint16(row.channel);
        e.InUse = 1;
    }
    // The stored text is rewritten only when the frequency differs, so a row that changes nothing
    // compares equal and counts as unchanged.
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

// For each group: every row's entry is counted as added, changed or unchanged against the base.
// Base channels the file does not name are then kept (Merge) or counted removed (Replace). The
// result is sorted by number into positions 1..n, and ChannelCount set to n.
void Importer::applyGroups(Configuration &config)
{
    // The key is band * 16 + group, and group numbers stay below 16, so division and remainder
    // recover both.
    for (auto &[key, rows] : m_groups) {
        const int band = key / 16;
        const int group = key % 16;
        GroupTally tally{band, group, 0, 0, 0, 0, 0};
        std::vector<ChannelEntry> entries;
        std::set<int> numbers;
        for (const Row &row : rows) {
            const ChannelEntry *current = currentEntry(band, group, row.channel);
            const ChannelEntry entry = entryFor(row, current);
            // Channel numbers within a group are unique here; run dropped duplicates.
            if (!current)
                ++tally.added;
            else if (!(entry == *current))
                ++tally.changed;
            else
                ++tally.unchanged;
            numbers.insert(row.channel);
            entries.push_back(entry);
        }
        // Reads the base, not `config`, which this loop is rewriting.
        for (const ChannelEntry *old : entriesByNumber(m_base, band, group)) {
            if (numbers.count(old->Number) > 0)
                continue;
            if (m_mode == Mode::Merge) {
                ++tally.kept;
                entries.push_back(*old);
                numbers.insert(old->Number);
            } else {
                ++tally.removed;
            }
        }
        // Kept channels are appended after the file's rows, so sorting restores number order.
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const ChannelEntry &a, const ChannelEntry &b) { return a.Number < b.Number; });
        // Slots past the new count keep what they held; ChannelCount alone bounds the group.
        for (std::size_t k = 0; k < entries.size(); ++k)
            config.channels.at(band, int(k) + 1, group) = entries[k];
        config.settings.ChannelCount(band, group) = qint16(entries.size());
        m_result.tallies.push_back(tally);
    }
}

// Gives the 1-based column of the file that carries a rules field, or 0 when no mapped column
// exists in this file. For the generic layout only Channel, Frequency and Power can map.
int Importer::columnOf(RadioLimits::Field field) const
{
    using RadioLimits::Field;
    static const std::map<Field, ChannelCsv::Field> columns{
        {Field::Number, ChannelCsv::Field::Channel},
        {Field::Frequency, ChannelCsv::Field::Frequency},
        {Field::Cdt, ChannelCsv::Field::ToneType},
        {Field::CtcIndex, ChannelCsv::Field::Ctcss},
        {Field::DcsIndex, ChannelCsv::Field::Dcs},
        {Field::Rep, ChannelCsv::Field::Rep},
        {Field::Public, ChannelCsv::Field::Public},
        {Field::Busy, ChannelCsv::Field::Busy},
        {Field::HiCut, ChannelCsv::Field::HiCut},
        {Field::Roger, ChannelCsv::Field::Roger},
        {Field::Power, ChannelCsv::Field::Power},
    };
    const auto column = columns.find(field);
    if (column == columns.end())
        return 0;
    const auto found = m_columns.find(column->second);
    return found == m_columns.end() ? 0 : found->second + 1;
}

// Each channel as the file leaves it keeps the radio's rules: what a row
// leaves of the channel's own values as well as what it gives.
void Importer::checkRules()
{
    // Runs before anything is applied, so a rule broken by any row refuses the whole file.
    for (const auto &[key, rows] : m_groups) {
        const int band = key / 16;
        const int group = key % 16;
        for (const Row &row : rows) {
            const ChannelEntry entry = entryFor(row, currentEntry(band, group, row.channel));
            // A channel's values that the row leaves alone are checked too, since entryFor merges
            // them in.
            for (const RadioRules::Fault &fault :
                 RadioRules::channelFaults(entry, band, group, 0)) {
                // A fault with no column is named by its field caption, so the message still says
                // what failed.
                const int column = columnOf(fault.field);
                const QString why = RadioRules::reason(fault, m_base.settings, m_language);
                error(row.line, column,
                      column > 0 ? why
                                 : RadioRules::caption(fault.field, m_language) + u": "_s + why);
            }
        }
    }
}

// A valid group keeps a channel numbered 40 or less. One left without goes
// off while another valid group of the band has a low channel, as clearing
// its last one in the channel grid does; otherwise the file is refused.
void Importer::keepLowChannels(Configuration &config)
{
    // Works on the updated copy. Switch-offs are first decided against the state before any group
    // goes off, then applied together. Work channels are then recomputed for every imported group,
    // and the work group rebuilt for each band where a group was switched off.
    std::set<int> bandsChanged;
    std::vector<std::pair<int, int>> switchOff;
    for (const auto &[key, rows] : m_groups) {
        const int band = key / 16;
        const int group = key % 16;
        // Only valid groups left with no low channel need action.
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
    // Applied only after every group has been decided.
    for (const auto &[band, group] : switchOff) {
        config.settings.OptionFeatures.GroupValid(band, group) = 0;
        m_result.notices << message(CsvMessage::SwitchedOff).arg(groupName(band, group));
        bandsChanged.insert(band);
    }
    // Recomputed for every imported group, since the file may have removed the channel a work
    // channel pointed at.
    for (const auto &entry : m_groups) {
        const int band = entry.first / 16;
        const int group = entry.first % 16;
        qint16 &work = config.settings.OptionFeatures.WorkChannel(band, group);
        work = qint16(WorkChannels::workChannelFor(config, band, group, work));
    }
    // Only bands that lost a group need their work group rebuilt.
    for (int band : bandsChanged)
        GroupSettings::rebuildWorkGroup(config, band);
}

// Each stage stops at its first reported error, so later stages can assume earlier ones passed.
ImportResult Importer::run(QByteArrayView bytes)
{
    // Set first, so every early finish() returns the base.
    m_result.config = m_base;
    if (m_format == Format::Chirp) {
        // The generic layout needs a real band and a group within that band's range.
        const bool chosen = m_selection.band && Model::isBand(*m_selection.band) &&
                            m_selection.group && *m_selection.group >= 1 &&
                            *m_selection.group <= RadioGroups::groupsOf(*m_selection.band);
        // Registering the group with no rows makes Replace empty it even when the file has only a
        // heading.
        if (!chosen) {
            error(0, 0, message(CsvMessage::NeedsGroup));
            return finish();
        }
        // The chosen group is replaced even by a file without a channel.
        m_groups[*m_selection.band * 16 + *m_selection.group];
    }

    // Problems in the table itself end the import before any heading is read.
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
    // A file with no records has no heading to read.
    if (table.records.empty()) {
        error(1, 0, message(CsvMessage::NoHeading));
        return finish();
    }
    // A file separated by ';' or tabs may come from a locale that writes
    // "26,965", as a spreadsheet's "Unicode text" does.
    m_decimalComma = table.separator != u',';
    // Rows are read only after the headings pass, so required columns exist.
    if (!readHeadings(table.records.front()))
        return finish();

    // Record 0 is the heading, so rows start at record 1.
    std::vector<Row> rows;
    for (std::size_t r = 1; r < table.records.size(); ++r)
        rows.push_back(readRow(table.records[r]));
    // Generic rows get their channel numbers here, before the duplicate check below uses them.
    if (m_format == Format::Chirp)
        numberLocations(rows);
    // Prepended so this notice comes before those the rows produced.
    if (!m_ignored.empty())
        m_result.notices.prepend(
            message(CsvMessage::IgnoredColumns)
                .arg(QStringList(m_ignored.begin(), m_ignored.end()).join(u", "_s)));
    if (!m_sendOnlyLines.isEmpty())
        m_result.notices << message(m_sendOnlyLines.size() == 1 ? CsvMessage::SendOnlyToneLine
                                                                : CsvMessage::SendOnlyTone)
                                .arg(lineRanges(m_sendOnlyLines));

    // Rows invalid from reading are skipped, so their errors are not repeated as duplicates; the
    // first line with a (band, group, channel) is kept.
    std::map<std::tuple<int, int, int>, int> firstLine;
    for (Row &row : rows) {
        if (!row.valid)
            continue;
        const auto [seen, fresh] =
            firstLine.emplace(std::make_tuple(row.band, row.group, row.channel), row.line);
        if (!fresh) {
            error(row.line, row.channelColumn,
                  message(CsvMessage::DuplicateChannel)
                      .arg(row.channel)
                      .arg(groupName(row.band, row.group))
                      .arg(seen->second));
            continue;
        }
        // Snapping changes row.hertz before the row is copied into m_groups.
        const ChannelEntry *current = currentEntry(row.band, row.group, row.channel);
        checkFrequency(row, current);
        // Only the tone sets in use can be chosen; a channel keeps the one it has.
        if (row.roger && *row.roger != 0 && !(current && current->Roger == *row.roger) &&
            !ChannelDetails::storedValues(ChannelDetails::Field::Roger, m_base.settings)
                 .contains(*row.roger))
            error(row.line, row.rogerColumn, message(CsvMessage::ToneSetUnused).arg(*row.roger));
        // The row goes in by copy, after checkFrequency has updated it.
        m_groups[row.band * 16 + row.group].push_back(row);
    }
    // Rules are checked only on rows that read cleanly.
    if (!m_errors.empty())
        return finish();
    // Errors from the rules stop the import before anything changes.
    checkRules();
    if (!m_errors.empty())
        return finish();

    // Kept apart from m_base because currentEntry and entriesByNumber read the base while
    // applyGroups rewrites positions in the copy.
    Configuration config = m_base;
    applyGroups(config);
    // Can still refuse the file after it has been applied, in which case finish() returns the
    // base.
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
