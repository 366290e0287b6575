#include "core/exchange/channelcsvimporter.h"

#include "core/data/tonecodes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The generic layout's cells (CHIRP's and the like): a memory location in the
// chosen group, the duplex, and the tone mode with its tones and codes.
namespace ChannelCsv {

void Importer::readGenericCells(Row &row, const CsvTable::Record &record)
{
    row.band = *m_selection.band;
    row.group = *m_selection.group;
    int column = 0;
    const QString location = cell(record, Field::Channel, &column);
    row.channelColumn = column;
    if (location.isEmpty()) {
        error(row.line, column,
              message(CsvMessage::EmptyValue).arg(m_headingNames[std::size_t(column - 1)]));
    } else if (const auto number = parseCount(location)) {
        row.location = *number;
    } else {
        error(row.line, column, message(CsvMessage::NotLocation).arg(shown(location)));
    }
    readDuplex(row, record);
    readToneMode(row, record);
    if (!cell(record, Field::Power, &column).isEmpty()) {
        const QString text = cell(record, Field::Power);
        if (const auto level = powerLevel(text, m_decimalComma))
            row.power = qint16(*level);
        else
            error(row.line, column, message(CsvMessage::PowerValue).arg(shown(text)));
    }
}

void Importer::readDuplex(Row &row, const CsvTable::Record &record)
{
    if (!has(Field::Duplex))
        return;
    int column = 0;
    const QString duplex = cell(record, Field::Duplex, &column);
    if (duplex.isEmpty()) {
        row.rep = 0; // the offset of a simplex channel means nothing
        return;
    }
    if (duplex != u"+"_s && duplex != u"-"_s) {
        // "split" and "off" (no transmitting) have no setting here.
        error(row.line, column, message(CsvMessage::DuplexUnheld).arg(shown(duplex)));
        return;
    }
    row.rep = qint16(duplex == u"+"_s ? 1 : 2);
    int offsetColumn = 0;
    const QString offset = cell(record, Field::Offset, &offsetColumn);
    if (!offset.isEmpty()) {
        const auto hertz = parseDecimal(offset, 6, m_decimalComma, false);
        if (!hertz || (*hertz != 0 && *hertz != kRepeaterShiftHz)) {
            error(
                row.line, offsetColumn,
                message(CsvMessage::OffsetUnheld).arg(shown(offset), mhzText(kRepeaterShiftHz, 1)));
            return;
        }
        if (*hertz == kRepeaterShiftHz)
            return;
    }
    // No offset: the file's channel sends on its receive frequency, which the
    // radio's Rep cannot do; files of this program's earlier releases have it
    // for the radio's own shift. Taken so, and said.
    m_result.notices << at(
        row.line, offsetColumn > 0 ? offsetColumn : column,
        message(CsvMessage::DuplexWithoutOffset).arg(duplex, mhzText(kRepeaterShiftHz, 1)));
}

std::optional<qint16> Importer::usedTone(const Row &row, Field field)
{
    int column = 0;
    const QString text = cell(*m_record, field, &column);
    const QString name = field == Field::RToneFreq ? u"rToneFreq"_s : u"cToneFreq"_s;
    if (column == 0) {
        error(row.line, 0, message(CsvMessage::MissingColumn).arg(name));
        return std::nullopt;
    }
    if (text.isEmpty()) {
        error(row.line, column, message(CsvMessage::EmptyValue).arg(name));
        return std::nullopt;
    }
    return toneValue(row, column);
}

std::optional<qint16> Importer::usedCode(const Row &row, Field field)
{
    int column = 0;
    const QString text = cell(*m_record, field, &column);
    const QString name = field == Field::DtcsCode ? u"DtcsCode"_s : u"RxDtcsCode"_s;
    if (column == 0) {
        error(row.line, 0, message(CsvMessage::MissingColumn).arg(name));
        return std::nullopt;
    }
    if (text.isEmpty()) {
        error(row.line, column, message(CsvMessage::EmptyValue).arg(name));
        return std::nullopt;
    }
    return codeValue(row, column, true);
}

void Importer::checkPolarity(const Row &row)
{
    int column = 0;
    const QString polarity = cell(*m_record, Field::DtcsPolarity, &column);
    // The radio sends and listens for normal codes only.
    if (!std::all_of(polarity.begin(), polarity.end(),
                     [](QChar c) { return c == u'N' || c == u'n'; }))
        error(row.line, column, message(CsvMessage::DcsPolarity).arg(shown(polarity)));
}

// The radio's tone squelch sends one CTCSS tone or DCS code and listens for
// the same: TSQL, DTCS and the Cross modes that send and listen alike map to
// it. Modes that only send are taken as it too (the usual repeater access),
// said once in the notices; everything else is refused.
void Importer::readToneMode(Row &row, const CsvTable::Record &record)
{
    if (!has(Field::Tone))
        return;
    int column = 0;
    const QString mode = cell(record, Field::Tone, &column);
    const auto is = [](const QString &text, QStringView word) {
        return text.compare(word, Qt::CaseInsensitive) == 0;
    };
    const auto sendOnly = [&] {
        m_sendOnlyLines << row.line;
    };
    const auto ctcss = [&](Field field) {
        row.cdt = 1;
        row.ctc = usedTone(row, field);
    };
    const auto dcs = [&] {
        row.cdt = 2;
        row.dcs = usedCode(row, Field::DtcsCode);
        checkPolarity(row);
    };
    if (mode.isEmpty()) {
        row.cdt = 0;
    } else if (is(mode, u"Tone")) {
        ctcss(Field::RToneFreq);
        sendOnly();
    } else if (is(mode, u"TSQL")) {
        ctcss(Field::CToneFreq);
    } else if (is(mode, u"DTCS")) {
        dcs();
    } else if (is(mode, u"Cross")) {
        int crossColumn = 0;
        const QString cross = cell(record, Field::CrossMode, &crossColumn);
        if (crossColumn == 0) {
            error(row.line, 0, message(CsvMessage::MissingColumn).arg(u"CrossMode"_s));
        } else if (is(cross, u"Tone->Tone")) {
            const auto sent = usedTone(row, Field::RToneFreq);
            const auto heard = usedTone(row, Field::CToneFreq);
            if (sent && heard && *sent != *heard) {
                int toneColumn = 0;
                cell(record, Field::CToneFreq, &toneColumn);
                error(row.line, toneColumn,
                      message(CsvMessage::TonesDiffer)
                          .arg(ToneCodes::ctcssTones().at(*sent),
                               ToneCodes::ctcssTones().at(*heard)));
            }
            row.cdt = 1;
            row.ctc = sent;
        } else if (is(cross, u"DTCS->DTCS")) {
            const auto sent = usedCode(row, Field::DtcsCode);
            const auto heard = usedCode(row, Field::RxDtcsCode);
            if (sent && heard && *sent != *heard) {
                int codeColumn = 0;
                cell(record, Field::RxDtcsCode, &codeColumn);
                error(row.line, codeColumn,
                      message(CsvMessage::CodesDiffer)
                          .arg(ToneCodes::dcsCodes().at(*sent).mid(1, 3),
                               ToneCodes::dcsCodes().at(*heard).mid(1, 3)));
            }
            row.cdt = 2;
            row.dcs = sent;
            checkPolarity(row);
        } else if (is(cross, u"Tone->")) {
            ctcss(Field::RToneFreq);
            sendOnly();
        } else if (is(cross, u"DTCS->")) {
            dcs();
            sendOnly();
        } else {
            error(row.line, crossColumn, message(CsvMessage::CrossModeUnheld).arg(shown(cross)));
        }
    } else {
        // TSQL-R and DTCS-R (squelch that opens without the tone) among them.
        error(row.line, column, message(CsvMessage::ToneModeUnheld).arg(shown(mode)));
    }
}

} // namespace ChannelCsv
