/*
 * Tests the CSV exchange of channel lists. It covers CsvTable, which reads and writes tables with
 * their separators, quotes, comments and limits. It also covers ChannelCsv's export and import in
 * the program's own layout (Format::Qj) and in the generic layout (Format::Chirp), with its
 * notices, warnings, refusals, tallies, replace and merge modes and translated messages. Helpers
 * build the factory configuration once, a configuration filled with every field value, and
 * describe() lines that turn channels into comparable text. The tests round-trip exports, check
 * that every refusal names its line and column and leaves the base unchanged, and read hand-made
 * files from the csv data folder.
 */
#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/exchange/channelcsv.h"
#include "core/exchange/channelcsvcells.h"
#include "core/exchange/csvtable.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "support/chirpcolumnrules.h"
#include "support/testtree.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using ChannelCsv::Format;

namespace {

// The shipped factory configuration, made once.
const Configuration &factory()
{
    // Built on the first call and shared by every test after it; tests that change it work on
    // their own copy.
    static const Configuration config = [] {
        TestTree tree;
        tree.installReleaseData();
        return tree.demoRadioConfiguration();
    }();
    return config;
}

// Channels of a group, in position order, as they compare.
std::vector<ChannelEntry> groupOf(const Configuration &config, int band, int group)
{
    std::vector<ChannelEntry> entries;
    // Positions run from 1 to the group's channel count; entries stored past that count are not
    // compared.
    for (int p = 1; p <= config.channelCount(band, group); ++p)
        entries.push_back(config.channels.at(band, p, group));
    return entries;
}

// The same channels, a frequency stored with four decimals ("269650  ") or
// six ("26965000") counting as the same.
bool sameChannels(const Configuration &a, const Configuration &b)
{
    // Each cleaned frequency is padded with zeros to eight digits, so "269650" becomes "26965000".
    // The entries are taken by value, so the configurations being compared are left unchanged.
    const auto normal = [](std::vector<ChannelEntry> entries) {
        for (ChannelEntry &e : entries)
            e.Frequency.setText(e.Frequency.cleaned().leftJustified(8, u'0'));
        return entries;
    };
    for (int band = 0; band < Model::kBands; ++band) {
        for (int group = 1; group <= Model::kGroups; ++group) {
            // The check stops at the first group whose normalised channels differ.
            if (normal(groupOf(a, band, group)) != normal(groupOf(b, band, group)))
                return false;
        }
    }
    return true;
}

void setFrequency(ChannelEntry &e, const char *stored)
{
    // Stores the text as given, with no check, which lets tests place formula text or any digit
    // count in a channel.
    e.Frequency.set(stored);
}

// The factory configuration with CB DE (80 channels), CB UK and HF A filled
// so that every value of every channel field occurs: all tone types, the 38
// tones, the 104 codes, repeater shifts, on/off settings, usable tone sets and
// power levels, and frequencies of four and five decimals.
Configuration everyValue()
{
    Configuration config = factory();
    // The Roger values the settings allow. Channels cycle through this list, so each value in use
    // appears at least once.
    const QList<int> sets =
        ChannelDetails::storedValues(ChannelDetails::Field::Roger, config.settings);
    // k counts channels across all three fills, so the field cycles carry on from group to group
    // instead of starting again. With 140 channels (80 + 20 + 40), every one of the 38 tones and
    // 104 codes occurs.
    int k = 0;
    const auto fill = [&](int band, int group, int channels, qint64 firstHz, qint64 stepHz) {
        for (int n = 1; n <= channels; ++n, ++k) {
            ChannelEntry e;
            e.Number = qint16(n);
            e.InUse = 1;
            const qint64 hz = firstHz + (n - 1) * stepHz;
            // The frequency is built as whole MHz followed by six zero-padded digits. For example,
            // 26 565 000 Hz gives "26565000"; since hz % 100 is 0, six characters, "265650", are
            // stored. UK's 27 601 250 Hz keeps seven characters, "2760125".
            const QString mhz =
                QString::number(hz / 1'000'000) + u"%1"_s.arg(hz % 1'000'000, 6, 10, QChar(u'0'));
            // Four decimals where they suffice, as typing stores them.
            setFrequency(e, (hz % 100 == 0 ? mhz.left(6) : mhz.left(7)).toLatin1().constData());
            e.Cdt = qint16(k % 3);
            e.CtcIndex = qint16(k % 38);
            e.DcsIndex = qint16(k % 104);
            e.Rep = qint16(k % 3);
            e.Public = qint16(k % 2);
            // Public, Busy and HiCut change every 1, 2 and 4 channels, so every eight channels in
            // a row hold all eight on/off combinations.
            e.Busy = qint16((k / 2) % 2);
            e.HiCut = qint16((k / 4) % 2);
            e.Roger = qint16(sets[k % sets.size()]);
            e.Power = qint16(k % 3);
            config.channels.at(band, n, group) = e;
        }
        // The count is raised along with the data, so groupOf and the exports see the new
        // channels.
        config.settings.ChannelCount(band, group) = qint16(channels);
    };
    // DE runs from 26.565 to 27.355 MHz, UK from 27.60125 to 27.79125 MHz, and HF A from 25.615 to
    // 28.150 MHz in steps of 65 kHz.
    fill(0, 6, 80, 26'565'000, 10'000); // DE, from its own plan's start
    fill(0, 3, 20, 27'601'250, 10'000); // UK's own plan
    fill(1, 1, 40, 25'615'000, 65'000); // HF A across the band
    return config;
}

ChannelCsv::ImportResult importQj(const Configuration &base, const QByteArray &csv)
{
    // An empty target lets the rows choose their own band and group; English is chosen so messages
    // can be compared as text.
    return ChannelCsv::importChannels(base, csv, Format::Qj, {}, Language::English);
}

ChannelCsv::ImportResult importChirp(const Configuration &base, const QByteArray &csv, int band,
                                     int group)
{
    // The generic layout has no band or group columns, so the group its rows fill is passed in.
    return ChannelCsv::importChannels(base, csv, Format::Chirp, {band, group}, Language::English);
}

// A group's channels as "number frequency tone rep power", the frequency as
// its stored digits: "2 26975000 CTCSS 100.0 + Low", "3 26985000 DCS D754N - Low".
QStringList describe(const Configuration &config, int band, int group)
{
    QStringList lines;
    for (int p = 1; p <= config.channelCount(band, group); ++p) {
        const ChannelEntry &e = config.channels.at(band, p, group);
        // A Cdt of 1 is a CTCSS tone and 2 a DCS code, both looked up by index; any other value
        // prints as off.
        const QString tone = e.Cdt == 1   ? u"CTCSS "_s + ToneCodes::ctcssTones().value(e.CtcIndex)
                             : e.Cdt == 2 ? u"DCS "_s + ToneCodes::dcsCodes().value(e.DcsIndex)
                                          : u"off"_s;
        const QString rep = e.Rep == 1 ? u"+"_s : e.Rep == 2 ? u"-"_s : u"off"_s;
        // value() gives an empty text for a power outside 0..2 instead of failing.
        const QString power = QStringList{u"Low"_s, u"Mid"_s, u"High"_s}.value(e.Power);
        lines << u"%1 %2 %3 %4 %5"_s.arg(e.Number).arg(
            e.Frequency.cleaned().trimmed().leftJustified(8, u'0'), tone, rep, power);
    }
    return lines;
}

// Text as UTF-16, with or without its byte-order mark.
QByteArray utf16(const QByteArray &utf8, bool littleEndian, bool mark)
{
    // The byte-order mark is FF FE for little-endian and FE FF for big-endian.
    QByteArray bytes = mark ? QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
    // Each UTF-16 unit becomes two bytes in the chosen order. This lets tests build the Unicode
    // text a spreadsheet saves, without files.
    for (const QChar c : QString::fromUtf8(utf8)) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// The newer release's heading of the generic layout.
const QByteArray kNewer = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                          "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                          "RPT1CALL,RPT2CALL,DVCODE\n";
// A file of tests/core/data/csv.
QByteArray dataFile(const QString &name)
{
    // Gives empty bytes when the file cannot be opened; realFiles refuses an empty result before
    // it imports.
    QFile file(QStringLiteral(QJ_CSV_FILES) + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The factory configuration without a channel in any group.
Configuration withoutChannels()
{
    // Only the counts drop to zero; the channel data stays stored behind them.
    Configuration config = factory();
    for (int band = 0; band < Model::kBands; ++band) {
        for (int group = 1; group <= Model::kGroups; ++group)
            config.settings.ChannelCount(band, group) = 0;
    }
    return config;
}

// describe() of every group that holds channels, each line after "CB EU ".
QStringList describeAll(const Configuration &config)
{
    QStringList lines;
    for (int band = 0; band < Model::kBands; ++band) {
        // Goes up to the band's own number of groups from RadioGroups, so the labels come from
        // ChannelCsv's band and group names.
        for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
            for (const QString &line : describe(config, band, group))
                lines << ChannelCsv::kBands.at(band) + u' ' + ChannelCsv::groupName(band, group) +
                             u' ' + line;
        }
    }
    return lines;
}

// The cells of line `line` (from 0) of a comma-separated export.
QList<QByteArray> exportedCells(const QByteArray &csv, int line)
{
    return csv.split('\n').value(line).trimmed().split(',');
}

// The refusal text shown when bytes cannot be read as UTF-8 or as UTF-16 with its mark.
const QString kNotUtf8 =
    u"the file is not UTF-8 text: save it from the spreadsheet as \"CSV UTF-8\" (or as Unicode "
    u"text, which keeps its byte-order mark) and import it again"_s;

} // namespace

// Channel lists as CSV: the exchange with spreadsheets and the generic layout.
class TstChannelCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the table reader and writer ----

    void readsRecords_data()
    {
        // Each record is written as its starting line, a colon, then its fields joined by '|'.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QStringList>("records"); // "line:field|field|..."
        QTest::newRow("LF, CRLF and lone CR")
            << u"a,b\nc,d\r\ne,f\rg,h"_s << QChar(u',')
            << QStringList{u"1:a|b"_s, u"2:c|d"_s, u"3:e|f"_s, u"4:g|h"_s};
        QTest::newRow("quotes hold separators, quotes and line breaks")
            << u"\"a,1\",\"say \"\"hi\"\"\"\n\"two\nlines\",x\ny,z\n"_s << QChar(u',')
            << QStringList{u"1:a,1|say \"hi\""_s, u"2:two\nlines|x"_s, u"4:y|z"_s};
        QTest::newRow("empty fields and a trailing separator")
            << u"a,,\n,b"_s << QChar(u',') << QStringList{u"1:a||"_s, u"2:|b"_s};
        QTest::newRow("blank lines are left out")
            << u"\na\n\n\r\nb\n\n"_s << QChar(u',') << QStringList{u"2:a"_s, u"5:b"_s};
        QTest::newRow("semicolons keep decimal commas")
            << u"x;26,965\n"_s << QChar(u';') << QStringList{u"1:x|26,965"_s};
        QTest::newRow("tabs, as the clipboard has them")
            << u"EU\t1\t26.965\n"_s << QChar(u'\t') << QStringList{u"1:EU|1|26.965"_s};
    }
    void readsRecords()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(QStringList, records);
        // parse takes text and a separator given by the caller; read, used elsewhere, takes bytes
        // and finds both the encoding and the separator itself.
        const CsvTable::Table table = CsvTable::parse(text, separator);
        QVERIFY(!table.problem);
        QStringList got;
        for (const CsvTable::Record &r : table.records)
            got << QString::number(r.line) + u':' + r.fields.join(u'|');
        QCOMPARE(got, records);
    }

    void refusesBrokenTables_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        using P = CsvTable::Problem;
        QTest::newRow("unclosed quote")
            << QByteArray("a,b\nc,\"d\ne\n") << int(P::UnclosedQuote) << 2 << 2;
        QTest::newRow("text after a quote")
            << QByteArray("a,b\n\"c\"x,d\n") << int(P::TextAfterQuote) << 2 << 1;
        // Encoding problems give the line and column 0.
        QTest::newRow("not UTF-8") << QByteArray("a,b\nc,d\ne,\xff\n") << int(P::NotUtf8) << 3 << 0;
        // kMaxFields commas make kMaxFields + 1 fields, one over the limit, reported at that
        // column.
        QTest::newRow("too many fields") << QByteArray(CsvTable::kMaxFields, ',')
                                         << int(P::TooManyFields) << 1 << CsvTable::kMaxFields + 1;
        QByteArray lines;
        // kMaxRecords + 1 lines of "a" exceed the record limit on the last line.
        for (int k = 0; k <= CsvTable::kMaxRecords; ++k)
            lines += "a\n";
        QTest::newRow("too many records")
            << lines << int(P::TooManyRecords) << CsvTable::kMaxRecords + 1 << 0;
        QTest::newRow("too large")
            << QByteArray(CsvTable::kMaxBytes + 1, 'a') << int(P::TooLarge) << 0 << 0;
    }
    void refusesBrokenTables()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        QFETCH(int, line);
        QFETCH(int, column);
        const CsvTable::Table table = CsvTable::read(bytes);
        QVERIFY(table.problem);
        QCOMPARE(int(*table.problem), problem);
        QCOMPARE(table.problemLine, line);
        QCOMPARE(table.problemColumn, column);
        // A refused table carries no records at all, not even those before the problem.
        QVERIFY(table.records.empty());
    }

    void writtenFieldsReadBack()
    {
        // The fields hold the separators, a quote, outer blanks, a line break, an empty field and
        // CJK text; each must come back exactly.
        const std::vector<QStringList> records{
            {u"plain"_s, u"a,b"_s, u"say \"hi\""_s, u" padded "_s},
            {u"two\nlines"_s, QString(), u"a;b"_s, u"汉字"_s}};
        for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
            const QByteArray bytes = CsvTable::write(records, separator);
            // The writer adds no UTF-8 byte-order mark.
            QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
            const CsvTable::Table table = CsvTable::read(bytes);
            QVERIFY(!table.problem);
            // read must find the separator that write used.
            QCOMPARE(table.separator, separator);
            QCOMPARE(table.records.size(), records.size());
            for (std::size_t k = 0; k < records.size(); ++k)
                QCOMPARE(table.records[k].fields, records[k]);
        }
    }

    // A cell a spreadsheet would evaluate is written behind an apostrophe and
    // read back as it was; numbers and lone signs are data and stay bare.
    void formulaCellsAreWrittenAsText_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("written"); // with ',' as the separator
        QTest::newRow("=") << u"=1+1"_s << QByteArray("'=1+1");
        QTest::newRow("+") << u"+1+1"_s << QByteArray("'+1+1");
        QTest::newRow("-") << u"-1+1"_s << QByteArray("'-1+1");
        QTest::newRow("@") << u"@SUM(A1)"_s << QByteArray("'@SUM(A1)");
        QTest::newRow("tab") << u"\t-1+1"_s << QByteArray("'\t-1+1");
        // A leading CR gets the apostrophe and is also quoted, because it breaks the line.
        QTest::newRow("CR") << u"\r=1"_s << QByteArray("\"'\r=1\"");
        QTest::newRow("quoted for its comma") << u"=A1,B1"_s << QByteArray("\"'=A1,B1\"");
        // The apostrophe goes in front of one that is already there, since the cell without it
        // would read back as "=1". "'abc" stays bare because the text after its apostrophe is not
        // formula-like.
        QTest::newRow("an apostrophe already there") << u"'=1"_s << QByteArray("''=1");
        QTest::newRow("two already there") << u"''-x"_s << QByteArray("'''-x");
        // Numbers and a lone sign stay bare, while "-1.2.3" is guarded because it is not a number.
        QTest::newRow("negative number") << u"-12.5"_s << QByteArray("-12.5");
        QTest::newRow("signed whole number") << u"+3"_s << QByteArray("+3");
        QTest::newRow("lone plus") << u"+"_s << QByteArray("+");
        QTest::newRow("lone minus") << u"-"_s << QByteArray("-");
        QTest::newRow("not quite a number") << u"-1.2.3"_s << QByteArray("'-1.2.3");
        QTest::newRow("apostrophe before text") << u"'abc"_s << QByteArray("'abc");
        QTest::newRow("= inside") << u"a=b"_s << QByteArray("a=b");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void formulaCellsAreWrittenAsText()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, written);
        const std::vector<QStringList> records{{u"x"_s, cell, u"y"_s}};
        // The comma layout ends each record with CRLF.
        QCOMPARE(CsvTable::write(records, u','), "x," + written + ",y\r\n");
        // Whatever the separator, the reader removes exactly the apostrophe that the writer added.
        for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
            const CsvTable::Table table = CsvTable::read(CsvTable::write(records, separator));
            QVERIFY(!table.problem);
            QCOMPARE(table.records.size(), std::size_t(1));
            QCOMPARE(table.records.front().fields, records.front());
        }
    }

    // ---- export and import ----

    void exportThenImportIsTheIdentity_data()
    {
        QTest::addColumn<bool>("everyField");
        QTest::newRow("factory configuration") << false;
        QTest::newRow("every field value") << true;
    }
    void exportThenImportIsTheIdentity()
    {
        QFETCH(bool, everyField);
        const Configuration config = everyField ? everyValue() : factory();
        const QByteArray csv = ChannelCsv::exportChannels(config, Format::Qj, {});
        const auto result = importQj(config, csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        // A clean round trip raises no notice or warning.
        QVERIFY(result.notices.isEmpty() && result.warnings.isEmpty());
        QVERIFY(result.config.settings == config.settings);
        QVERIFY(result.config.channels == config.channels);
        // The import gives a tally for each of the radio's 13 groups, 7 + 6, including those it
        // leaves unchanged.
        QCOMPARE(result.tallies.size(), std::size_t(7 + 6)); // every group of the radio
        for (const ChannelCsv::GroupTally &t : result.tallies) {
            QVERIFY(!t.changedChannels());
            // Every channel of every group counts as unchanged.
            QCOMPARE(t.unchanged, config.channelCount(t.band, t.group));
        }

        // One group at a time in the generic layout gives the same.
        for (int band = 0; band < Model::kBands; ++band) {
            // Each group is exported alone in the generic layout and imported back into the same
            // group.
            for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
                const QByteArray chirp =
                    ChannelCsv::exportChannels(config, Format::Chirp, {band, group});
                const auto back = importChirp(config, chirp, band, group);
                QVERIFY2(back.ok, qPrintable(back.errors.join(u'\n')));
                QVERIFY(back.config.channels == config.channels);
                QVERIFY(back.config.settings == config.settings);
            }
        }
    }

    // The channel file holds text, which another program can make a formula.
    // Both layouts write it as text and our repeater shifts as they are, and
    // an import reads back the stored text, not the guard.
    void exportedFormulasStayText()
    {
        Configuration config = factory();
        // The stored frequency text itself looks like a formula.
        setFrequency(config.channels.at(0, 1, 1), "=1+1");
        setFrequency(config.channels.at(0, 2, 1), "\t-1+1");
        config.channels.at(0, 3, 1).Rep = 1;
        config.channels.at(0, 4, 1).Rep = 2;
        const QList<QByteArray> qj =
            ChannelCsv::exportChannels(config, Format::Qj, {0, 1}).split('\n');
        // Column 4 of the own layout is Frequency: the formula is written behind an apostrophe.
        QVERIFY(qj.value(1).startsWith("CB,EU,1,'=1+1,"));
        QVERIFY(qj.value(2).startsWith("CB,EU,2,'\t-1+1,"));
        // A repeater shift of "+" or "-" is a lone sign, so it stays bare in field 7 of the own
        // layout and field 3 of the generic one.
        QCOMPARE(qj.value(3).split(',').value(7), "+");
        QCOMPARE(qj.value(4).split(',').value(7), "-");
        const QList<QByteArray> chirp =
            ChannelCsv::exportChannels(config, Format::Chirp, {0, 1}).split('\n');
        QVERIFY(chirp.value(1).startsWith("1,,'=1+1,"));
        QVERIFY(chirp.value(2).startsWith("2,,'\t-1+1,"));
        QCOMPARE(chirp.value(3).split(',').value(3), "+");
        QCOMPARE(chirp.value(4).split(',').value(3), "-");

        const auto back = importQj(config, ChannelCsv::exportChannels(config, Format::Qj, {0, 1}));
        // One refused row makes the whole import fail.
        QVERIFY(!back.ok);
        QCOMPARE(back.errors.value(0),
                 u"line 2, column 4 (Frequency): \"=1+1\" is not a frequency in MHz"_s);
    }

    // Imported into a configuration that lacks them, the rows make the same
    // channels: the file carries every field, not just the differences.
    void importBuildsTheChannelsOfTheFile()
    {
        const Configuration source = everyValue();
        const QByteArray csv = ChannelCsv::exportChannels(source, Format::Qj, {});
        // Importing into the factory configuration must build every channel of the file, including
        // those the factory lacks.
        const auto result = importQj(factory(), csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        // sameChannels is used because the imported frequency text may be padded differently from
        // what everyValue stored.
        QVERIFY(sameChannels(result.config, source));
    }

    void exportWritesTheDocumentedColumns()
    {
        Configuration config = factory();
        // Each field is set to a known value so the expected row below can be checked cell by
        // cell.
        ChannelEntry &e = config.channels.at(0, 1, 1); // CB EU channel 1
        setFrequency(e, "269650");
        e.Cdt = 2;
        e.CtcIndex = 37;
        e.DcsIndex = 0;
        e.Rep = 2;
        e.Public = 1;
        e.Busy = 0;
        e.HiCut = 0;
        e.Roger = 0;
        e.Power = 1;
        const QList<QByteArray> lines =
            ChannelCsv::exportChannels(config, Format::Qj, {0, 1}).split('\n');
        QCOMPARE(lines.value(0), "Band,Group,Channel,Frequency,ToneType,CTCSS,DCS,Rep,Public,"
                                 "Busy,HiCut,Roger,Power\r");
        // A Cdt of 2 prints as DCS, CtcIndex 37 as 250.3, the last of 38 tones, DcsIndex 0 as
        // D023N, Rep 2 as "-", Public 1 as On and Power 1 as Mid.
        QCOMPARE(lines.value(1), "CB,EU,1,26.965,DCS,250.3,D023N,-,On,Off,Off,Off,Mid\r");
        // There is one line for the heading, one per channel, and an empty piece after the final
        // line break.
        QCOMPARE(lines.size(), factory().channelCount(0, 1) + 2);

        const QList<QByteArray> chirp =
            ChannelCsv::exportChannels(config, Format::Chirp, {0, 1}).split('\n');
        QCOMPARE(chirp.value(0), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                 "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,"
                                 "Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r");
        // The same channel in the generic layout gives Duplex "-" with an offset of 0.1, mode DTCS
        // with both tone columns 250.3, code 023 NN both ways, Tone->Tone, and Mid as 2.0W.
        QCOMPARE(chirp.value(1), "1,,26.965000,-,0.100000,DTCS,250.3,250.3,023,NN,023,Tone->Tone,"
                                 "FM,5.00,,2.0W,,,,,\r");
        // Without a group the generic layout has nothing to hold.
        QCOMPARE(ChannelCsv::exportChannels(config, Format::Chirp, {0, {}}).count('\n'), 1);
    }

    void everyErrorNamesLineAndColumnAndAppliesNothing_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("errors");
        // Only these four columns are required: rows that stop after Frequency are accepted.
        const QByteArray head = "Band,Group,Channel,Frequency,ToneType,CTCSS,DCS,Rep,Public,Busy,"
                                "HiCut,Roger,Power\n";
        // A valid row, so that each error row below is checked alongside rows that pass.
        const QByteArray ok = "CB,EU,2,26.975,Off,67.0,D023N,Off,Off,Off,Off,Off,Low\n";
        QTest::newRow("band") << head + "VHF,EU,1,26.965\n" + ok
                              << QStringList{
                                     u"line 2, column 1 (Band): \"VHF\" is not a Band value"_s};
        // A is a group of the HF band, so under CB it is not a Group value.
        QTest::newRow("group of the other band")
            << head + ok + "CB,A,1,26.965\n"
            << QStringList{u"line 3, column 2 (Group): \"A\" is not a Group value"_s};
        // A channel 0, one past each group's count, and the text "%2", which must appear in the
        // message as written.
        QTest::newRow("channel beyond the group")
            << head + "CB,EU,41,26.965\nCB,DE,81,26.965\nCB,IN,0,26.965\nCB,I2,%2,26.965\n"
            << QStringList{u"line 2, column 3 (Channel): channel 41 is outside group EU (1..40)"_s,
                           u"line 3, column 3 (Channel): channel 81 is outside group DE (1..80)"_s,
                           u"line 4, column 3 (Channel): channel 0 is outside group IN (1..40)"_s,
                           u"line 5, column 3 (Channel): channel %2 is outside group I2 (1..40)"_s};
        QTest::newRow("frequency not a number")
            << head + "CB,EU,1,27 MHz\n"
            << QStringList{u"line 2, column 4 (Frequency): \"27 MHz\" is not a frequency in MHz"_s};
        // The quoted cell of 5000 characters, with a line break inside, is quoted in the message
        // only up to its first 32 characters and then "…".
        QTest::newRow("a long cell is cut in the message")
            << head + "CB,EU,1,\"" + QByteArray(5000, 'x') + "\nx\"\n"
            << QStringList{u"line 2, column 4 (Frequency): \""_s + QString(32, u'x') +
                           u"…\" is not a frequency in MHz"_s};
        // Three rows give two errors: 26.600 MHz lies inside DE's plan, which starts at 26.565
        // MHz.
        QTest::newRow("frequency outside the group's plan")
            << head + "CB,EU,1,26.600\nCB,DE,1,26.600\nHF,B,1,28.400\n"
            << QStringList{
                   u"line 2, column 4 (Frequency): 26.600 MHz is outside the plan of group EU "
                   u"(26.965–27.405 MHz)"_s,
                   u"line 4, column 4 (Frequency): 28.400 MHz is outside the plan of group B "
                   u"(25.615–28.305 MHz)"_s};
        // Every bad cell of one row is reported, in column order.
        QTest::newRow("values outside their lists")
            << head + "CB,EU,1,26.965,Tone,67.1,D024N,x,yes,2,On,9,Max\n"
            << QStringList{u"line 2, column 5 (ToneType): \"Tone\" is not a ToneType value"_s,
                           u"line 2, column 6 (CTCSS): \"67.1\" is not one of the radio's 38 "
                           u"CTCSS tones (67.0 … 250.3 Hz); the nearest is 67.0 Hz"_s,
                           u"line 2, column 7 (DCS): \"D024N\" is not one of the radio's 104 DCS "
                           u"codes (D023N … D754N)"_s,
                           u"line 2, column 8 (Rep): \"x\" is not a Rep value"_s,
                           u"line 2, column 9 (Public): \"yes\" is not a Public value"_s,
                           u"line 2, column 10 (Busy): \"2\" is not a Busy value"_s,
                           u"line 2, column 12 (Roger): \"9\" is not a Roger value"_s,
                           u"line 2, column 13 (Power): \"Max\" is not a Power value"_s};
        QTest::newRow("duplicate channel")
            << head + ok + "cb,eu,2,26.985\n"
            << QStringList{u"line 3, column 3 (Channel): channel 2 of group EU appears again "
                           u"(first on line 2)"_s};
        QTest::newRow("required value empty")
            << head + "CB,EU,1,\n"
            << QStringList{u"line 2, column 4 (Frequency): Frequency is empty"_s};
        // A decimal comma in a comma file splits the frequency into a fifth value that has no
        // heading.
        QTest::newRow("more values than headings: a decimal comma in a comma file")
            << QByteArray("Band,Group,Channel,Frequency\nCB,EU,1,26,965\n")
            << QStringList{u"line 2, column 5: more values than headings"_s};
        QTest::newRow("required column missing")
            << QByteArray("Band,Group,Frequency\nCB,EU,26.965\n")
            << QStringList{u"line 1: the column Channel is missing"_s};
        // Headings match in any case, so "power" and "Power" are the same column, reported at its
        // second use.
        QTest::newRow("column twice")
            << QByteArray("Band,Group,Channel,Frequency,power,Power\n")
            << QStringList{u"line 1, column 6 (Power): the column Power appears twice"_s};
        QTest::newRow("quote left open")
            << head + ok + "CB,EU,3,\"27.005\n"
            << QStringList{u"line 3, column 4: a quoted value is not closed"_s};
        QTest::newRow("not UTF-8") << head + ok + "CB,EU,3,27.005,\xc0\n"
                                   << QStringList{u"line 3: the file is not UTF-8 text"_s};
        QTest::newRow("no heading")
            << QByteArray("\n\n") << QStringList{u"line 1: the file has no heading line"_s};
        QTest::newRow("comments only") << QByteArray("# Band,Group,Channel,Frequency\n")
                                       << QStringList{u"line 1: the file has no heading line"_s};
        QTest::newRow("comment lines count")
            << QByteArray("# one\r\nBand,Group,Channel,Frequency\r\n# two, three\r\n"
                          "CB,EU,41,26.965\r\n")
            << QStringList{u"line 4, column 3 (Channel): channel 41 is outside group EU"_s};
    }
    void everyErrorNamesLineAndColumnAndAppliesNothing()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, errors);
        // All errors are collected before anything is refused, and a refused import returns the
        // base as it was, with no tallies.
        const auto result = importQj(factory(), csv);
        QVERIFY(!result.ok);
        QCOMPARE(result.errors.size(), errors.size());
        for (qsizetype k = 0; k < errors.size(); ++k)
            QVERIFY2(result.errors[k].startsWith(errors[k]), qPrintable(result.errors[k]));
        QVERIFY(result.config.settings == factory().settings);
        QVERIFY(result.config.channels == factory().channels);
        QVERIFY(result.tallies.empty());
    }

    void messagesInChinese()
    {
        // The own layout refuses the row in Chinese, with the same line, column and channel range.
        const auto result =
            ChannelCsv::importChannels(factory(), "Band,Group,Channel,Frequency\nCB,EU,41,26.965\n",
                                       Format::Qj, {}, Language::Chinese);
        QCOMPARE(result.errors,
                 QStringList{u"第 2 行，第 3 列（Channel）：信道 41 超出组 EU 的范围（1..40）"_s});

        // The texts of the generic layout's notices and refusals.
        const QByteArray generic = "Location,Frequency,Duplex,Offset,Tone,cToneFreq,DtcsCode\n"
                                   "1,26.965,+,0,TSQL,159.8,023\n2,26.975,-,,DTCS,88.5,645\n";
        // The generic layout's refusals and notices also come in Chinese: 159.8 Hz leads to 162.2
        // Hz, and 645 is not a code.
        const auto refused = ChannelCsv::importChannels(factory(), generic, Format::Chirp, {0, 1},
                                                        Language::Chinese);
        QCOMPARE(refused.errors,
                 (QStringList{u"第 2 行，第 6 列（cToneFreq）：“159.8”不是电台的 38 个 CTCSS "
                              u"亚音之一（67.0 … 250.3 Hz）；最接近的是 162.2 Hz"_s,
                              u"第 3 行，第 7 列（DtcsCode）：“645”不是电台的 104 个 DCS "
                              u"数字码之一（023 … 754）"_s}));
        QCOMPARE(refused.notices,
                 (QStringList{u"第 2 行，第 4 列（Offset）：没有偏移的 Duplex + 在接收频率上发射；"
                              u"已取为 Rep +，即电台的中继频差 0.1 MHz"_s,
                              u"第 3 行，第 4 列（Offset）：没有偏移的 Duplex - 在接收频率上发射；"
                              u"已取为 Rep -，即电台的中继频差 0.1 MHz"_s}));
        Configuration base = factory();
        // Three CB EU channels exported in the generic layout and imported back: the tally text
        // counts all three as left as they were.
        base.settings.ChannelCount(0, 1) = 3;
        const auto tally = ChannelCsv::importChannels(
            base, ChannelCsv::exportChannels(base, Format::Chirp, {0, 1}), Format::Chirp, {0, 1},
            Language::Chinese);
        QCOMPARE(ChannelCsv::tallyText(tally.tallies.at(0), Language::Chinese),
                 u"CB EU：新增 0，修改 0，3 个保持原样，删除 0"_s);
    }

    // A group left without a channel numbered 40 or less goes off while the
    // band has another valid group with one, and is refused otherwise.
    void groupsKeepALowChannel()
    {
        // DE gets only channels 41 and 50, so no channel numbered 40 or less is left.
        const QByteArray onlyHigh = "Band,Group,Channel,Frequency\nCB,DE,41,26.965\nCB,DE,50,27\n";
        Configuration base = factory();
        // DE (group 6) is CB's work group before the import.
        base.settings.OptionFeatures.WorkGroup(0) = 6;
        const auto switched = importQj(base, onlyHigh);
        QVERIFY2(switched.ok, qPrintable(switched.errors.join(u'\n')));
        // DE is switched off and the work group moves to the first valid group, with a notice
        // instead of an error.
        QCOMPARE(switched.config.settings.OptionFeatures.GroupValid(0, 6), 0);
        QCOMPARE(switched.notices,
                 QStringList{u"group DE has no channel numbered 40 or less now and is switched "
                             u"off"_s});
        QCOMPARE(switched.config.settings.OptionFeatures.WorkGroup(0), 1); // first valid one
        QCOMPARE(switched.config.settings.OptionFeatures.WorkChannel(0, 6), 0);

        // With DE as CB's only valid group, switching it off would leave the band with no valid
        // group, so the same file is refused.
        for (int group = 1; group <= RadioGroups::kCbGroups; ++group)
            base.settings.OptionFeatures.GroupValid(0, group) = group == RadioGroups::kCbDe ? 1 : 0;
        const auto refused = importQj(base, onlyHigh);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.errors,
                 QStringList{u"line 2, column 3 (Channel): group DE would have no channel "
                             u"numbered 40 or less, and no other group of the "
                             u"band has one"_s});
        // The refused import returns the base unchanged.
        QVERIFY(refused.config.settings == base.settings);
        QVERIFY(refused.config.channels == base.channels);
    }

    void rogerBeepNeedsASetInUse()
    {
        Configuration base = factory();
        const QList<int> sets =
            ChannelDetails::storedValues(ChannelDetails::Field::Roger, base.settings);
        int unused = 0;
        // The lowest tone set from 1 to 8 that no channel uses. The test is skipped when every set
        // is in use.
        for (int set = 1; set <= 8 && unused == 0; ++set)
            unused = sets.contains(set) ? 0 : set;
        if (unused == 0)
            QSKIP("every tone set is in use in the factory configuration");
        // Row 2 of the file names the unused set and row 3 names a set in use; only the first is
        // refused.
        const QByteArray csv = "Band,Group,Channel,Frequency,Roger\nCB,EU,1,26.965," +
                               QByteArray::number(unused) + "\nCB,EU,2,26.975," +
                               QByteArray::number(sets.last()) + "\n";
        const auto result = importQj(base, csv);
        QCOMPARE(result.errors,
                 QStringList{u"line 2, column 5 (Roger): roger-beep tone set %1 is not in "
                             u"use"_s.arg(unused)});
        // A channel that already refers to it keeps it.
        base.channels.at(0, 1, 1).Roger = qint16(unused);
        QVERIFY(importQj(base, csv).ok);
    }

    // Rows replace their groups in channel order; other groups stay; optional
    // columns left out keep the channel's values, and a new channel starts off.
    void importReplacesGroupsAndKeepsWhatTheFileLeavesOut()
    {
        Configuration base = factory();
        // The base's three EU channels are stored as 26.9750, 26.9850 and 26.9950 MHz, each with
        // DCS 5, Busy on and High power.
        base.settings.ChannelCount(0, 1) = 3; // EU: channels 1, 2, 3
        for (int n = 1; n <= 3; ++n) {
            ChannelEntry &e = base.channels.at(0, n, 1);
            e = ChannelEntry{};
            e.Number = qint16(n);
            e.InUse = 1;
            setFrequency(e, QByteArray::number(269650 + 100 * n).constData());
            e.Cdt = 2;
            e.DcsIndex = 5;
            e.Busy = 1;
            e.Power = 2;
        }
        base.settings.OptionFeatures.WorkChannel(0, 1) = 1;
        // The file has a UTF-8 mark, quoted and differently cased headings, its own column order
        // and an unknown Note column. It adds channel 9, keeps 3, moves 2 and leaves out 1.
        const QByteArray csv = "\xEF\xBB\xBF"
                               "\"Frequency\",\"CHANNEL\",band,group,Note\r\n"
                               "27.0050,9,CB,EU,\"new, at the end\"\r\n"
                               "26.9950,3,CB,EU,\r\n"       // the same frequency: unchanged
                               "27.0000,2,CB,EU,moved\r\n"; // channel 1 is left out
        const auto result = importQj(base, csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(result.warnings, QStringList{u"line 1, column 5 (Note): unknown column \"Note\" "
                                              u"ignored"_s});
        const Configuration &after = result.config;
        // Channel 1 is removed and 9 is added, so the group still holds three channels, now sorted
        // by number: 2, 3, 9.
        QCOMPARE(after.channelCount(0, 1), 3);
        QCOMPARE(after.channels.at(0, 1, 1).Number, 2);
        // 27.0000 MHz is stored as six digits padded with two blanks.
        QCOMPARE(after.channels.at(0, 1, 1).Frequency.text(), u"270000  "_s);
        QCOMPARE(after.channels.at(0, 2, 1), base.channels.at(0, 3, 1));
        const ChannelEntry &fresh = after.channels.at(0, 3, 1);
        QCOMPARE(fresh.Number, 9);
        QCOMPARE(fresh.InUse, 1);
        QCOMPARE(fresh.Frequency.text(), u"270050  "_s);
        // The new channel starts with zero in every field the file leaves out, while the changed
        // channel 2 keeps the base's values there.
        QVERIFY(fresh.Cdt == 0 && fresh.DcsIndex == 0 && fresh.Busy == 0 && fresh.Power == 0);
        const ChannelEntry &kept = after.channels.at(0, 1, 1);
        QVERIFY(kept.Cdt == 2 && kept.DcsIndex == 5 && kept.Busy == 1 && kept.Power == 2);
        // The work channel was 1, now gone: the group's first low channel.
        QCOMPARE(after.settings.OptionFeatures.WorkChannel(0, 1), 2);
        // The fields are band, group, added, changed, unchanged, kept-unnamed and removed, here 1,
        // 1, 1, 0 and 1.
        QCOMPARE(result.tallies, (std::vector<ChannelCsv::GroupTally>{{0, 1, 1, 1, 1, 0, 1}}));
        QCOMPARE(ChannelCsv::tallyText(result.tallies.front(), Language::English),
                 u"CB EU: 1 added, 1 changed, 1 left as they were, 1 removed"_s);
        // Every other group of both bands is left as it was.
        for (int group = 2; group <= Model::kGroups; ++group)
            QCOMPARE(groupOf(after, 0, group), groupOf(base, 0, group));
        for (int group = 1; group <= Model::kGroups; ++group)
            QCOMPARE(groupOf(after, 1, group), groupOf(base, 1, group));
    }

    void semicolonsAndDecimalCommas()
    {
        // With semicolons as the separator, commas are decimal marks, in the frequency and in the
        // CTCSS tone alike.
        const QByteArray csv = "Band;Group;Channel;Frequency;CTCSS;ToneType\n"
                               "CB;EU;1;26,975;88,5;CTCSS\n"
                               "CB;UK;2;\"27,70125\";67.0;Off\n";
        const auto result = importQj(factory(), csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        const ChannelEntry &eu = result.config.channels.at(0, 1, 1);
        QCOMPARE(eu.Frequency.text(), u"269750  "_s);
        QCOMPARE(ToneCodes::ctcssTones().at(eu.CtcIndex), u"88.5"_s);
        // UK's 27.70125 MHz, five decimals, is stored as seven digits and one blank.
        QCOMPARE(result.config.channels.at(0, 1, 3).Frequency.text(), u"2770125 "_s);
    }

    void offRasterFrequenciesAreSnappedAndListed()
    {
        // 26.9771 is snapped to 26.975 with a notice, and 26.965000000000003 to 26.965 without
        // one. UK's 27.6113 is snapped to 27.61125 on UK's own raster.
        const QByteArray csv = "Band,Group,Channel,Frequency\n"
                               "CB,EU,1,26.9771\n"
                               "CB,EU,2,26.965000000000003\n"
                               "CB,UK,3,27.6113\n";
        const auto result = importQj(factory(), csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(
            result.notices,
            (QStringList{u"line 2, column 4 (Frequency): 26.9771 MHz is not on the channel raster: "
                         u"26.975 MHz taken"_s,
                         u"line 4, column 4 (Frequency): 27.6113 MHz is not on the channel raster: "
                         u"27.61125 MHz taken"_s}));
        QCOMPARE(result.config.channels.at(0, 1, 1).Frequency.text(), u"269750  "_s);
        QCOMPARE(result.config.channels.at(0, 2, 1).Frequency.text(), u"269650  "_s);
        QCOMPARE(result.config.channels.at(0, 1, 3).Frequency.text(), u"2761125 "_s);
    }

    // ---- the generic layout as other programs write it ----

    void genericRowsMapToChannels_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("channels"); // CB EU afterwards, see describe()
        QTest::addColumn<QStringList>("notices");
        // The older heading has no RxDtcsCode, CrossMode, Power or DVCODE.
        const QByteArray older = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                 "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,"
                                 "RPT2CALL\n";
        const QString olderIgnored =
            u"columns the radio has no field for were ignored: Name, Mode, TStep, Skip, Comment, "
            u"URCALL, RPT1CALL, RPT2CALL"_s;
        // Without a Power column every channel is Low. Row 2's TSQL becomes CTCSS 100.0 from
        // cToneFreq, and row 3's DTCS code 754 becomes D754N.
        QTest::newRow("older layout, from 1, no Power")
            << older + "1,EU 1,26.965000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,\n"
                       "2,EU 2,26.975000,+,0.100000,TSQL,88.5,100.0,023,NN,FM,5.00,,,,,\n"
                       "3,,26.985000,-,0.000000,DTCS,88.5,88.5,754,NN,FM,5.00,S,,,,\n"
            << QStringList{u"1 26965000 off off Low"_s, u"2 26975000 CTCSS 100.0 + Low"_s,
                           u"3 26985000 DCS D754N - Low"_s}
            << QStringList{olderIgnored,
                           u"line 4, column 5 (Offset): Duplex - without an offset sends on the "
                           u"receive frequency; taken as Rep -, the radio's repeater shift of "
                           u"0.1 MHz"_s};
        QTest::newRow("newer layout, from 0, watts, cross modes")
            << kNewer + "0,,26.965000,,0.000000,Cross,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,"
                        "4.0W,,,,,\n"
                        "1,,26.975000,,0.000000,Cross,88.5,88.5,047,NN,047,DTCS->DTCS,FM,5.00,,"
                        "0.5W,,,,,\n"
                        "2,,26.985000,,0.000000,Cross,103.5,88.5,023,NN,023,Tone->,FM,5.00,,"
                        "1.5W,,,,,\n"
                        "3,,27.005000,,0.000000,Cross,88.5,88.5,125,NN,023,DTCS->,FM,5.00,,"
                        "2.5W,,,,,\n"
                        "4,,27.015000,,0.000000,Tone,123.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,"
                        "3.1 W,,,,,\n"
                        "5,,27.025000,,0.000000,,123.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,"
                        "50W,,,,,\n"
            << QStringList{u"1 26965000 CTCSS 88.5 off High"_s,  u"2 26975000 DCS D047N off Low"_s,
                           u"3 26985000 CTCSS 103.5 off Low"_s,  u"4 27005000 DCS D125N off Mid"_s,
                           u"5 27015000 CTCSS 123.0 off High"_s, u"6 27025000 off off High"_s}
            << QStringList{olderIgnored + u", DVCODE"_s,
                           u"the Locations start at 0: every row moves up by one (Location 0 is "
                           u"channel 1)"_s,
                           u"Tone sends the tone only; the radio's tone squelch also listens for "
                           u"it (lines 4–6)"_s};
        // Power names match in any case: MED, Medium and mid all give Mid.
        const QByteArray names = "Frequency,Power,Location\r\n26.965,high,1\r\n26.975,MED,2\r\n"
                                 "26.985,Medium,3\r\n27.005,mid,4\r\n27.015,LOW,5\r\n";
        QTest::newRow("byte-order mark, CRLF, level names in any case, any column order")
            << "\xEF\xBB\xBF" + names
            << QStringList{u"1 26965000 off off High"_s, u"2 26975000 off off Mid"_s,
                           u"3 26985000 off off Mid"_s, u"4 27005000 off off Mid"_s,
                           u"5 27015000 off off Low"_s}
            << QStringList{};
        // A Duplex of "-" with an offset of 0.1, the radio's own shift, gives Rep "-" with no
        // notice, and 5 W is High.
        const QByteArray unicodeText = "Location\tFrequency\tDuplex\tOffset\tPower\r\n"
                                       "1\t26.965\t-\t0.1\t5 W\r\n";
        QTest::newRow("UTF-16 little-endian with its mark, tabs")
            << utf16(unicodeText, true, true) << QStringList{u"1 26965000 off - High"_s}
            << QStringList{};
        QTest::newRow("UTF-16 big-endian with its mark, tabs")
            << utf16(unicodeText, false, true) << QStringList{u"1 26965000 off - High"_s}
            << QStringList{};
        const QString noOffset = u"Duplex %1 without an offset sends on the receive frequency; "
                                 u"taken as Rep %1, the radio's repeater shift of 0.1 MHz"_s;
        // An offset of "0", empty or 0.000000 takes the radio's shift with a notice; 0.1 needs
        // none.
        QTest::newRow("Duplex without an offset, in the Offset column or without one")
            << QByteArray("Location,Frequency,Duplex,Offset,Tone,rToneFreq\n"
                          "1,26.965,+,0,Tone,88.5\n2,26.975,-,,,\n3,26.985,+,0.1,,\n"
                          "4,27.005,-,0.000000,,\n")
            << QStringList{u"1 26965000 CTCSS 88.5 + Low"_s, u"2 26975000 off - Low"_s,
                           u"3 26985000 off + Low"_s, u"4 27005000 off - Low"_s}
            << QStringList{u"line 2, column 4 (Offset): "_s + noOffset.arg(u"+"_s),
                           u"line 3, column 4 (Offset): "_s + noOffset.arg(u"-"_s),
                           u"line 5, column 4 (Offset): "_s + noOffset.arg(u"-"_s),
                           u"Tone sends the tone only; the radio's tone squelch also listens for "
                           u"it (line 2)"_s};
        QTest::newRow("Duplex in a file without an Offset column")
            << QByteArray("Location,Frequency,Duplex\n1,26.965,+\n")
            << QStringList{u"1 26965000 off + Low"_s}
            << QStringList{u"line 2, column 3 (Duplex): "_s + noOffset.arg(u"+"_s)};
        // Location 2 keeps its own channel, and Locations 100 and 101 take the free channels 1 and
        // 3 in row order.
        QTest::newRow("Locations beyond the group take the free channels")
            << QByteArray("Location,Frequency\n100,26.965\n2,26.975\n101,26.985\n")
            << QStringList{u"1 26965000 off off Low"_s, u"2 26975000 off off Low"_s,
                           u"3 26985000 off off Low"_s}
            << QStringList{u"line 2, column 1 (Location): Location 100 is outside group EU "
                           u"(1..40): channel 1 taken"_s,
                           u"line 4, column 1 (Location): Location 101 is outside group EU "
                           u"(1..40): channel 3 taken"_s};
    }
    void genericRowsMapToChannels()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, notices);
        // Every generic case goes into CB EU, band 0 and group 1.
        const auto result = importChirp(factory(), file, 0, 1);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(describe(result.config, 0, 1), channels);
        QCOMPARE(result.notices, notices);
        QVERIFY(result.warnings.isEmpty());
    }

    void genericRefusals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("errors");
        // The newer columns up to Power, without the ones the radio ignores.
        const QByteArray head = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Power\n";
        // 27.4051 MHz is just above EU's highest channel of 27.405 MHz.
        QTest::newRow("outside the group's plan")
            << head + "1,,27.4051,,,,,,,,,,\n"
            << QStringList{u"line 2, column 3 (Frequency): 27.4051 MHz is outside the plan of "
                           u"group EU (26.965–27.405 MHz)"_s};
        // Every bad cell of the row is reported, in column order, including a Location that is not
        // a number.
        QTest::newRow("every fault of a row")
            << head + "x,,27 MHz,split,,TSQL-R,,,,,,,Max\n"
            << QStringList{u"line 2, column 1 (Location): \"x\" is not a channel number"_s,
                           u"line 2, column 3 (Frequency): \"27 MHz\" is not a frequency in MHz"_s,
                           u"line 2, column 4 (Duplex): Duplex \"split\" is not something the "
                           u"radio holds (empty, + or -)"_s,
                           u"line 2, column 6 (Tone): the radio has no tone mode TSQL-R (empty, "
                           u"Tone, TSQL, DTCS or Cross)"_s,
                           u"line 2, column 13 (Power): \"Max\" is not a Power value (Low, Mid, "
                           u"Med, Medium, High, or watts such as 4.0W)"_s};
        QTest::newRow("transmitting off")
            << head + "1,,26.965,off,,,,,,,,,\n"
            << QStringList{u"line 2, column 4 (Duplex): Duplex \"off\" is not something the radio "
                           u"holds (empty, + or -)"_s};
        // Only the radio's own shift of 0.1 MHz is accepted.
        QTest::newRow("another repeater shift")
            << head + "1,,26.965,+,0.600000,,,,,,,,\n"
            << QStringList{u"line 2, column 5 (Offset): an offset of 0.600000 MHz does not match "
                           u"the radio's repeater shift of 0.1 MHz"_s};
        QTest::newRow("inverted code")
            << head + "1,,26.965,,,DTCS-R,,,023,NN,,,\n"
            << QStringList{u"line 2, column 6 (Tone): the radio has no tone mode DTCS-R (empty, "
                           u"Tone, TSQL, DTCS or Cross)"_s};
        QTest::newRow("reversed polarity")
            << head + "1,,26.965,,,DTCS,,,023,RN,,,\n"
            << QStringList{u"line 2, column 10 (DtcsPolarity): DCS polarity RN is not supported "
                           u"(only N)"_s};
        const QString crossText =
            u"the radio cannot hold Cross mode \"%1\": it sends and listens for one tone or one "
            u"code (Tone->Tone, DTCS->DTCS, Tone-> or DTCS->)"_s;
        QTest::newRow("cross that only listens")
            << head + "1,,26.965,,,Cross,88.5,88.5,023,NN,023,->Tone,\n"
            << QStringList{u"line 2, column 12 (CrossMode): "_s + crossText.arg(u"->Tone"_s)};
        QTest::newRow("cross from tone to code")
            << head + "1,,26.965,,,Cross,88.5,88.5,023,NN,023,Tone->DTCS,\n"
            << QStringList{u"line 2, column 12 (CrossMode): "_s + crossText.arg(u"Tone->DTCS"_s)};
        // Cross mode may send and listen on one tone only, so two different tones are refused at
        // cToneFreq.
        QTest::newRow("cross with two tones")
            << head + "1,,26.965,,,Cross,88.5,100.0,023,NN,023,Tone->Tone,\n"
            << QStringList{u"line 2, column 8 (cToneFreq): sends 88.5 Hz and listens for 100.0 Hz: "
                           u"the radio uses one tone both ways"_s};
        QTest::newRow("cross with two codes")
            << head + "1,,26.965,,,Cross,88.5,88.5,023,NN,047,DTCS->DTCS,\n"
            << QStringList{u"line 2, column 11 (RxDtcsCode): sends code 023 and listens for code "
                           u"047: the radio uses one code both ways"_s};
        // Tones inside the range name the nearest tone; 254.1 lies above the range, so it names
        // the top tone, 250.3 Hz.
        QTest::newRow("tones the radio lacks, inside and beyond its range")
            << head + "1,,26.965,,,TSQL,88.5,69.3,023,NN,023,,\n"
                      "2,,26.975,,,TSQL,88.5,159.8,023,NN,023,,\n"
                      "3,,26.985,,,Tone,254.1,88.5,023,NN,023,,\n"
            << QStringList{u"line 2, column 8 (cToneFreq): \"69.3\" is not one of the radio's 38 "
                           u"CTCSS tones (67.0 … 250.3 Hz); the nearest is 67.0 Hz"_s,
                           u"line 3, column 8 (cToneFreq): \"159.8\" is not one of the radio's 38 "
                           u"CTCSS tones (67.0 … 250.3 Hz); the nearest is 162.2 Hz"_s,
                           u"line 4, column 7 (rToneFreq): \"254.1\" is not one of the radio's 38 "
                           u"CTCSS tones (67.0 … 250.3 Hz); the nearest is 250.3 Hz"_s};
        QTest::newRow("not a tone") << head + "1,,26.965,,,TSQL,88.5,88.5 Hz,023,NN,023,,\n"
                                    << QStringList{u"line 2, column 8 (cToneFreq): \"88.5 Hz\" is "
                                                   u"not a CTCSS tone in Hz (67.0 … 250.3)"_s};
        // The message quotes each cell as written, "645" or "D645N".
        QTest::newRow("codes the radio lacks, quoted as written")
            << head + "1,,26.965,,,DTCS,88.5,88.5,645,NN,023,,\n"
                      "2,,26.975,,,DTCS,88.5,88.5,D645N,NN,023,,\n"
            << QStringList{u"line 2, column 9 (DtcsCode): \"645\" is not one of the radio's 104 "
                           u"DCS codes (023 … 754)"_s,
                           u"line 3, column 9 (DtcsCode): \"D645N\" is not one of the radio's 104 "
                           u"DCS codes (023 … 754)"_s};
        QTest::newRow("a tone left empty")
            << head + "1,,26.965,,,TSQL,88.5,,023,NN,023,,\n"
            << QStringList{u"line 2, column 8 (cToneFreq): cToneFreq is empty"_s};
        // A Cross row needs a CrossMode column; without one it is refused as a missing column on
        // the row's own line.
        QTest::newRow("cross in the older layout")
            << QByteArray("Location,Frequency,Tone\n1,26.965,Cross\n")
            << QStringList{u"line 2: the column CrossMode is missing"_s};
        QTest::newRow("Location twice")
            << QByteArray("Location,Frequency\n1,26.965\n1,26.975\n")
            << QStringList{u"line 3, column 1 (Location): Location 1 appears again (first on "
                           u"line 2)"_s};
        QByteArray tooMany = "Location,Frequency\n";
        QByteArray zeroTooMany = tooMany;
        for (int n = 1; n <= 41; ++n) {
            tooMany += QByteArray::number(n) + ",26.965\n";
            zeroTooMany += QByteArray::number(n - 1) + ",26.965\n";
        }
        const QString tooManyText = u"line 42, column 1 (Location): group EU holds 40 channels and "
                                    u"the file has 41 rows: this is the first that does not fit"_s;
        QTest::newRow("more rows than the group holds") << tooMany << QStringList{tooManyText};
        QTest::newRow("from 0, more rows than the group holds")
            << zeroTooMany << QStringList{tooManyText};
        // The byte \xe9 is Latin-1 text, not UTF-8.
        QTest::newRow("Latin-1 text") << head + "1,Caf\xe9,26.965,,,,,,,,,,\n"
                                      << QStringList{u"line 2: "_s + kNotUtf8};
        QTest::newRow("UTF-16 without its mark")
            << utf16(head + "1,,26.965,,,,,,,,,,\n", true, false)
            << QStringList{u"line 1: "_s + kNotUtf8};
        // An odd byte count cannot be UTF-16, so the refusal names no line.
        QTest::newRow("UTF-16 cut short")
            << utf16(head, true, true).chopped(1) << QStringList{kNotUtf8};
    }
    void genericRefusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, errors);
        const auto result = importChirp(factory(), file, 0, 1);
        QVERIFY(!result.ok);
        QCOMPARE(result.errors, errors);
        QVERIFY(result.config.settings == factory().settings);
        QVERIFY(result.config.channels == factory().channels);
        QVERIFY(result.tallies.empty());
    }

    // The watts of each level's limits and beyond; names as the level they say.
    void powerLevels_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("level"); // -1: not a power
        // Up to 1.5W is Low, up to 3.0W is Mid and above that is High. A name counts even with
        // text after it ("Mid 2W"), while a number without W, a negative value, an empty cell and
        // 12345W are refused.
        const std::vector<std::pair<const char16_t *, int>> cases{
            {u"0W", 0},    {u"0.5W", 0},   {u"1.5W", 0},   {u"1.51W", 1}, {u"3W", 1},
            {u"3.0 W", 1}, {u"3.01w", 2},  {u"4.0W", 2},   {u"50W", 2},   {u"Low", 0},
            {u"med", 1},   {u"MEDIUM", 1}, {u"Mid 2W", 1}, {u"High", 2},  {u"W", -1},
            {u"-1W", -1},  {u"4.0", -1},   {u"Max", -1},   {u"", -1},     {u"12345W", -1}};
        // Each row is named after its cell.
        for (const auto &[cell, level] : cases)
            QTest::newRow(QString::fromUtf16(cell).toUtf8().constData())
                << QString::fromUtf16(cell) << level;
    }
    void powerLevels()
    {
        QFETCH(QString, cell);
        QFETCH(int, level);
        QCOMPARE(ChannelCsv::powerLevel(cell, false).value_or(-1), level);
    }

    void layoutIsToldByTheFirstHeading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("generic");
        // The layout is generic only when the first heading, after any UTF-8 mark, quotes, UTF-16
        // decoding and comment lines, is Location.
        QTest::newRow("generic") << QByteArray("Location,Name,Frequency\n") << true;
        QTest::newRow("quoted, after a mark") << QByteArray("\xEF\xBB\xBF\"Location\",x\n") << true;
        QTest::newRow("UTF-16") << utf16("Location\tFrequency\n", true, true) << true;
        QTest::newRow("ours") << QByteArray("Band,Group,Channel,Frequency\n") << false;
        // Location as a later heading does not count.
        QTest::newRow("not first") << QByteArray("Frequency,Location\n") << false;
        QTest::newRow("after comments")
            << QByteArray("# Band,Group,Channel\n#\nLocation,Frequency\n") << true;
    }
    void layoutIsToldByTheFirstHeading()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, generic);
        QCOMPARE(ChannelCsv::layoutOf(file) == Format::Chirp, generic);
    }

    // A replace removes the channels of a named group that the file leaves out;
    // a merge keeps them. Either way the file's channels are the same.
    void replaceAndMerge_data()
    {
        QTest::addColumn<bool>("generic");
        QTest::newRow("ours") << false;
        QTest::newRow("generic") << true;
    }
    void replaceAndMerge()
    {
        QFETCH(bool, generic);
        Configuration base = factory();
        base.settings.ChannelCount(0, 1) = 3; // EU: channels 1, 2, 3
        for (int n = 1; n <= 3; ++n) {
            ChannelEntry &e = base.channels.at(0, n, 1);
            e = ChannelEntry{};
            e.Number = qint16(n);
            e.InUse = 1;
            // EU holds 26.975, 26.985 and 26.995 MHz as channels 1 to 3.
            setFrequency(e, QByteArray::number(269650 + 100 * n).constData());
        }
        // Channel 2 changes, 5 is new; 1 and 3 are not named.
        const QByteArray file = generic ? "Location,Frequency\n5,27.015\n2,27.025\n"
                                        : "Band,Group,Channel,Frequency\nCB,EU,5,27.015\n"
                                          "CB,EU,2,27.025\n";
        const auto run = [&](ChannelCsv::Mode mode) {
            return ChannelCsv::importChannels(base, file, generic ? Format::Chirp : Format::Qj,
                                              {0, 1}, Language::English, mode);
        };
        // Replace keeps only the file's channels 2 and 5; channels 1 and 3 are removed.
        const auto replaced = run(ChannelCsv::Mode::Replace);
        QVERIFY2(replaced.ok, qPrintable(replaced.errors.join(u'\n')));
        QCOMPARE(describe(replaced.config, 0, 1),
                 (QStringList{u"2 27025000 off off Low"_s, u"5 27015000 off off Low"_s}));
        QCOMPARE(replaced.tallies, (std::vector<ChannelCsv::GroupTally>{{0, 1, 1, 1, 0, 0, 2}}));
        QCOMPARE(ChannelCsv::tallyText(replaced.tallies.front(), Language::English),
                 u"CB EU: 1 added, 1 changed, 0 left as they were, 2 removed"_s);

        // Merge keeps the unnamed channels 1 and 3 as they were, beside the same 2 and 5.
        const auto merged = run(ChannelCsv::Mode::Merge);
        QVERIFY2(merged.ok, qPrintable(merged.errors.join(u'\n')));
        QCOMPARE(describe(merged.config, 0, 1),
                 (QStringList{u"1 26975000 off off Low"_s, u"2 27025000 off off Low"_s,
                              u"3 26995000 off off Low"_s, u"5 27015000 off off Low"_s}));
        // The two kept channels go in the sixth field, which the text counts among those left as
        // they were.
        QCOMPARE(merged.tallies, (std::vector<ChannelCsv::GroupTally>{{0, 1, 1, 1, 0, 2, 0}}));
        QCOMPARE(ChannelCsv::tallyText(merged.tallies.front(), Language::English),
                 u"CB EU: 1 added, 1 changed, 2 left as they were, 0 removed"_s);
        // Merge leaves every other CB group as it was.
        for (int group = 2; group <= Model::kGroups; ++group)
            QCOMPARE(groupOf(merged.config, 0, group), groupOf(base, 0, group));
    }

    // ---- files as other programs and spreadsheets write them ----

    // Lines that begin with '#' are comments wherever they stand; a '#'
    // further on or inside quotes is data, and line numbers count comments.
    void commentLinesAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QStringList>("records"); // "line:field|field|..."
        QTest::newRow("before the heading and between rows")
            << QByteArray("# made, by hand\r\nx,y\r\n# more\r\n1,2\r\n#last") << QChar(u',')
            << QStringList{u"2:x|y"_s, u"4:1|2"_s};
        QTest::newRow("a '#' further on or quoted is data")
            << QByteArray("x,#y\n\"#z\",w\n") << QChar(u',')
            << QStringList{u"1:x|#y"_s, u"2:#z|w"_s};
        QTest::newRow("the separator comes from the heading, not a comment")
            << QByteArray("# a,b,c,d\n\nx;y\n") << QChar(u';') << QStringList{u"3:x|y"_s};
        // A quote in a comment line opens no quoted field, so the next line is read as a heading.
        QTest::newRow("quotes in a comment do not open a field")
            << QByteArray("# \"open\nx,y\n") << QChar(u',') << QStringList{u"2:x|y"_s};
    }
    void commentLinesAreSkipped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        QFETCH(QStringList, records);
        const CsvTable::Table table = CsvTable::read(bytes);
        QVERIFY(!table.problem);
        QCOMPARE(table.separator, separator);
        QStringList got;
        for (const CsvTable::Record &r : table.records)
            got << QString::number(r.line) + u':' + r.fields.join(u'|');
        QCOMPARE(got, records);
    }

    // A file separated by tabs or semicolons comes from a spreadsheet that may
    // write decimal commas, in either layout.
    void decimalCommasOutsideCommaFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("generic");
        // Decimal commas in the frequency, the tone and the watts, "4,0W", in both layouts.
        const QByteArray ours = "Band;Group;Channel;Frequency;CTCSS;ToneType;Power\n"
                                "CB;EU;1;26,975;88,5;CTCSS;4,0W\n";
        const QByteArray theirs = "Location;Frequency;Tone;cToneFreq;Power\n"
                                  "1;26,975;TSQL;88,5;4,0W\n";
        QTest::newRow("ours, semicolons") << ours << false;
        QTest::newRow("ours, tabs") << QByteArray(ours).replace(';', '\t') << false;
        QTest::newRow("ours, Unicode text")
            << utf16(QByteArray(ours).replace(';', '\t'), true, true) << false;
        QTest::newRow("generic, semicolons") << theirs << true;
        QTest::newRow("generic, tabs") << QByteArray(theirs).replace(';', '\t') << true;
        QTest::newRow("generic, Unicode text")
            << utf16(QByteArray(theirs).replace(';', '\t'), true, true) << true;
    }
    void decimalCommasOutsideCommaFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, generic);
        const auto result =
            generic ? importChirp(factory(), file, 0, 1) : importQj(factory(), file);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        // Every case must give the same channel: 26.975 MHz, CTCSS 88.5 and High.
        QCOMPARE(describe(result.config, 0, 1).value(0), u"1 26975000 CTCSS 88.5 off High"_s);
    }

    // Files kept in tests/core/data/csv, written by hand for these tests in
    // the forms their programs save:
    //  chirp-today.csv     the common programmer's export of one group with
    //                      today's column set (with Power in watts): comma,
    //                      CRLF, quotes only where a cell needs them.
    //  chirp-older.csv     the same of its older column set (no RxDtcsCode,
    //                      CrossMode or Power), Locations from 0, UK's plan.
    //  chirp-comments.csv  today's set with '#' lines before the heading and
    //                      between rows, one of them a row taken out.
    //  chirp-semicolon.csv today's set opened in a German spreadsheet and
    //                      saved as "CSV UTF-8": byte-order mark, ';', decimal
    //                      commas, codes without leading zeros, steps as "5".
    //  qj-unicode-text.txt our layout saved as "Unicode text" by a German
    //                      spreadsheet: UTF-16LE behind its mark, tabs, CRLF,
    //                      decimal commas, tones as "67". Made from its text
    //                      with Python's "utf-16-le" codec and the mark.
    void realFiles_data()
    {
        QTest::addColumn<QString>("name");
        // 0 stands for the own layout, whose rows name their groups.
        QTest::addColumn<int>("group"); // CB group a generic file goes into
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("notices");
        const QString ignored = u"columns the radio has no field for were ignored: Name, Mode, "
                                u"TStep, Skip, Comment, URCALL, RPT1CALL, RPT2CALL"_s;
        QTest::newRow("today's columns")
            << u"chirp-today.csv"_s << 1 << QStringList{u"CB EU 1 26965000 off off High"_s,
                                                        u"CB EU 2 26975000 CTCSS 100.0 off High"_s,
                                                        u"CB EU 3 26985000 DCS D754N off Low"_s,
                                                        u"CB EU 4 27005000 CTCSS 123.0 + Mid"_s,
                                                        u"CB EU 9 27065000 off off High"_s,
                                                        u"CB EU 19 27185000 CTCSS 67.0 off High"_s,
                                                        u"CB EU 40 27405000 CTCSS 250.3 - Low"_s}
            << QStringList{ignored + u", DVCODE"_s,
                           u"Tone sends the tone only; the radio's tone squelch also listens for "
                           u"it (line 5)"_s};
        QTest::newRow("older columns")
            << u"chirp-older.csv"_s << 3
            << QStringList{u"CB UK 1 27601250 off off Low"_s,
                           u"CB UK 2 27611250 CTCSS 88.5 off Low"_s,
                           u"CB UK 3 27681250 DCS D047N - Low"_s, u"CB UK 4 27185000 off off Low"_s}
            << QStringList{ignored, u"the Locations start at 0: every row moves up by one "
                                    u"(Location 0 is channel 1)"_s};
        QTest::newRow("comment lines")
            << u"chirp-comments.csv"_s << 1
            << QStringList{u"CB EU 1 26965000 off off High"_s, u"CB EU 9 27065000 off off High"_s}
            << QStringList{ignored + u", DVCODE"_s};
        QTest::newRow("spreadsheet, semicolons and decimal commas")
            << u"chirp-semicolon.csv"_s << 1
            << QStringList{u"CB EU 1 26965000 off off High"_s,
                           u"CB EU 2 26975000 CTCSS 123.0 + Low"_s,
                           u"CB EU 3 26985000 DCS D754N - Mid"_s}
            << QStringList{ignored + u", DVCODE"_s,
                           u"line 4, column 5 (Offset): Duplex - without an offset sends on the "
                           u"receive frequency; taken as Rep -, the radio's repeater shift of "
                           u"0.1 MHz"_s};
        QTest::newRow("spreadsheet, Unicode text")
            << u"qj-unicode-text.txt"_s << 0
            << QStringList{u"CB DE 1 26965000 off off High"_s,
                           u"CB DE 41 26565000 CTCSS 88.5 off Low"_s,
                           u"CB DE 80 26955000 DCS D754N - Mid"_s, u"HF A 1 28015000 off + High"_s}
            << QStringList{};
    }
    void realFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, group);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, notices);
        const QByteArray file = dataFile(name);
        QVERIFY2(!file.isEmpty(), qPrintable(name));
        // Each is told by its heading, as the program and the CLI tell it.
        const Format format = ChannelCsv::layoutOf(file);
        // The layout is found from the file itself, the same way the program finds it.
        QCOMPARE(format, group > 0 ? Format::Chirp : Format::Qj);
        // The import goes into a configuration with no channels, so describeAll lists only what
        // the file brought.
        const auto result = ChannelCsv::importChannels(withoutChannels(), file, format, {0, group},
                                                       Language::English);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(describeAll(result.config), channels);
        QCOMPARE(result.notices, notices);
        QVERIFY(result.warnings.isEmpty());
    }

    // ---- the generic layout as we write it ----

    // Every row of every group loads under that layout's column rules.
    void genericExportFollowsItsColumnRules()
    {
        // Both the factory channels and every field value are exported.
        for (const Configuration &config : {factory(), everyValue()}) {
            for (int band = 0; band < Model::kBands; ++band) {
                for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
                    const QByteArray csv =
                        ChannelCsv::exportChannels(config, Format::Chirp, {band, group});
                    // ChirpColumnRules checks each cell of the exported file against that layout's
                    // column rules.
                    QCOMPARE(ChirpColumnRules::faults(csv), QStringList());
                    // One line for the heading plus one per channel.
                    QCOMPARE(csv.count('\n'), config.channelCount(band, group) + 1);
                }
            }
        }
        // The rules are strict: a level name, as export once wrote, fails.
        const QByteArray levelName =
            kNewer + "1,,26.965000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,Low,,,,,\n";
        // The rules refuse a power level written as a name instead of watts.
        QCOMPARE(ChirpColumnRules::faults(levelName),
                 QStringList{u"line 2, Power: \"Low\" is not watts"_s});
    }

    // Power goes out in watts that read back as the same level.
    void powerLevelsGoOutAsWattsAndComeBack_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<int>("back");
        // Low, Mid and High go out as 1.0W, 2.0W and 4.0W. A stored level of 7, which no list
        // holds, goes out as 4.0W and comes back as High.
        QTest::newRow("Low") << 0 << QByteArray("1.0W") << 0;
        QTest::newRow("Mid") << 1 << QByteArray("2.0W") << 1;
        QTest::newRow("High") << 2 << QByteArray("4.0W") << 2;
        QTest::newRow("a level no list holds, the nearest") << 7 << QByteArray("4.0W") << 2;
    }
    void powerLevelsGoOutAsWattsAndComeBack()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, cell);
        QFETCH(int, back);
        Configuration config = factory();
        config.channels.at(0, 1, 1).Power = qint16(level);
        const QByteArray csv = ChannelCsv::exportChannels(config, Format::Chirp, {0, 1});
        // Cell 15 of a row is Power in the generic heading.
        QCOMPARE(exportedCells(csv, 1).value(15), cell);
        const auto result = importChirp(config, csv, 0, 1);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(result.config.channels.at(0, 1, 1).Power, back);
    }

    // The mode a channel is used in and the step of its plan.
    void genericExportModeAndStep_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("toneType");
        QTest::addColumn<int>("rep");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("step");
        // EU uses 5 kHz steps. UK's own plan uses 10 kHz and its common plan 5 kHz, and DE below
        // the common plan uses 5 kHz.
        QTest::newRow("CB EU") << 0 << 1 << QByteArray("269650") << 0 << 0 << QByteArray("FM")
                               << QByteArray("5.00");
        QTest::newRow("CB UK, its own plan")
            << 0 << 3 << QByteArray("2760125") << 0 << 0 << QByteArray("FM") << QByteArray("10.00");
        QTest::newRow("CB UK, the common plan")
            << 0 << 3 << QByteArray("269650") << 0 << 0 << QByteArray("FM") << QByteArray("5.00");
        QTest::newRow("CB DE, below the common plan")
            << 0 << 6 << QByteArray("265650") << 0 << 0 << QByteArray("FM") << QByteArray("5.00");
        // HF is USB unless the channel has a tone type or a repeater shift; then it is FM.
        QTest::newRow("HF") << 1 << 1 << QByteArray("280150") << 0 << 0 << QByteArray("USB")
                            << QByteArray("5.00");
        QTest::newRow("HF with a tone squelch")
            << 1 << 1 << QByteArray("280150") << 1 << 0 << QByteArray("FM") << QByteArray("5.00");
        QTest::newRow("HF with a repeater shift")
            << 1 << 1 << QByteArray("280150") << 0 << 2 << QByteArray("FM") << QByteArray("5.00");
    }
    void genericExportModeAndStep()
    {
        QFETCH(int, band);
        QFETCH(int, group);
        QFETCH(QByteArray, stored);
        QFETCH(int, toneType);
        QFETCH(int, rep);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, step);
        Configuration config = factory();
        ChannelEntry &e = config.channels.at(band, 1, group);
        e.Number = 1;
        setFrequency(e, stored.constData());
        e.Cdt = qint16(toneType);
        e.Rep = qint16(rep);
        // With a count of 1, only this channel is exported.
        config.settings.ChannelCount(band, group) = 1;
        const QList<QByteArray> cells =
            exportedCells(ChannelCsv::exportChannels(config, Format::Chirp, {band, group}), 1);
        // Cells 12 and 13 are Mode and TStep in the generic heading.
        QCOMPARE(cells.value(12), mode);
        QCOMPARE(cells.value(13), step);
    }
};

// The tests run without a GUI application.
QTEST_GUILESS_MAIN(TstChannelCsv)
#include "tst_channelcsv.moc"
