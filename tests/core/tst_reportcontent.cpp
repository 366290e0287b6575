/*
 * Builds the printable HTML report from a configuration and checks what it holds: the escaped
 * heading, which group sections appear, and the cells of channel rows, option rows and tone-set
 * rows, in English and in Chinese. Two helpers pull table rows and h2 headings out of the HTML
 * with regular expressions, so the checks compare plain cell text rather than markup. A
 * configuration comes either from an empty Configuration filled through DefaultData::AppendChannel
 * or from a session started on a test tree with release data installed.
 */
#include "core/data/defaultdata.h"
#include "core/exchange/reportcontent.h"
#include "core/session/session.h"
#include "support/testtree.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The cells of every table row of the report, tags removed.
QList<QStringList> rowsOf(const QString &html)
{
    QList<QStringList> rows;
    // The patterns are compiled once. The lazy quantifiers stop at the first closing tag, so
    // neighbouring rows and cells match separately. Without the dot-matches-newline option, a row
    // or cell must sit on one line to be found.
    static const QRegularExpression row(u"<tr>(.*?)</tr>"_s);
    static const QRegularExpression cell(u"<t[dh]>(.*?)</t[dh]>"_s);
    for (const auto &r : row.globalMatch(html)) {
        QStringList cells;
        for (const auto &c : cell.globalMatch(r.captured(1)))
            cells << c.captured(1).remove(QRegularExpression(u"<[^>]*>"_s));
        rows << cells;
    }
    return rows;
}

QStringList groupHeadings(const QString &html)
{
    QStringList headings;
    // Attributes on the h2 tag are allowed, and the heading text is returned as written, entities
    // included.
    static const QRegularExpression heading(u"<h2[^>]*>(.*?)</h2>"_s);
    for (const auto &h : heading.globalMatch(html))
        headings << h.captured(1);
    return headings;
}

} // namespace

// What the printed report holds, as HTML.
class TstReportContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingAndSections()
    {
        Configuration config;
        OptionWords &words = config.settings.OptionFeatures;
        // HF: A valid without channels, B invalid with one, C neither.
        words.GroupValid(1, 1) = 1;
        // The arguments are channel number, band, group and frequency, so channel 7 goes to HF
        // group 2 (B), the group left without a valid flag.
        DefaultData::AppendChannel(config, 7, 1, 2, u"28.0"_s);
        words.GroupValid(0, 3) = 1;
        // Groups the radio lacks are never printed.
        words.GroupValid(0, 9) = 1;
        // A channel in HF group 11 adds no section: the expected headings stop at HF B.
        DefaultData::AppendChannel(config, 1, 1, 11, u"28.0"_s);
        const ReportContent::Heading heading{u"<mine & yours>.dat"_s, u"QJ615"_s,
                                             u"25.6150 - 28.3050 MHz"_s, QDate(2026, 3, 4)};
        const QString html = ReportContent::html(config, heading, Language::English);
        // The file name is HTML-escaped, so the raw angle bracket never appears.
        QVERIFY(html.contains(u"&lt;mine &amp; yours&gt;.dat"_s));
        QVERIFY(!html.contains(u"<mine"_s));
        // The date is printed in ISO form.
        QVERIFY(html.contains(u"2026-03-04"_s));
        QCOMPARE(groupHeadings(html),
                 (QStringList{u"CB — Band UK"_s, u"HF — Band A"_s, u"HF — Band B"_s,
                              u"Optional Features"_s, u"Roger Beep"_s}));
        // Every table repeats its heading row: it is the table's head.
        QCOMPARE(html.count(u"<thead>"_s), 5);
        // Five tables: the three group sections, the options and the roger beep sets.
        QCOMPARE(html.count(u"<table border"_s), 5);

        // An empty heading stands for an unsaved file, so the Chinese report shows its not-saved
        // marker in place of a name.
        const QString chinese = ReportContent::html(config, {}, Language::Chinese);
        QCOMPARE(groupHeadings(chinese), (QStringList{u"CB — 组 UK"_s, u"HF — 组 A"_s,
                                                      u"HF — 组 B"_s, u"可选功能"_s, u"RB音"_s}));
        QVERIFY(chinese.contains(u"（未保存）"_s));
    }

    // A channel's row shows what the detail panel shows; a stored value no
    // list has is printed as it is, in brackets.
    void channelRows_data()
    {
        QTest::addColumn<int>("cdt");
        QTest::addColumn<int>("ctc");
        QTest::addColumn<int>("dcs");
        QTest::addColumn<int>("roger");
        QTest::addColumn<int>("power");
        QTest::addColumn<QStringList>("cells");
        // Tone type 1 is CTCSS and 2 is DCS. The tone cell shows CTCSS entry 8 or DCS entry 103,
        // and REP 2 prints as "-". Roger 2 prints as the set number because sets 1 and 2 are made
        // usable below. Power 0, 1 and 2 read Low, Mid and High.
        QTest::newRow("CTCSS") << 1 << 8 << 0 << 2 << 2
                               << QStringList{u"CTCSS"_s, u"91.5"_s, u"-"_s, u"ON"_s,
                                              u"OFF"_s,   u"ON"_s,   u"2"_s, u"High"_s};
        QTest::newRow("DCS") << 2 << 8 << 103 << 0 << 0
                             << QStringList{u"DCS"_s, u"D754N"_s, u"-"_s,   u"ON"_s,
                                            u"OFF"_s, u"ON"_s,    u"OFF"_s, u"Low"_s};
        // Values past their lists print in brackets. An unknown tone type leaves the tone cell
        // empty, and roger 6 names a set that is not usable here.
        QTest::newRow("out of range")
            << 3 << 40 << 200 << 6 << 7 << QStringList{u"(3)"_s, QString(), u"-"_s,   u"ON"_s,
                                                       u"OFF"_s, u"ON"_s,   u"(6)"_s, u"(7)"_s};
        // CTCSS index 38 lies past the CTCSS list, so it prints in brackets even though the tone
        // type is known.
        QTest::newRow("index outside its list")
            << 1 << 38 << 0 << 0 << 1 << QStringList{u"CTCSS"_s, u"(38)"_s, u"-"_s,   u"ON"_s,
                                                     u"OFF"_s,   u"ON"_s,   u"OFF"_s, u"Mid"_s};
    }
    void channelRows()
    {
        QFETCH(int, cdt);
        QFETCH(int, ctc);
        QFETCH(int, dcs);
        QFETCH(int, roger);
        QFETCH(int, power);
        QFETCH(QStringList, cells);
        Configuration config;
        // Each of sets 1 and 2 gets one pass and one tone with a length, which makes it usable.
        for (int set : {1, 2}) {
            config.settings.toneSet(set).RecycleTimes = 1;
            config.settings.toneSet(set).Tones[0].LengthCode = 5;
        }
        // Position order 12, 3: the report lists them by number.
        DefaultData::AppendChannel(config, 12, 1, 1, u"28.0"_s);
        QVERIFY(DefaultData::AppendChannel(config, 3, 1, 1, u"27.065"_s));
        // The arguments are band, position and group, so this is the second channel appended to
        // band 1, group 1: channel 3.
        ChannelEntry &three = config.channels.at(1, 2, 1);
        three.Cdt = qint16(cdt);
        three.CtcIndex = qint16(ctc);
        three.DcsIndex = qint16(dcs);
        three.Roger = qint16(roger);
        three.Power = qint16(power);
        three.Rep = 2;
        three.Public = 1;
        three.HiCut = 1;
        const QList<QStringList> rows = rowsOf(ReportContent::html(config, {}, Language::English));
        const auto first = std::find(rows.begin(), rows.end(),
                                     QStringList{u"CH No."_s, u"Frequency"_s, u"Tone type"_s,
                                                 u"Tone"_s, u"REP"_s, u"Public"_s, u"BUSY"_s,
                                                 u"HI-CUT"_s, u"Roger beep"_s, u"Power"_s});
        QVERIFY(first != rows.end());
        // The frequency prints with five decimals, and channel 3 comes right after the head row,
        // before 12.
        QCOMPARE(*(first + 1), (QStringList{u"3"_s, u"27.06500"_s} + cells));
        QCOMPARE((first + 2)->mid(0, 2), (QStringList{u"12"_s, u"28.00000"_s}));
    }

    void optionsAndToneSets()
    {
        // Release data gives the session the factory tone sets, which the tone-set checks below
        // rely on.
        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        RadioSettings &s = ws->document.unrecorded().settings;
        s.OptionFeatures[OptionWord::PublicRoger] = 2;
        s.OptionFeatures[OptionWord::PublicPower] = 1;
        // Public roger 2 prints as the set number, public power 1 as Mid and TOT code 2 as 60s.
        s.OptionFeatures[OptionWord::Tot] = 2;
        const QList<QStringList> rows = rowsOf(
            ReportContent::html(ws->document.data(), ws->reportHeading(), Language::English));
        const auto has = [&rows](const QStringList &row) {
            return rows.contains(row);
        };
        QVERIFY(has({u"Public: Roger beep"_s, u"2"_s}));
        QVERIFY(has({u"Public: Power"_s, u"Mid"_s}));
        QVERIFY(has({u"TOT"_s, u"60s"_s}));
        // The name depends on whether the session already has a file, so either form is accepted.
        QVERIFY(has({u"File Name"_s, u"new.dat"_s}) || has({u"File Name"_s, u"(not saved)"_s}));
        // The factory's first set starts with 2100 Hz for 100 ms.
        const auto set = std::find_if(rows.begin(), rows.end(), [](const QStringList &row) {
            // Tone-set rows are the four-cell rows whose first cell is the set number. The fourth
            // cell lists each tone as hertz × milliseconds, separated by commas.
            return row.size() == 4 && row.front() == u"1"_s;
        });
        QVERIFY(set != rows.end());
        QVERIFY2(QRegularExpression(u"^2100 × 100(,|$)"_s).match(set->at(3)).hasMatch(),
                 qPrintable(set->join(u'|')));
        // Sets 6..8 are empty: marked as not usable.
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const QStringList &row) {
            return row.size() == 4 && row.front() == u"8 (OFF)"_s;
        }));
    }
};

QTEST_GUILESS_MAIN(TstReportContent)
#include "tst_reportcontent.moc"
