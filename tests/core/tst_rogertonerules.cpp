/*
 * Checks the rules for roger beep tone sets: when a set counts as usable, clearing channel and
 * option references to sets that are not, and refusing edits that would leave no usable set. It
 * also checks the bar layout of the tone preview and the texts and list entries shown for tone
 * fields. Most tests start from the factory sets written by DefaultData::writeDefaultToneSets,
 * then make sets unusable by setting their pass count to zero. The list tests tie entry indices to
 * tone codes in both directions.
 */
#include "core/data/configuration.h"
#include "core/data/defaultdata.h"
#include "core/rules/tones/rogertonerules.h"
#include "core/rules/tones/tonelists.h"
#include "core/rules/tones/tonepreview.h"
#include "core/rules/tones/tonetexts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using TonePreview::BarColour;

namespace {

// The factory sets: 1..5 usable, 6..8 empty.
RadioSettings factorySets()
{
    // The default sets are written over a fresh RadioSettings.
    RadioSettings s;
    DefaultData::writeDefaultToneSets(s);
    return s;
}

// Only set `usable` can be referred to.
void keepOnlyUsable(RadioSettings &s, int usable)
{
    // Zero passes makes a set unusable whatever its tones hold. Passing 0 as usable therefore
    // makes all eight sets unusable.
    for (int set = 1; set <= 8; ++set) {
        if (set != usable)
            s.toneSet(set).RecycleTimes = 0;
    }
}

} // namespace

class TstRogerToneRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validSets_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("valid");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("set 1") << 1 << 1;
        QTest::newRow("set 5") << 5 << 5;
        QTest::newRow("empty set 6") << 6 << 0;
        QTest::newRow("empty set 8") << 8 << 0;
        // Numbers outside 1..8 give 0, and so does 0 itself, which means off.
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void validSets()
    {
        QFETCH(int, n);
        // usableSet returns the number unchanged when that set is usable, and 0 otherwise.
        QTEST(RogerToneRules::usableSet(factorySets(), n), "valid");
    }

    void usableNeedsAPassAndATone()
    {
        RadioSettings s = factorySets();
        // A set is usable when it has a nonzero pass count and at least one tone with a nonzero
        // length.
        QCOMPARE(RogerToneRules::usableSetCount(s), 5);
        s.toneSet(1).RecycleTimes = 0;
        s.toneSet(6).RecycleTimes = 1; // passes, but no tone
        QCOMPARE(RogerToneRules::usableSetCount(s), 4);
        // The last of the 14 tones is enough to make set 6 usable.
        s.toneSet(6).Tones[13].LengthCode = 1;
        QCOMPARE(RogerToneRules::usableSet(s, 6), 6);
        // Tones with a frequency code but zero length do not count, so set 2 stops being usable.
        s.toneSet(2).Tones.fill({80, 0});
        QCOMPARE(RogerToneRules::usableSet(s, 2), 0);
    }

    // References are checked in groups 1..10 of both bands, up to each
    // group's channel count, and the public channel's; groups 11 and 12 keep
    // theirs, and so does a public value that names no set.
    void updateClearsReferencesToUnusableSets()
    {
        Configuration config;
        config.settings = factorySets();
        RadioSettings &s = config.settings;
        s.ChannelCount(0, 10) = 2;
        s.ChannelCount(1, 1) = 1;
        s.ChannelCount(0, 11) = 1;
        s.ChannelCount(1, 12) = 1;
        // channels.at takes band, position and group and returns a reference, so the lambda can
        // both set and read a channel's roger value.
        const auto roger = [&config](int band, int position, int group) -> qint16 & {
            return config.channels.at(band, position, group).Roger;
        };
        roger(0, 1, 10) = 7;
        roger(0, 2, 10) = 3;
        roger(0, 3, 10) = 7; // beyond the group's count
        // 9 names no set at all, so it is cleared like a reference to an unusable set.
        roger(1, 1, 1) = 9;
        roger(0, 1, 11) = 7;
        roger(1, 1, 12) = 7;
        // The reference word names empty set 6 and the public word names empty set 7, so both are
        // reset to 0.
        s.OptionFeatures[OptionWord::RogerToneRef] = 6;
        s.OptionFeatures[OptionWord::PublicRoger] = 7;

        RogerToneRules::clearUnusableReferences(config);
        QCOMPARE(roger(0, 1, 10), 0);
        QCOMPARE(roger(0, 2, 10), 3);
        QCOMPARE(roger(0, 3, 10), 7);
        QCOMPARE(roger(1, 1, 1), 0);
        QCOMPARE(roger(0, 1, 11), 7);
        QCOMPARE(roger(1, 1, 12), 7);
        QCOMPARE(s.OptionFeatures[OptionWord::RogerToneRef], 0);
        QCOMPARE(s.OptionFeatures[OptionWord::PublicRoger], 0);
        s.OptionFeatures[OptionWord::PublicRoger] = 21;
        // The result's publicChannel flag stays false when the public value is left alone.
        QVERIFY(RogerToneRules::clearUnusableReferences(config).publicChannel == false);
        QCOMPARE(s.OptionFeatures[OptionWord::PublicRoger], 21);

        // A set that stops being usable loses its references in group 10, not in 11.
        roger(0, 1, 11) = 3;
        s.toneSet(3).RecycleTimes = 0;
        // Each call checks usability again, so making set 3 unusable now clears the group 10
        // reference that the first call kept.
        RogerToneRules::clearUnusableReferences(config);
        QCOMPARE(roger(0, 2, 10), 0);
        QCOMPARE(roger(0, 1, 11), 3);
    }

    void refusals()
    {
        RadioSettings s = factorySets();
        // silent has no tone lengths; oneTone has one nonzero length, in the last slot.
        const std::array<int, 14> silent{};
        std::array<int, 14> oneTone{};
        oneTone[13] = 1;
        // With five usable sets, neither edit is refused.
        QVERIFY(!RogerToneRules::refusesRecycleTimes(s, 0));
        QVERIFY(!RogerToneRules::refusesLengths(s, silent));

        keepOnlyUsable(s, 1);
        // With only set 1 usable, the edits refused are the ones that would leave it unusable:
        // zero passes or all lengths silent.
        QVERIFY(RogerToneRules::refusesRecycleTimes(s, 0));
        QVERIFY(!RogerToneRules::refusesRecycleTimes(s, 3));
        // The count decides, not which set is shown.
        QVERIFY(RogerToneRules::refusesLengths(s, silent));
        QVERIFY(!RogerToneRules::refusesLengths(s, oneTone));

        keepOnlyUsable(s, 0);
        // With no usable set, neither edit is refused.
        QVERIFY(!RogerToneRules::refusesRecycleTimes(s, 0));
        QVERIFY(!RogerToneRules::refusesLengths(s, silent));
    }

    void previewOfRisingTones()
    {
        // Factory set 4 has five tones, each of length 6, drawn on the default canvas.
        const auto bars = TonePreview::bars(factorySets().toneSet(4));
        QCOMPARE(bars.size(), 5u);
        // W = 8295 - 100, T = 30: every bar is round(6 * 8195 / 30) = 1639 wide.
        int x = 50;
        const int heights[] = {369, 542, 772, 939, 1106}; // round(code * 1475 / 256)
        for (std::size_t i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars[i].tone, int(i) + 1);
            // Bars stand on the baseline at y 1525, grow taller with their frequency code, and
            // follow one another from the left margin at x 50.
            QCOMPARE(bars[i].rect, QRect(x, 1525 - heights[i], 1639, heights[i]));
            // Colour alternates by tone number: odd tones are red, even tones blue.
            QCOMPARE(bars[i].colour, i % 2 == 0 ? BarColour::Red : BarColour::Blue);
            x += 1639;
        }
        QCOMPARE(TonePreview::rgb(BarColour::Red), 0xFF0000u);
        QCOMPARE(TonePreview::rgb(BarColour::Blue), 0x0000FFu);
    }

    void previewGapsAndUnusedTones()
    {
        RogerToneSet set;
        set.Tones[0] = {100, 10};
        set.Tones[1] = {0, 10};  // silence: width, no height
        set.Tones[2] = {200, 0}; // unused: not drawn
        set.Tones[3] = {128, 20};
        // A 1100 × 356 canvas, less 50 on every side, leaves 1000 wide and 256 high. The unused
        // tone adds no length, so the lengths total 40 and each length unit is 1000 / 40 = 25
        // pixels, while each code step is one pixel.
        const auto bars = TonePreview::bars(set, QSize(1100, 356));
        QCOMPARE(bars.size(), 3u);
        QCOMPARE(bars[0], (TonePreview::Bar{1, QRect(50, 306 - 100, 250, 100), BarColour::Red}));
        QCOMPARE(bars[1], (TonePreview::Bar{2, QRect(300, 306, 250, 0), BarColour::Blue}));
        // Tone 4 is blue because colours follow the tone number, not the bar's place, so skipping
        // tone 3 does not shift them.
        QCOMPARE(bars[2], (TonePreview::Bar{4, QRect(550, 306 - 128, 500, 128), BarColour::Blue}));

        // A set with no lengths draws no bars.
        QVERIFY(TonePreview::bars(RogerToneSet{}).empty());
    }

    void toneTexts()
    {
        using ToneTexts::text;
        // Texts are looked up by number and language.
        QCOMPARE(text(29000, Language::English), u"Roger Beep"_s);
        QCOMPARE(text(29000, Language::Chinese), u"RB音"_s);
        QCOMPARE(text(29003, Language::Chinese), u"间隔时间[ms]"_s);
        QCOMPARE(text(29113, Language::English), u"Fourteenth Tone"_s);
        QCOMPARE(text(29113, Language::Chinese), u"第十四个音"_s);
        QCOMPARE(text(29201, Language::None), u"None"_s); // not Chinese: English
        // A number past the fourteenth tone's text has no text and gives an empty string.
        QCOMPARE(text(29114, Language::English), QString());
        QCOMPARE(text(10221, Language::Chinese), u"RB音(&R)"_s);
    }

    void toneLists()
    {
        const QStringList frequencies = ToneLists::frequencyEntries(Language::Chinese);
        // The frequency list is the None entry followed by one entry per code 40..255, each
        // showing ten times its code in hertz: 1 + 216 = 217 entries.
        QCOMPARE(frequencies.size(), 217);
        QCOMPARE(frequencies.mid(0, 3), (QStringList{u"无"_s, u"400"_s, u"410"_s}));
        QCOMPARE(frequencies.last(), u"2550"_s);
        // Length entries cover all 256 codes, and the entry for code 255 reads 2550.
        QCOMPARE(ToneLists::lengthEntries().size(), 256);
        QCOMPARE(ToneLists::lengthEntries().last(), u"2550"_s);
        QCOMPARE(ToneLists::interTimeEntries().at(1), u"10"_s);
        QCOMPARE(ToneLists::recycleEntries(Language::English),
                 (QStringList{u"Off"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s,
                              u"8"_s, u"9"_s, u"10"_s}));

        // Each code shows the entry of its hertz, or "None" where there is none.
        for (int code : {0, 1, 39, 256, -5})
            QCOMPARE(ToneLists::frequencyEntryFor(code), 0);
        // Codes outside 40..255 map to entry 0 (None). Inside that range, index and code convert
        // both ways, so code 40 is entry 1, which reads 400.
        for (int code = 40; code <= 255; ++code) {
            const int entry = ToneLists::frequencyEntryFor(code);
            QCOMPARE(frequencies.at(entry), QString::number(10 * code));
            QCOMPARE(ToneLists::frequencyCodeAt(entry), code);
        }
        QCOMPARE(ToneLists::frequencyCodeAt(0), 0);
        // entryFor keeps an index below the list size and turns anything else, too large or
        // negative, into 0.
        QCOMPARE(ToneLists::entryFor(300, 256), 0);
        QCOMPARE(ToneLists::entryFor(-1, 256), 0);
        QCOMPARE(ToneLists::entryFor(255, 256), 255);
    }
};

QTEST_GUILESS_MAIN(TstRogerToneRules)
#include "tst_rogertonerules.moc"
