/*
 * Tests the option-window rules: which RadioSettings field each control id writes, and the entries
 * each list offers in English and Chinese. They also cover how a picked entry becomes a stored
 * value and back, and how stored values that fit no entry are shown. The byte checks compare
 * toBytes() of a record before and after a store, so a write that touches any other field fails.
 * Further tests cover how the SWR and battery entry boxes commit typed text and which key codes
 * the numeric key filter lets through.
 */
#include "core/data/radiosettings.h"
#include "core/rules/options/entryboxrules.h"
#include "core/rules/options/numerickeyfilter.h"
#include "core/rules/options/optionfeaturerules.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Every word and field holds a value of its own, so a stray write shows.
RadioSettings distinctSettings()
{
    // No field holds 7, the value the store test writes. Word 63, for example, holds 1063 (bytes
    // 0x27 0x04), so storing 7 (0x07 0x00) changes both of its bytes.
    RadioSettings s;
    for (int w = 0; w < OptionWords::kWords; ++w)
        s.OptionFeatures.word(w) = qint16(1000 + w);
    s.VoxLevel = 2001;
    s.VoxTime = 2002;
    s.RxComp = 2003;
    s.TxGate = 2004;
    s.MicType = 2005;
    s.RxNrBypass = 2006;
    s.TxNrBypass = 2007;
    return s;
}

// Byte offsets of the settings file that differ between two records.
QList<int> changedOffsets(const RadioSettings &before, const RadioSettings &after)
{
    // Two records of the same type serialize to the same length, so a single index walks both.
    const QByteArray a = before.toBytes();
    const QByteArray b = after.toBytes();
    QList<int> offsets;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            offsets << i;
    }
    return offsets;
}

constexpr int wordOffset(int word)
{
    // Word w occupies the two bytes from 588 + 2w; word 63, for example, starts at 714.
    return 588 + 2 * word;
}

} // namespace

class TstOptionFeatureRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a control id with the first byte of the one field it writes. List and
    // check-box controls write an option word, while Vox Level and the other named settings write
    // their own fields, two bytes apart from 1224. Ids 0, 304, 28 and -8 have no control.
    void saveWritesOnlyTheControlsField_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("offset"); // in the settings file; -1: nothing changes
        QTest::newRow("MON") << 8 << wordOffset(63);
        QTest::newRow("TOT") << 9 << wordOffset(65);
        QTest::newRow("Busy") << 26 << wordOffset(67);
        QTest::newRow("HI-CUT") << 27 << wordOffset(68);
        QTest::newRow("Public roger beep") << 40 << wordOffset(73);
        QTest::newRow("Public power") << 41 << wordOffset(74);
        QTest::newRow("Vox Level") << 29 << 1224;
        QTest::newRow("Vox Time") << 30 << 1226;
        QTest::newRow("Mic Type") << 33 << 1232;
        QTest::newRow("RxNrBypass") << 34 << 1234;
        QTest::newRow("TxNrBypass") << 35 << 1236;
        QTest::newRow("Fin Mode") << 37 << wordOffset(75);
        QTest::newRow("Coarse Mode") << 39 << wordOffset(77);
        QTest::newRow("SWR Protect") << 103 << wordOffset(61);
        QTest::newRow("Show SQL Level") << 300 << wordOffset(54);
        QTest::newRow("Show VOL Level") << 301 << wordOffset(55);
        QTest::newRow("Show MIC Level") << 302 << wordOffset(56);
        QTest::newRow("Extension Band") << 303 << wordOffset(57);
        QTest::newRow("Beep Tone") << 305 << wordOffset(59);
        QTest::newRow("ASQ") << 306 << wordOffset(60);
        QTest::newRow("no control 0") << 0 << -1;
        QTest::newRow("no control 304") << 304 << -1;
        QTest::newRow("no control 28") << 28 << -1;
        QTest::newRow("no control -8") << -8 << -1;
    }
    void saveWritesOnlyTheControlsField()
    {
        QFETCH(int, id);
        QFETCH(int, offset);
        const RadioSettings before = distinctSettings();
        RadioSettings after = before;
        // Storing goes through the control id as a plain int, the same way the window calls it.
        OptionFeatureRules::store(after, id, 7);
        // A stored field is two bytes, so a known id must change exactly offset and offset + 1,
        // and an unknown id must change nothing.
        const QList<int> expected = offset < 0 ? QList<int>{} : QList<int>{offset, offset + 1};
        QCOMPARE(changedOffsets(before, after), expected);
        if (offset >= 0) {
            // The low byte comes first in the file, so the value 7 lands at the field's first
            // offset.
            QCOMPARE(after.toBytes()[offset], char(7));
            QCOMPARE(OptionFeatureRules::storedValue(after, id), std::optional<qint16>(7));
        } else {
            // An id without a control has no stored value to read, even after the store was asked
            // for.
            QCOMPARE(OptionFeatureRules::storedValue(after, id), std::nullopt);
        }
    }

    void listEntries()
    {
        const RadioSettings none;
        // A default record is enough for most lists. The public roger list takes its entries from
        // the record's usable tone sets, so with none usable it holds only its off entry.
        const auto listEntries = [&none](OptionControl control, Language language) {
            return OptionFeatureRules::listEntries(control, language, none);
        };
        const QStringList mon = listEntries(OptionControl::Mon, Language::English);
        // MON has Off plus 1 to 32, which makes 33 entries.
        QCOMPARE(mon.size(), 33);
        QCOMPARE(mon.first(), u"Off"_s);
        QCOMPARE(mon.last(), u"32"_s);
        const QStringList tot = listEntries(OptionControl::Tot, Language::Chinese);
        // TOT has Off and 30-second steps up to 600s: 1 + 600 / 30 = 21 entries.
        QCOMPARE(tot.size(), 21);
        QCOMPARE(tot.mid(0, 3), (QStringList{u"关"_s, u"30s"_s, u"60s"_s}));
        QCOMPARE(tot.last(), u"600s"_s);
        QCOMPARE(
            listEntries(OptionControl::VoxTime, Language::English),
            (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}));
        QCOMPARE(listEntries(OptionControl::VoxLevel, Language::English).first(), u"OFF"_s);
        // Vox Level starts with OFF and has 10 entries, while Vox Time has no off entry and lists
        // 1 to 9.
        QCOMPARE(listEntries(OptionControl::VoxLevel, Language::English).size(), 10);
        QCOMPARE(listEntries(OptionControl::RxNrBypass, Language::Chinese),
                 (QStringList{u"关"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        QCOMPARE(listEntries(OptionControl::PublicHiCut, Language::Chinese),
                 (QStringList{u"关"_s, u"开"_s}));
        QCOMPARE(listEntries(OptionControl::MicType, Language::Chinese),
                 (QStringList{u"EL"_s, u"DY"_s}));
        QCOMPARE(listEntries(OptionControl::FinMode, Language::English),
                 (QStringList{u"OFF"_s, u"R"_s, u"T"_s, u"R&T"_s}));
        QCOMPARE(listEntries(OptionControl::CoarseMode, Language::Chinese),
                 (QStringList{u"关"_s, u"R"_s, u"T"_s, u"R&T"_s}));
        QCOMPARE(listEntries(OptionControl::PublicPower, Language::Chinese),
                 (QStringList{u"低"_s, u"中"_s, u"高"_s}));
        QCOMPARE(listEntries(OptionControl::PublicRoger, Language::Chinese),
                 (QStringList{u"关"_s}));
    }

    // A list entry stores its position in the list, whatever its text.
    void pickedEntryStoresItsPosition_data()
    {
        // The stored value is the entry's index, not the number in its text. Vox Time "1" stores
        // 0, Vox Time "9" stores 8, and TOT "600s" stores 20.
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("stored");
        QTest::newRow("TOT 600s") << int(OptionControl::Tot) << u"600s"_s << 20;
        QTest::newRow("TOT Off") << int(OptionControl::Tot) << u"Off"_s << 0;
        QTest::newRow("Vox Time 1") << int(OptionControl::VoxTime) << u"1"_s << 0;
        QTest::newRow("Vox Time 9") << int(OptionControl::VoxTime) << u"9"_s << 8;
        QTest::newRow("MON 32") << int(OptionControl::Mon) << u"32"_s << 32;
        QTest::newRow("Coarse Mode R&T") << int(OptionControl::CoarseMode) << u"R&T"_s << 3;
    }
    void pickedEntryStoresItsPosition()
    {
        QFETCH(int, control);
        QFETCH(QString, entry);
        QFETCH(int, stored);
        RadioSettings s = distinctSettings();
        const OptionControl list = OptionControl(control);
        // The entry is found by its English text, so the row's text must match a list entry
        // exactly.
        const int position =
            OptionFeatureRules::listEntries(list, Language::English, s).indexOf(entry);
        QVERIFY(position >= 0);
        // listValueAt turns the index into the value to store. A store followed by storedValue
        // must then give it back unchanged.
        const int value = OptionFeatureRules::listValueAt(list, position, s);
        QCOMPARE(value, stored);
        OptionFeatureRules::store(s, control, value);
        QCOMPARE(OptionFeatureRules::storedValue(s, control), std::optional<qint16>(stored));
    }

    // The public channel's roger list offers the usable sets by number; a
    // stored set it lacks has no entry (the window shows it in brackets).
    void publicRogerList()
    {
        using namespace OptionFeatureRules;
        // A set counts as usable here when it repeats at least once and has a tone with a length
        // code. Sets 2 and 7 get both.
        RadioSettings s;
        for (int set : {2, 7}) {
            s.toneSet(set).RecycleTimes = 1;
            s.toneSet(set).Tones[5].LengthCode = 3;
        }
        s.toneSet(3).RecycleTimes = 4; // no tone: not usable
        const OptionControl roger = OptionControl::PublicRoger;
        QCOMPARE(OptionFeatureRules::listEntries(roger, Language::English, s),
                 (QStringList{u"OFF"_s, u"2"_s, u"7"_s}));
        // Stored set 7 is the third entry (index 2) after OFF and 2. A stored 0 is the OFF entry.
        QCOMPARE(listIndexFor(roger, 7, 3, s), 2);
        QCOMPARE(listIndexFor(roger, 0, 3, s), 0);
        // Set 3 is not usable and set 9 is past the sets, so neither has an entry.
        QCOMPARE(listIndexFor(roger, 3, 3, s), -1);
        QCOMPARE(listIndexFor(roger, 9, 3, s), -1);
        // With 0 as the third argument, usable set 2 also gets no index.
        QCOMPARE(listIndexFor(roger, 2, 0, s), -1);
        // The reverse mapping turns index 2 into set 7. Index 3 is past the three entries and
        // gives -1.
        QCOMPARE(listValueAt(roger, 2, s), 7);
        QCOMPARE(listValueAt(roger, 0, s), 0);
        QCOMPARE(listValueAt(roger, 3, s), -1);
        // Every other list stores its position.
        QCOMPARE(listIndexFor(OptionControl::PublicPower, 2, 3, s), 2);
        QCOMPARE(listIndexFor(OptionControl::PublicPower, 3, 3, s), -1);
        QCOMPARE(listValueAt(OptionControl::PublicPower, 1, s), 1);
    }

    void shownValues()
    {
        using OptionFeatureRules::listIndexFor;
        // The two-argument form takes a stored value and a list size. A value is its own index
        // when 0 <= value < size, and any other value, or a size of 0, gives -1.
        QCOMPARE(listIndexFor(40, 33), -1); // Mon 40 has no entry
        QCOMPARE(listIndexFor(32, 33), 32);
        QCOMPARE(listIndexFor(33, 33), -1);
        QCOMPARE(listIndexFor(-1, 33), -1);
        QCOMPARE(listIndexFor(0, 0), -1);

        using OptionFeatureRules::shownChecked;
        // ASQ is shown checked only for exactly 1, while SWR Protect is checked for any nonzero
        // value, -1 included. The two boxes read their stored values differently.
        QVERIFY(!shownChecked(OptionControl::Asq, 0));
        QVERIFY(shownChecked(OptionControl::Asq, 1));
        QVERIFY(!shownChecked(OptionControl::Asq, 5));
        QVERIFY(!shownChecked(OptionControl::SwrProtect, 0));
        QVERIFY(shownChecked(OptionControl::SwrProtect, 5));
        QVERIFY(shownChecked(OptionControl::SwrProtect, -1));
    }

    // A value no list holds is shown as stored, in brackets, in both
    // languages; the others as their entry.
    void shownSettingsOffTheList_data()
    {
        // Each row stores a value through the control's id and gives the text expected in each
        // language. An ASQ of 5 is bracketed because it is neither off nor on.
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("TOT past the list")
            << int(OptionControl::Tot) << 21 << u"(21)"_s << u"(21)"_s;
        QTest::newRow("TOT negative") << int(OptionControl::Tot) << -3 << u"(-3)"_s << u"(-3)"_s;
        QTest::newRow("public roger set not usable")
            << int(OptionControl::PublicRoger) << 3 << u"(3)"_s << u"(3)"_s;
        QTest::newRow("check box neither 0 nor 1")
            << int(OptionControl::Asq) << 5 << u"(5)"_s << u"(5)"_s;
        QTest::newRow("check box on") << int(OptionControl::Asq) << 1 << u"ON"_s << u"开"_s;
        QTest::newRow("public roger usable set")
            << int(OptionControl::PublicRoger) << 2 << u"2"_s << u"2"_s;
    }
    void shownSettingsOffTheList()
    {
        QFETCH(int, control);
        QFETCH(int, stored);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        RadioSettings s;
        // Set 2 is made usable so that the "public roger usable set" row shows 2 as a list entry
        // rather than in brackets.
        s.toneSet(2).RecycleTimes = 1;
        s.toneSet(2).Tones[0].LengthCode = 3;
        OptionFeatureRules::store(s, control, stored);
        // The settings come in the window's order: lists, then check boxes.
        std::vector<OptionControl> order = OptionFeatureRules::lists();
        // The shown settings are indexed by this combined order, so the control's position in it
        // is its position in shownSettings.
        const auto &boxes = OptionFeatureRules::checkBoxes();
        order.insert(order.end(), boxes.begin(), boxes.end());
        const auto at =
            std::find(order.begin(), order.end(), OptionControl(control)) - order.begin();
        // The stored value is the same in both languages. Only the text may differ, as ON against
        // the Chinese on word.
        for (auto [language, text] :
             {std::pair{Language::English, english}, std::pair{Language::Chinese, chinese}}) {
            const auto shown = OptionFeatureRules::shownSettings(s, language);
            QCOMPARE(shown.at(at).stored, stored);
            QCOMPARE(shown.at(at).text, text);
        }
    }

    // Typed text is clamped to 1.2 … 20.0, kept to one decimal and stored in tenths. Empty or
    // unparsable text falls back to the top, 20.0 (200). For example, 25 becomes 20.0 and 200, 1
    // becomes 1.2 and 12, and 3.14 becomes 3.1 and 31.
    void swrMaxEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("above the range") << u"25"_s << u"20.0"_s << 200;
        QTest::newRow("below the range") << u"1"_s << u"1.2"_s << 12;
        QTest::newRow("empty") << u""_s << u"20.0"_s << 200;
        QTest::newRow("a point alone") << u"."_s << u"20.0"_s << 200;
        QTest::newRow("two points") << u"1.2.3"_s << u"20.0"_s << 200;
        QTest::newRow("within") << u"16"_s << u"16.0"_s << 160;
        QTest::newRow("two decimals") << u"3.14"_s << u"3.1"_s << 31;
        QTest::newRow("lowest") << u"1.2"_s << u"1.2"_s << 12;
    }
    void swrMaxEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        const EntryBoxRules::SwrEntry entry = EntryBoxRules::commitSwrMax(typed);
        QCOMPARE(entry.text, shown);
        QCOMPARE(entry.SwrMax, stored);
    }

    void batteryEntries_data()
    {
        QTest::addColumn<bool>("lowerEdited");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lowerShown");
        QTest::addColumn<QString>("upperShown");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // 18 is clamped to 17.0, which is above the upper limit: the two change places.
        QTest::newRow("18 into Min")
            << true << u"18"_s << u"16.8"_s << u"16.8"_s << u"17.0"_s << 168 << 170;
        // 5 typed into Max is clamped up to the bottom, 9.0, which is below Min's 9.7, so the two
        // change places: Min 9.0 (90) and Max 9.7 (97).
        QTest::newRow("5 into Max")
            << false << u"9.7"_s << u"5"_s << u"9.0"_s << u"9.7"_s << 90 << 97;
        // An empty Min takes the bottom of the range, 9.0, and stores 90.
        QTest::newRow("empty Min")
            << true << u""_s << u"16.8"_s << u"9.0"_s << u"16.8"_s << 90 << 168;
        // 12.35 is kept to one decimal as 12.3 and stored as 123.
        QTest::newRow("within") << false << u"9.7"_s << u"12.35"_s << u"9.7"_s << u"12.3"_s << 97
                                << 123;
        // Equal limits are kept as they are and not swapped.
        QTest::newRow("equal limits")
            << true << u"12"_s << u"12.0"_s << u"12.0"_s << u"12.0"_s << 120 << 120;
    }
    void batteryEntries()
    {
        QFETCH(bool, lowerEdited);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        const auto entries = EntryBoxRules::commitBattery(
            lowerEdited ? EntryBoxRules::BatteryBox::Lower : EntryBoxRules::BatteryBox::Upper,
            lower, upper);
        // QTEST fetches the named column itself, so the shown and stored columns need no QFETCH.
        QTEST(entries.lower, "lowerShown");
        QTEST(entries.upper, "upperShown");
        QTEST(int(entries.BatteryMin), "min");
        QTEST(int(entries.BatteryMax), "max");
    }

    void tenthsText()
    {
        // The stored tenths are shown with exactly one decimal, so 160 is shown as 16.0 and 0 as
        // 0.0.
        QCOMPARE(EntryBoxRules::tenthsText(97), u"9.7"_s);
        QCOMPARE(EntryBoxRules::tenthsText(160), u"16.0"_s);
        QCOMPARE(EntryBoxRules::tenthsText(0), u"0.0"_s);
    }

    void keyFilter_data()
    {
        // Codes are character codes. Digits and the point pass, and so do Backspace (8), Enter
        // (13), DEL (127) and Ctrl+A (1). Sign, comma, blank, letters, Ctrl+C/V/X (3, 22, 24) and
        // anything beyond ASCII are refused.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("passes");
        QTest::newRow("digit") << int('5') << true;
        QTest::newRow("point") << int('.') << true;
        QTest::newRow("letter") << int('a') << false;
        QTest::newRow("minus") << int('-') << false;
        QTest::newRow("comma") << int(',') << false;
        QTest::newRow("blank") << int(' ') << false;
        QTest::newRow("Backspace") << 8 << true;
        QTest::newRow("Enter") << 13 << true;
        QTest::newRow("DEL") << 127 << true;
        QTest::newRow("Ctrl+A") << 1 << true;
        QTest::newRow("Ctrl+C") << 3 << false;
        QTest::newRow("Ctrl+V") << 22 << false;
        QTest::newRow("Ctrl+X") << 24 << false;
        QTest::newRow("Latin-1") << 0xE9 << false;
        QTest::newRow("CJK") << 0x4E2D << false;
    }
    void keyFilter()
    {
        QFETCH(int, code);
        QTEST(NumericKeyFilter::passes(code), "passes");
    }
};

QTEST_GUILESS_MAIN(TstOptionFeatureRules)
#include "tst_optionfeaturerules.moc"
