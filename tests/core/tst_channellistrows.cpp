/*
 * Checks ChannelListRows, which lays a radio's channel groups out as rows of twelve columns, turns
 * them into tab-separated clipboard text, tells which cells can be edited, and reads pasted
 * spreadsheet text back. Every test starts from fixture(), a fresh Configuration, and passes it to
 * the free functions slotsOf, cellText, clipboardText, isEditable and parsePaste. Paste results
 * are checked as all or nothing: either an error text and no rows, or rows with a target slot, a
 * frequency and one optional list position per ChannelDetails field.
 */
#include "core/data/configuration.h"
#include "core/data/defaultdata.h"
#include "core/rules/channels/channellistrows.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ChannelListRows;
using ChannelDetails::Field;

namespace {

// Radio indices (kCb, kHf) and group indices (kEu, kUk, kDe) in the order slotsOf numbers them;
// kDe is the group that slotsCoverTheRadiosGroups shows holding 80 channels.
constexpr int kCb = 0;
constexpr int kHf = 1;
constexpr int kEu = 1;
constexpr int kUk = 3;
constexpr int kDe = 6;

// CB group EU holds channel 1 with every setting away from its default and
// channel 3 plain; the roger-beep sets 1..5 are usable.
Configuration fixture()
{
    // The tone sets must be written before the channels, because the Roger column treats only
    // usable sets as valid entries.
    Configuration config;
    DefaultData::writeDefaultToneSets(config.settings);
    DefaultData::AppendChannel(config, 1, kCb, kEu, u"26.9650"_s);
    DefaultData::AppendChannel(config, 3, kCb, kEu, u"27.0650"_s);
    ChannelEntry &one = config.channels.at(kCb, 1, kEu);
    one.Cdt = 1;
    one.CtcIndex = 2; // 74.4
    one.DcsIndex = 5; // D036N
    one.Rep = 2;
    one.Public = 1;
    one.Busy = 1;
    one.HiCut = 1;
    one.Roger = 3;
    one.Power = 2;
    return config;
}

// Builds a {radio, group, number} slot in CB group EU, so eu(3) addresses channel 3 there.
Slot eu(int number)
{
    return {kCb, kEu, number};
}

} // namespace

// Needed so QTest::addColumn<Slot> and QFETCH can carry Slot values in data-driven rows.
Q_DECLARE_METATYPE(ChannelListRows::Slot)

class TestChannelListRows : public QObject
{
    Q_OBJECT

private slots:
    void slotsCoverTheRadiosGroups();
    void cellsShowWhatTheWindowsShow();
    void settingsEditableAsInThePanel();
    void copiedRowsPasteBackIntoAnotherGroup();
    void pasteReadsSpreadsheetText_data();
    void pasteReadsSpreadsheetText();
    void pasteRefusedWholeWithRowAndColumn_data();
    void pasteRefusedWholeWithRowAndColumn();
};

void TestChannelListRows::slotsCoverTheRadiosGroups()
{
    const std::vector<Slot> cb = slotsOf(kCb);
    // Six groups of 40 plus the 80-channel group gives 320 slots, ordered by group and then by
    // channel.
    QCOMPARE(cb.size(), std::size_t(6 * 40 + 80));
    QCOMPARE(cb.front(), (Slot{kCb, 1, 1}));
    QCOMPARE(cb.back(), (Slot{kCb, 7, 40}));
    const std::vector<Slot> de = slotsOf(kCb, kDe);
    QCOMPARE(de.size(), std::size_t(80));
    QCOMPARE(de.back(), (Slot{kCb, kDe, 80}));
    const std::vector<Slot> hf = slotsOf(kHf);
    QCOMPARE(hf.size(), std::size_t(6 * 40));
    QCOMPARE(hf.back(), (Slot{kHf, 6, 40}));
    // A radio index past the known radios yields no slots instead of failing.
    QVERIFY(slotsOf(2).empty());
}

void TestChannelListRows::cellsShowWhatTheWindowsShow()
{
    Configuration config = fixture();
    // The heading row comes first; a slot with no channel still gets a row of empty cells, and
    // frequencies are widened to five decimals, so 26.9650 shows as 26.96500.
    QCOMPARE(
        clipboardText(config, {eu(1), eu(2), eu(3)}, Language::English),
        u"Group\tCH\tFrequency\tTone type\tCTCSS\tDCS\tREP\tPublic\tBUSY\tHI-CUT\tRoger\tPower\n"
        "EU\t1\t26.96500\tCTCSS\t74.4\tD036N\t-\tON\tON\tON\t3\tHigh\n"
        "EU\t2\t\t\t\t\t\t\t\t\t\t\n"
        "EU\t3\t27.06500\tOFF\t67.0\tD023N\tOFF\tOFF\tOFF\tOFF\tOFF\tLow\n"_s);
    // Only the heading and the first row are compared; the Chinese text changes the heading names
    // and the ON/High words, but keeps group names, tone values and roger numbers.
    QCOMPARE(clipboardText(config, {eu(1)}, Language::Chinese).section(u'\n', 0, 1),
             u"组\t信道\t频率\t亚音类型\tCTCSS\tDCS\tREP\tPublic\tBUSY\tHI-CUT\tRB音\t功率\n"
             "EU\t1\t26.96500\tCTCSS\t74.4\tD036N\t-\t开\t开\t开\t3\t高"_s);

    // A stored text that is not a number is shown as it is, not as a made-up frequency.
    ChannelEntry &three = config.channels.at(kCb, 2, kEu);
    // This entry is the one the eu(3) cell below reads.
    three.Frequency.setText(u"27X5"_s);
    QCOMPARE(cellText(config, eu(3), Column::Frequency, Language::English), u"27X5"_s);
    // The UK plan's 10 Hz digit shows.
    DefaultData::AppendChannel(config, 1, kCb, kUk, u"27.60125"_s);
    QCOMPARE(cellText(config, {kCb, kUk, 1}, Column::Frequency, Language::English), u"27.60125"_s);
    // A roger set no longer usable shows in brackets, as the panel shows it.
    config.settings.toneSet(3) = {};
    // Clearing tone set 3 makes channel 1's stored roger value unusable; it is still shown, inside
    // brackets.
    QCOMPARE(cellText(config, eu(1), Column::Roger, Language::English), u"(3)"_s);
}

void TestChannelListRows::settingsEditableAsInThePanel()
{
    Configuration config = fixture();
    // Channel 1: CTCSS tone type, Public ON. Channel 3: tone type OFF, Public OFF.
    const struct
    {
        Slot slot;
        Column column;
        bool editable;
    } cases[] = {
        {eu(2), Column::Frequency, true}, {eu(2), Column::Power, false},
        {eu(2), Column::Group, false},    {eu(1), Column::Channel, false},
        {eu(1), Column::Ctcss, true},     {eu(1), Column::Dcs, false},
        {eu(1), Column::Busy, false},     {eu(1), Column::HiCut, false},
        {eu(3), Column::Ctcss, false},    {eu(3), Column::Busy, true},
        {eu(3), Column::Roger, true},
    };
    // The failure message names the channel and the column's enum number, so it shows which case
    // broke.
    for (const auto &c : cases) {
        QVERIFY2(isEditable(config, c.slot, c.column) == c.editable,
                 qPrintable(u"CH %1 column %2"_s.arg(c.slot.number).arg(int(c.column))));
    }
}

void TestChannelListRows::copiedRowsPasteBackIntoAnotherGroup()
{
    const Configuration config = fixture();
    // The copy is in Chinese but is parsed as English, which shows that the parser accepts either
    // language's entries.
    const QString copied = clipboardText(config, {eu(1), eu(2), eu(3)}, Language::Chinese);
    // Into HF group B from channel 38: the Group and CH cells are not used.
    const Paste paste = parsePaste(copied, config, {kHf, 2, 38}, Language::English);
    QCOMPARE(paste.error, QString());
    QCOMPARE(paste.rows.size(), std::size_t(3));
    QCOMPARE(paste.rows[0].slot, (Slot{kHf, 2, 38}));
    QCOMPARE(paste.rows[0].frequency, u"26.9650"_s);
    // Nine expected positions, one per field in ChannelDetails::kFields order, taken from channel
    // 1's settings in the fixture.
    const std::optional<int> expected[] = {2, 1, 1, 1, 1, 2, 5, 3, 2};
    for (std::size_t f = 0; f < ChannelDetails::kFields.size(); ++f)
        QCOMPARE(paste.rows[0].positions[f], expected[f]);
    // The empty slot's row empties its target; the plain row stores its OFFs.
    QCOMPARE(paste.rows[1].slot.number, 39);
    // An empty frequency tells the paste to clear the target channel.
    QCOMPARE(paste.rows[1].frequency, QString());
    QCOMPARE(paste.rows[2].frequency, u"27.0650"_s);
    // Explicit OFF cells become position 0, not a missing position, so they overwrite the target.
    QCOMPARE(paste.rows[2].positions[std::size_t(Field::Public)], 0);
}

void TestChannelListRows::pasteReadsSpreadsheetText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("toneType");
    QTest::addColumn<int>("ctcss");
    QTest::addColumn<int>("power");

    QTest::newRow("no heading, CRLF")
        << u"EU\t1\t27.065\tDCS\r\n"_s << u"27.0650"_s << 2 << -1 << -1;
    // A decimal comma is read as a point, and the stored text gets four decimals.
    QTest::newRow("decimal comma") << u"\t\t27,065"_s << u"27.0650"_s << -1 << -1 << -1;
    // 27.0666 is moved to the nearest channel of the plan, 27.0650, instead of being refused.
    QTest::newRow("snapped as typed") << u"\t\t27.0666"_s << u"27.0650"_s << -1 << -1 << -1;
    // Cell contents are trimmed and matched without regard to case: ctcss gives tone type 1, 67
    // gives CTCSS position 0, high gives power 2.
    QTest::newRow("case and blanks")
        << u"x\ty\t 27.1 \tctcss\t 67 \t\t\t\t\t\t\thigh"_s << u"27.1000"_s << 1 << 0 << 2;
    QTest::newRow("other language's entries")
        << u"\t\t27.1\t关\t\t\t\t\t\t\t\t中"_s << u"27.1000"_s << 0 << -1 << 1;
    // A heading line in either language is recognised and skipped, so only one data row remains.
    QTest::newRow("heading in Chinese")
        << u"组\t信道\t频率\n\t\t26.965"_s << u"26.9650"_s << -1 << -1 << -1;
}

void TestChannelListRows::pasteReadsSpreadsheetText()
{
    QFETCH(QString, text);
    QFETCH(QString, frequency);
    QFETCH(int, toneType);
    QFETCH(int, ctcss);
    QFETCH(int, power);
    const Paste paste = parsePaste(text, fixture(), eu(5), Language::English);
    QCOMPARE(paste.error, QString());
    QCOMPARE(paste.rows.size(), std::size_t(1));
    QCOMPARE(paste.rows[0].slot, eu(5));
    QCOMPARE(paste.rows[0].frequency, frequency);
    // A blank cell keeps what the channel has: no position.
    const auto position = [&](Field field) {
        // -1 stands for an empty optional, meaning the channel's current value is kept.
        return paste.rows[0].positions[std::size_t(field)].value_or(-1);
    };
    QCOMPARE(position(Field::Cdt), toneType);
    QCOMPARE(position(Field::CtcIndex), ctcss);
    QCOMPARE(position(Field::Power), power);
    QCOMPARE(position(Field::Rep), -1);
}

void TestChannelListRows::pasteRefusedWholeWithRowAndColumn_data()
{
    QTest::addColumn<Slot>("first");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("error");

    // A valid row placed before a faulty one shows that row numbers in the message count the
    // pasted lines from 1.
    const QString good = u"\t\t27.065\n"_s;
    QTest::newRow("not a number") << eu(1) << good + u"\t\t27.O65"_s << int(Language::English)
                                  << u"Nothing was pasted.\nRow 2, column Frequency: \"27.O65\" is "
                                     "not a frequency."_s;
    QTest::newRow("outside the group's plan")
        << eu(1) << good + u"\t\t26.600"_s << int(Language::English)
        << u"Nothing was pasted.\nRow 2, column Frequency: 26.600 MHz is outside the group's "
           "frequency plan."_s;
    QTest::newRow("UK frequency outside EU")
        << eu(1) << u"\t\t27.60125"_s << int(Language::English)
        << u"Nothing was pasted.\nRow 1, column Frequency: 27.60125 MHz is outside the group's "
           "frequency plan."_s;
    QTest::newRow("unusable roger set")
        << eu(1) << good + good + u"\t\t27.1\tOFF\t\t\t\t\t\t\t7"_s << int(Language::English)
        << u"Nothing was pasted.\nRow 3, column Roger: \"7\" is not in the list."_s;
    QTest::newRow("tone not listed")
        << eu(1) << u"\t\t27.1\tCTCSS\t69.9"_s << int(Language::Chinese)
        << u"未粘贴任何内容。\n第 1 行，CTCSS 列：“69.9”不在列表中。"_s;
    QTest::newRow("past the group's last slot")
        << eu(39) << good + good + good << int(Language::English)
        << u"Nothing was pasted.\nRow 3, column CH: group EU ends at channel 40."_s;
    QTest::newRow("no frequency column") << eu(1) << good + u"27.065"_s << int(Language::English)
                                         << u"Nothing was pasted.\nRow 2, column Frequency: the "
                                            "row has no frequency column."_s;
    QTest::newRow("every fault of a row")
        << eu(1) << u"\t\t27.O65\tCTCSS\t69.9\t\t\t\t\t\t\t7"_s << int(Language::English)
        << u"Nothing was pasted.\nRow 1, column Frequency: \"27.O65\" is not a frequency.\n"
           "Row 1, column CTCSS: \"69.9\" is not in the list.\n"
           "Row 1, column Power: \"7\" is not in the list."_s;
    QTest::newRow("faults of several rows")
        << eu(1) << u"\t\t26.600\n\t\t27.065\n27.065"_s << int(Language::English)
        << u"Nothing was pasted.\nRow 1, column Frequency: 26.600 MHz is outside the group's "
           "frequency plan.\nRow 3, column Frequency: the row has no frequency column."_s;
    QTest::newRow("a cell too many")
        << eu(1) << u"\t\t27.065\t\t\t\t\t\t\t\t\t\tLow"_s << int(Language::English)
        << u"Nothing was pasted.\nRow 1, column 13: the list has 12 columns only."_s;
}

void TestChannelListRows::pasteRefusedWholeWithRowAndColumn()
{
    QFETCH(Slot, first);
    QFETCH(QString, text);
    QFETCH(int, language);
    QFETCH(QString, error);
    const Paste paste = parsePaste(text, fixture(), first, Language(language));
    QCOMPARE(paste.error, error);
    // On any fault no row is kept, so nothing of the paste is applied.
    QVERIFY(paste.rows.empty());
}

// Runs the tests with a non-GUI application object, since only data and text are checked.
QTEST_GUILESS_MAIN(TestChannelListRows)
#include "tst_channellistrows.moc"
