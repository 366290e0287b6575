#pragma once

#include "core/exchange/channelcsv.h"
#include "core/exchange/channelcsvcells.h"
#include "core/exchange/csvmessages.h"
#include "core/exchange/csvtable.h"

#include <map>

namespace ChannelCsv {

// The values one data line gives; unset optionals keep the channel's own.
struct Row
{
    int line = 0;
    bool valid = true; // false when the line has a fault
    int band = 0;
    int group = 0;
    int channel = 0;
    std::optional<int> location; // the generic layout's number, as written
    int channelColumn = 0;
    qint64 hertz = 0;
    QString frequency; // the cell as written
    int frequencyColumn = 0;
    std::optional<qint16> cdt, ctc, dcs, rep, publicOn, busy, hiCut, roger, power;
    int rogerColumn = 0;
};

// Reads a whole channel list, checks every line against the radio's rules
// and applies it to a copy of the base only when nothing was wrong.
class Importer
{
public:
    Importer(const Configuration &base, Format format, Selection selection, Language language,
             Mode mode)
        : m_base(base), m_format(format), m_selection(selection), m_language(language), m_mode(mode)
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
        const QString heading = std::size_t(column) <= m_headingNames.size()
                                    ? m_headingNames[std::size_t(column - 1)]
                                    : QString();
        if (heading.isEmpty())
            return CsvMessages::text(CsvMessage::At, m_language).arg(line).arg(column).arg(reason);
        // One pass: a "%4" in a heading stays as written.
        return CsvMessages::text(CsvMessage::AtHeading, m_language)
            .arg(QString::number(line), QString::number(column), heading, reason);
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
    Row readRow(const CsvTable::Record &record);
    void readQjCells(Row &row, const CsvTable::Record &record);
    void readGenericCells(Row &row, const CsvTable::Record &record);
    void readDuplex(Row &row, const CsvTable::Record &record);
    void readToneMode(Row &row, const CsvTable::Record &record);
    // The CTCSS tone of a generic-layout column the tone mode uses.
    std::optional<qint16> usedTone(const Row &row, Field field);
    // The DCS code of a generic-layout column the tone mode uses.
    std::optional<qint16> usedCode(const Row &row, Field field);
    void checkPolarity(const Row &row);
    // The generic layout's Locations as channel numbers of the chosen group.
    void numberLocations(std::vector<Row> &rows);
    // A listed word of column `column`; errors name the column's heading.
    std::optional<qint16> listValue(const Row &row, int column, const QStringList &list);
    std::optional<qint16> toneValue(const Row &row, int column);
    std::optional<qint16> codeValue(const Row &row, int column, bool digitsOnly);
    void checkFrequency(Row &row, const ChannelEntry *current);
    ChannelEntry entryFor(const Row &row, const ChannelEntry *current) const;
    // The column of the file that holds a field of the radio's limits; 0 for none.
    int columnOf(RadioLimits::Field field) const;
    void checkRules();
    void applyGroups(Configuration &config);
    void keepLowChannels(Configuration &config);

    const ChannelEntry *currentEntry(int band, int group, int channel) const;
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
    Mode m_mode;
    bool m_decimalComma = false;
    QList<int> m_sendOnlyLines; // lines whose tone mode only sends, ascending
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
    std::vector<QString> m_ignored; // headings without a radio field
    const CsvTable::Record *m_record = nullptr;
    // Rows of each imported (band, group), keyed band * 16 + group.
    std::map<int, std::vector<Row>> m_groups;
};

} // namespace ChannelCsv
