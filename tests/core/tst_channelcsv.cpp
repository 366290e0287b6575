#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/exchange/channelcsv.h"
#include "core/exchange/csvtable.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "support/testtree.h"

#include <QTest>

using namespace Qt::StringLiterals;
using ChannelCsv::Format;

namespace {

// The shipped factory configuration, made once.
const Configuration &factory()
{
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
    for (int p = 1; p <= config.channelCount(band, group); ++p)
        entries.push_back(config.channels.at(band, p, group));
    return entries;
}

// The same channels, a frequency stored with four decimals ("269650  ") or
// six ("26965000") counting as the same.
bool sameChannels(const Configuration &a, const Configuration &b)
{
    const auto normal = [](std::vector<ChannelEntry> entries) {
        for (ChannelEntry &e : entries)
            e.Frequency.setText(e.Frequency.cleaned().leftJustified(8, u'0'));
        return entries;
    };
    for (int band = 0; band < Model::kBands; ++band) {
        for (int group = 1; group <= Model::kGroups; ++group) {
            if (normal(groupOf(a, band, group)) != normal(groupOf(b, band, group)))
                return false;
        }
    }
    return true;
}

void setFrequency(ChannelEntry &e, const char *stored)
{
    e.Frequency.set(stored);
}

// The factory configuration with CB DE (80 channels), CB UK and HF A filled
// so that every value of every channel field occurs: all tone types, the 38
// tones, the 104 codes, repeater shifts, on/off settings, usable tone sets and
// power levels, and frequencies of four and five decimals.
Configuration everyValue()
{
    Configuration config = factory();
    const QList<int> sets =
        ChannelDetails::storedValues(ChannelDetails::Field::Roger, config.settings);
    int k = 0;
    const auto fill = [&](int band, int group, int channels, qint64 firstHz, qint64 stepHz) {
        for (int n = 1; n <= channels; ++n, ++k) {
            ChannelEntry e;
            e.Number = qint16(n);
            e.InUse = 1;
            const qint64 hz = firstHz + (n - 1) * stepHz;
            const QString mhz =
                QString::number(hz / 1'000'000) + u"%1"_s.arg(hz % 1'000'000, 6, 10, QChar(u'0'));
            // Four decimals where they suffice, as typing stores them.
            setFrequency(e, (hz % 100 == 0 ? mhz.left(6) : mhz.left(7)).toLatin1().constData());
            e.Cdt = qint16(k % 3);
            e.CtcIndex = qint16(k % 38);
            e.DcsIndex = qint16(k % 104);
            e.Rep = qint16(k % 3);
            e.Public = qint16(k % 2);
            e.Busy = qint16((k / 2) % 2);
            e.HiCut = qint16((k / 4) % 2);
            e.Roger = qint16(sets[k % sets.size()]);
            e.Power = qint16(k % 3);
            config.channels.at(band, n, group) = e;
        }
        config.settings.ChannelCount(band, group) = qint16(channels);
    };
    fill(0, 6, 80, 26'565'000, 10'000); // DE, from its own plan's start
    fill(0, 3, 20, 27'601'250, 10'000); // UK's own plan
    fill(1, 1, 40, 25'615'000, 65'000); // HF A across the band
    return config;
}

ChannelCsv::ImportResult importQj(const Configuration &base, const QByteArray &csv)
{
    return ChannelCsv::importChannels(base, csv, Format::Qj, {}, Language::English);
}

ChannelCsv::ImportResult importChirp(const Configuration &base, const QByteArray &csv, int band,
                                     int group)
{
    return ChannelCsv::importChannels(base, csv, Format::Chirp, {band, group}, Language::English);
}

} // namespace

// Channel lists as CSV: the exchange with spreadsheets and the generic layout.
class TstChannelCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the table reader and writer ----

    void readsRecords_data()
    {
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
        QTest::newRow("not UTF-8") << QByteArray("a,b\nc,d\ne,\xff\n") << int(P::NotUtf8) << 3 << 0;
        QTest::newRow("too many fields") << QByteArray(CsvTable::kMaxFields, ',')
                                         << int(P::TooManyFields) << 1 << CsvTable::kMaxFields + 1;
        QByteArray lines;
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
        QVERIFY(table.records.empty());
    }

    void writtenFieldsReadBack()
    {
        const std::vector<QStringList> records{
            {u"plain"_s, u"a,b"_s, u"say \"hi\""_s, u" padded "_s},
            {u"two\nlines"_s, QString(), u"a;b"_s, u"汉字"_s}};
        for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
            const QByteArray bytes = CsvTable::write(records, separator);
            QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
            const CsvTable::Table table = CsvTable::read(bytes);
            QVERIFY(!table.problem);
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
        QTest::newRow("CR") << u"\r=1"_s << QByteArray("\"'\r=1\"");
        QTest::newRow("quoted for its comma") << u"=A1,B1"_s << QByteArray("\"'=A1,B1\"");
        QTest::newRow("an apostrophe already there") << u"'=1"_s << QByteArray("''=1");
        QTest::newRow("two already there") << u"''-x"_s << QByteArray("'''-x");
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
        QCOMPARE(CsvTable::write(records, u','), "x," + written + ",y\r\n");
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
        QVERIFY(result.notices.isEmpty() && result.warnings.isEmpty());
        QVERIFY(result.config.settings == config.settings);
        QVERIFY(result.config.channels == config.channels);
        QCOMPARE(result.tallies.size(), std::size_t(7 + 6)); // every group of the radio
        for (const ChannelCsv::GroupTally &t : result.tallies)
            QVERIFY(t.added == 0 && t.changed == 0 && t.removed == 0);

        // One group at a time in the generic layout gives the same.
        for (int band = 0; band < Model::kBands; ++band) {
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
        setFrequency(config.channels.at(0, 1, 1), "=1+1");
        setFrequency(config.channels.at(0, 2, 1), "\t-1+1");
        config.channels.at(0, 3, 1).Rep = 1;
        config.channels.at(0, 4, 1).Rep = 2;
        const QList<QByteArray> qj =
            ChannelCsv::exportChannels(config, Format::Qj, {0, 1}).split('\n');
        QVERIFY(qj.value(1).startsWith("CB,EU,1,'=1+1,"));
        QVERIFY(qj.value(2).startsWith("CB,EU,2,'\t-1+1,"));
        QCOMPARE(qj.value(3).split(',').value(7), "+");
        QCOMPARE(qj.value(4).split(',').value(7), "-");
        const QList<QByteArray> chirp =
            ChannelCsv::exportChannels(config, Format::Chirp, {0, 1}).split('\n');
        QVERIFY(chirp.value(1).startsWith("1,,'=1+1,"));
        QVERIFY(chirp.value(2).startsWith("2,,'\t-1+1,"));
        QCOMPARE(chirp.value(3).split(',').value(3), "+");
        QCOMPARE(chirp.value(4).split(',').value(3), "-");

        const auto back = importQj(config, ChannelCsv::exportChannels(config, Format::Qj, {0, 1}));
        QVERIFY(!back.ok);
        QCOMPARE(back.errors.value(0), u"line 2, column 4: \"=1+1\" is not a frequency in MHz"_s);
    }

    // Imported into a configuration that lacks them, the rows make the same
    // channels: the file carries every field, not just the differences.
    void importBuildsTheChannelsOfTheFile()
    {
        const Configuration source = everyValue();
        const QByteArray csv = ChannelCsv::exportChannels(source, Format::Qj, {});
        const auto result = importQj(factory(), csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QVERIFY(sameChannels(result.config, source));
    }

    void exportWritesTheDocumentedColumns()
    {
        Configuration config = factory();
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
        QCOMPARE(lines.value(1), "CB,EU,1,26.965,DCS,250.3,D023N,-,On,Off,Off,Off,Mid\r");
        QCOMPARE(lines.size(), factory().channelCount(0, 1) + 2);

        const QList<QByteArray> chirp =
            ChannelCsv::exportChannels(config, Format::Chirp, {0, 1}).split('\n');
        QCOMPARE(chirp.value(0), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                 "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Power,Comment\r");
        QCOMPARE(chirp.value(1), "1,,26.965000,-,0.000000,DTCS,250.3,250.3,023,NN,FM,5.00,,Mid,\r");
        // Without a group the generic layout has nothing to hold.
        QCOMPARE(ChannelCsv::exportChannels(config, Format::Chirp, {0, {}}).count('\n'), 1);
    }

    void everyErrorNamesLineAndColumnAndAppliesNothing_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("errors");
        const QByteArray head = "Band,Group,Channel,Frequency,ToneType,CTCSS,DCS,Rep,Public,Busy,"
                                "HiCut,Roger,Power\n";
        const QByteArray ok = "CB,EU,2,26.975,Off,67.0,D023N,Off,Off,Off,Off,Off,Low\n";
        QTest::newRow("band") << head + "VHF,EU,1,26.965\n" + ok
                              << QStringList{u"line 2, column 1: \"VHF\" is not a Band value"_s};
        QTest::newRow("group of the other band")
            << head + ok + "CB,A,1,26.965\n"
            << QStringList{u"line 3, column 2: \"A\" is not a Group value"_s};
        QTest::newRow("channel beyond the group")
            << head + "CB,EU,41,26.965\nCB,DE,81,26.965\nCB,IN,0,26.965\nCB,I2,%2,26.965\n"
            << QStringList{u"line 2, column 3: channel 41 is outside group EU (1..40)"_s,
                           u"line 3, column 3: channel 81 is outside group DE (1..80)"_s,
                           u"line 4, column 3: channel 0 is outside group IN (1..40)"_s,
                           u"line 5, column 3: channel %2 is outside group I2 (1..40)"_s};
        QTest::newRow("frequency not a number")
            << head + "CB,EU,1,27 MHz\n"
            << QStringList{u"line 2, column 4: \"27 MHz\" is not a frequency in MHz"_s};
        QTest::newRow("a long cell is cut in the message")
            << head + "CB,EU,1,\"" + QByteArray(5000, 'x') + "\nx\"\n"
            << QStringList{u"line 2, column 4: \""_s + QString(32, u'x') +
                           u"…\" is not a frequency in MHz"_s};
        QTest::newRow("frequency outside the group's plan")
            << head + "CB,EU,1,26.600\nCB,DE,1,26.600\nHF,B,1,28.400\n"
            << QStringList{u"line 2, column 4: 26.600 MHz is outside the plan of group EU "
                           u"(26.965–27.405 MHz)"_s,
                           u"line 4, column 4: 28.400 MHz is outside the plan of group B "
                           u"(25.615–28.305 MHz)"_s};
        QTest::newRow("values outside their lists")
            << head + "CB,EU,1,26.965,Tone,67.1,D024N,x,yes,2,On,9,Max\n"
            << QStringList{u"line 2, column 5: \"Tone\" is not a ToneType value"_s,
                           u"line 2, column 6: \"67.1\" is not a CTCSS value"_s,
                           u"line 2, column 7: \"D024N\" is not a DCS value"_s,
                           u"line 2, column 8: \"x\" is not a Rep value"_s,
                           u"line 2, column 9: \"yes\" is not a Public value"_s,
                           u"line 2, column 10: \"2\" is not a Busy value"_s,
                           u"line 2, column 12: \"9\" is not a Roger value"_s,
                           u"line 2, column 13: \"Max\" is not a Power value"_s};
        QTest::newRow("duplicate channel")
            << head + ok + "cb,eu,2,26.985\n"
            << QStringList{u"line 3, column 3: channel 2 of group EU appears again "
                           u"(first on line 2)"_s};
        QTest::newRow("required value empty")
            << head + "CB,EU,1,\n"
            << QStringList{u"line 2, column 4: Frequency is empty"_s};
        QTest::newRow("more values than headings: a decimal comma in a comma file")
            << QByteArray("Band,Group,Channel,Frequency\nCB,EU,1,26,965\n")
            << QStringList{u"line 2, column 5: more values than headings"_s};
        QTest::newRow("required column missing")
            << QByteArray("Band,Group,Frequency\nCB,EU,26.965\n")
            << QStringList{u"line 1: the column Channel is missing"_s};
        QTest::newRow("column twice")
            << QByteArray("Band,Group,Channel,Frequency,power,Power\n")
            << QStringList{u"line 1, column 6: the column Power appears twice"_s};
        QTest::newRow("quote left open")
            << head + ok + "CB,EU,3,\"27.005\n"
            << QStringList{u"line 3, column 4: a quoted value is not closed"_s};
        QTest::newRow("not UTF-8") << head + ok + "CB,EU,3,27.005,\xc0\n"
                                   << QStringList{u"line 3: the file is not UTF-8 text"_s};
        QTest::newRow("no heading")
            << QByteArray("\n\n") << QStringList{u"line 1: the file has no heading line"_s};
    }
    void everyErrorNamesLineAndColumnAndAppliesNothing()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, errors);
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
        const auto result =
            ChannelCsv::importChannels(factory(), "Band,Group,Channel,Frequency\nCB,EU,41,26.965\n",
                                       Format::Qj, {}, Language::Chinese);
        QCOMPARE(result.errors,
                 QStringList{u"第 2 行，第 3 列：信道 41 超出组 EU 的范围（1..40）"_s});
    }

    // A group left without a channel numbered 40 or less goes off while the
    // band has another valid group with one, and is refused otherwise.
    void groupsKeepALowChannel()
    {
        const QByteArray onlyHigh = "Band,Group,Channel,Frequency\nCB,DE,41,26.965\nCB,DE,50,27\n";
        Configuration base = factory();
        base.settings.OptionFeatures.WorkGroup(0) = 6;
        const auto switched = importQj(base, onlyHigh);
        QVERIFY2(switched.ok, qPrintable(switched.errors.join(u'\n')));
        QCOMPARE(switched.config.settings.OptionFeatures.GroupValid(0, 6), 0);
        QCOMPARE(switched.notices,
                 QStringList{u"group DE has no channel numbered 40 or less now and is switched "
                             u"off"_s});
        QCOMPARE(switched.config.settings.OptionFeatures.WorkGroup(0), 1); // first valid one
        QCOMPARE(switched.config.settings.OptionFeatures.WorkChannel(0, 6), 0);

        for (int group = 1; group <= RadioGroups::kCbGroups; ++group)
            base.settings.OptionFeatures.GroupValid(0, group) = group == RadioGroups::kCbDe ? 1 : 0;
        const auto refused = importQj(base, onlyHigh);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.errors, QStringList{u"line 2, column 3: group DE would have no channel "
                                             u"numbered 40 or less, and no other group of the "
                                             u"band has one"_s});
        QVERIFY(refused.config.settings == base.settings);
        QVERIFY(refused.config.channels == base.channels);
    }

    void rogerBeepNeedsASetInUse()
    {
        Configuration base = factory();
        const QList<int> sets =
            ChannelDetails::storedValues(ChannelDetails::Field::Roger, base.settings);
        int unused = 0;
        for (int set = 1; set <= 8 && unused == 0; ++set)
            unused = sets.contains(set) ? 0 : set;
        if (unused == 0)
            QSKIP("every tone set is in use in the factory configuration");
        const QByteArray csv = "Band,Group,Channel,Frequency,Roger\nCB,EU,1,26.965," +
                               QByteArray::number(unused) + "\nCB,EU,2,26.975," +
                               QByteArray::number(sets.last()) + "\n";
        const auto result = importQj(base, csv);
        QCOMPARE(result.errors, QStringList{u"line 2, column 5: roger-beep tone set %1 is not in "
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
        const QByteArray csv = "\xEF\xBB\xBF"
                               "\"Frequency\",\"CHANNEL\",band,group,Note\r\n"
                               "27.0050,9,CB,EU,\"new, at the end\"\r\n"
                               "26.9950,3,CB,EU,\r\n"       // the same frequency: unchanged
                               "27.0000,2,CB,EU,moved\r\n"; // channel 1 is left out
        const auto result = importQj(base, csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(result.warnings, QStringList{u"line 1, column 5: unknown column \"Note\" "
                                              u"ignored"_s});
        const Configuration &after = result.config;
        QCOMPARE(after.channelCount(0, 1), 3);
        QCOMPARE(after.channels.at(0, 1, 1).Number, 2);
        QCOMPARE(after.channels.at(0, 1, 1).Frequency.text(), u"270000  "_s);
        QCOMPARE(after.channels.at(0, 2, 1), base.channels.at(0, 3, 1));
        const ChannelEntry &fresh = after.channels.at(0, 3, 1);
        QCOMPARE(fresh.Number, 9);
        QCOMPARE(fresh.InUse, 1);
        QCOMPARE(fresh.Frequency.text(), u"270050  "_s);
        QVERIFY(fresh.Cdt == 0 && fresh.DcsIndex == 0 && fresh.Busy == 0 && fresh.Power == 0);
        const ChannelEntry &kept = after.channels.at(0, 1, 1);
        QVERIFY(kept.Cdt == 2 && kept.DcsIndex == 5 && kept.Busy == 1 && kept.Power == 2);
        // The work channel was 1, now gone: the group's first low channel.
        QCOMPARE(after.settings.OptionFeatures.WorkChannel(0, 1), 2);
        QCOMPARE(result.tallies, (std::vector<ChannelCsv::GroupTally>{{0, 1, 1, 1, 1}}));
        for (int group = 2; group <= Model::kGroups; ++group)
            QCOMPARE(groupOf(after, 0, group), groupOf(base, 0, group));
        for (int group = 1; group <= Model::kGroups; ++group)
            QCOMPARE(groupOf(after, 1, group), groupOf(base, 1, group));
    }

    void semicolonsAndDecimalCommas()
    {
        const QByteArray csv = "Band;Group;Channel;Frequency;CTCSS;ToneType\n"
                               "CB;EU;1;26,975;88,5;CTCSS\n"
                               "CB;UK;2;\"27,70125\";67.0;Off\n";
        const auto result = importQj(factory(), csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        const ChannelEntry &eu = result.config.channels.at(0, 1, 1);
        QCOMPARE(eu.Frequency.text(), u"269750  "_s);
        QCOMPARE(ToneCodes::ctcssTones().at(eu.CtcIndex), u"88.5"_s);
        QCOMPARE(result.config.channels.at(0, 1, 3).Frequency.text(), u"2770125 "_s);
    }

    void offRasterFrequenciesAreSnappedAndListed()
    {
        const QByteArray csv = "Band,Group,Channel,Frequency\n"
                               "CB,EU,1,26.9771\n"
                               "CB,EU,2,26.965000000000003\n"
                               "CB,UK,3,27.6113\n";
        const auto result = importQj(factory(), csv);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QCOMPARE(result.notices,
                 (QStringList{u"line 2, column 4: 26.9771 MHz is not on the channel raster: "
                              u"26.975 MHz taken"_s,
                              u"line 4, column 4: 27.6113 MHz is not on the channel raster: "
                              u"27.61125 MHz taken"_s}));
        QCOMPARE(result.config.channels.at(0, 1, 1).Frequency.text(), u"269750  "_s);
        QCOMPARE(result.config.channels.at(0, 2, 1).Frequency.text(), u"269650  "_s);
        QCOMPARE(result.config.channels.at(0, 1, 3).Frequency.text(), u"2761125 "_s);
    }

    void chirpRowsMapToChannels_data()
    {
        QTest::addColumn<QByteArray>("row"); // Location..Power of the generic layout
        QTest::addColumn<int>("cdt");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("rep");
        QTest::addColumn<int>("power");
        QTest::newRow("Tone takes rToneFreq")
            << QByteArray("1,,26.965000,+,0.1,Tone,100.0,88.5,023,NN,FM,High") << 1 << "100.0"
            << "D023N" << 1 << 2;
        QTest::newRow("TSQL takes cToneFreq")
            << QByteArray("1,,26.965000,-,0,TSQL,100.0,88.5,023,NN,FM,Low") << 1 << "88.5"
            << "D023N" << 2 << 0;
        QTest::newRow("DTCS takes the code")
            << QByteArray("1,,26.965000,,0,DTCS,88.5,88.5,754,NN,FM,Medium") << 2 << "67.0"
            << "D754N" << 0 << 1;
        QTest::newRow("other words are off")
            << QByteArray("1,x,26.965000,split,0,Cross,88.5,88.5,23,RN,NFM,Mid 2W") << 0 << "67.0"
            << "D023N" << 0 << 1;
    }
    void chirpRowsMapToChannels()
    {
        QFETCH(QByteArray, row);
        QFETCH(int, cdt);
        QFETCH(QString, tone);
        QFETCH(QString, code);
        QFETCH(int, rep);
        QFETCH(int, power);
        const QByteArray csv = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                               "DtcsCode,DtcsPolarity,Mode,Power,URCALL\n" +
                               row + ",CQCQCQ\n";
        Configuration base = factory();
        base.channels.at(0, 1, 2) = ChannelEntry{1, 1, {}, 0, 0, 1, 1, 0, 0, 1, 0, 0};
        const auto result = importChirp(base, csv, 0, 2); // CB CE
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QVERIFY(result.warnings.isEmpty()); // the layout's other columns are expected
        const ChannelEntry &e = result.config.channels.at(0, 1, 2);
        QCOMPARE(e.Cdt, cdt);
        QCOMPARE(ToneCodes::ctcssTones().at(e.CtcIndex), tone);
        QCOMPARE(ToneCodes::dcsCodes().at(e.DcsIndex), code);
        QCOMPARE(e.Rep, rep);
        QCOMPARE(e.Power, power);
        QVERIFY(e.Busy == 1 && e.HiCut == 1 && e.Public == 1); // not in the layout: kept
    }

    void chirpRefusals()
    {
        const QByteArray head = "Location,Frequency,Tone,DtcsCode,DtcsPolarity,Power\n";
        const auto polarity = importChirp(factory(), head + "1,26.965,DTCS,023,RN,\n", 0, 1);
        QCOMPARE(polarity.errors,
                 QStringList{u"line 2, column 5: DCS polarity RN is not supported (only N)"_s});
        const auto power = importChirp(factory(), head + "1,26.965,,,,5.0W\n", 0, 1);
        QCOMPARE(power.errors.size(), 1);
        QVERIFY(power.errors.front().startsWith(u"line 2, column 6: \"5.0W\" is not a Power"_s));
        const auto noGroup =
            ChannelCsv::importChannels(factory(), head, Format::Chirp, {0, {}}, Language::English);
        QVERIFY(!noGroup.ok);
        QVERIFY(noGroup.config.channels == factory().channels);
        // A file of no channels empties the group, and the low-channel rule holds.
        const auto empty = importChirp(factory(), head, 0, 1);
        QVERIFY(empty.ok);
        QCOMPARE(empty.config.channelCount(0, 1), 0);
        QCOMPARE(empty.config.settings.OptionFeatures.GroupValid(0, 1), 0);
    }
};

QTEST_GUILESS_MAIN(TstChannelCsv)
#include "tst_channelcsv.moc"
