/*
 * Checks the packed byte forms of the radio settings block and of a channel entry: the offset each
 * field is written at, how fixed-width text is padded, cut and cleaned, and that written bytes
 * read back equal. It also checks group names and group numbers against each other for both bands.
 * A last test checks that the configuration clamps a stored channel count before the count is used
 * as an index. Data-driven slots pair a _data function that fills rows with a slot that fetches
 * and compares them, as QTest requires.
 */
#include "core/data/bytefields.h"
#include "core/data/configuration.h"
#include "core/data/groups.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The packed file forms: where every field lands, and that they read back.
class TstRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizes()
    {
        // The whole settings block packs to 1238 bytes and a channel entry to exactly 30, so
        // storing one into a 30-byte buffer at offset 0 must leave the size unchanged.
        QCOMPARE(RadioSettings().toBytes().size(), 1238);
        QByteArray entry(30, '\0');
        ChannelEntry().store(entry, 0);
        QCOMPARE(entry.size(), 30);
    }

    void settingsOffsets_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        // Band-and-group fields hold one word per pair, at index band + 2 × (group − 1); band 1,
        // group 3 is index 5, which puts it 10 bytes past kChannelCount.
        QTest::newRow("ChannelCount band 1 group 3")
            << int(RadioSettingsLayout::bandGroupOffset(RadioSettingsLayout::kChannelCount, 1, 3))
            << 68;
        // The group-valid flags sit among the option words, from word kGroupValidWord on; option
        // words start at byte 588, so word 23 lands at 588 + 46 = 634.
        QTest::newRow("GroupValid band 0 group 12 is word 23")
            << int(RadioSettingsLayout::kOptionFeatures +
                   LittleEndian::kWordSize *
                       (OptionWords::kGroupValidWord + BandGroupWords::indexOf(0, 12)))
            << 634;
        // Band 1, group 12 is index 1 + 2 × 11 = 23, and CurrentChannel starts at byte 10, so 10 +
        // 46 = 56.
        QTest::newRow("CurrentChannel band 1 group 12")
            << int(RadioSettingsLayout::bandGroupOffset(RadioSettingsLayout::kCurrentChannel, 1,
                                                        12))
            << 56;
    }
    void settingsOffsets()
    {
        QFETCH(int, offset);
        QFETCH(int, expected);
        QCOMPARE(offset, expected);
    }

    // Each field set to a distinct value must appear at its offset, little-endian.
    void fieldsLandAtTheirOffsets()
    {
        RadioSettings s;
        s.DataVersion.set("Z100");
        s.Band = 1;
        s.CurrentGroup = {3, 4};
        s.ChannelCount(1, 3) = 0x1234;
        s.CurrentChannel(0, 2) = 0x0507;
        s.weather(2).InUse = 1;
        s.weather(2).FrequencyMHz = 162.55;
        s.weather(32).Bandwidth = 0x0a0b;
        s.FileIdentity.ModelText.set(QByteArray("QJ615\0", 6));
        s.FileIdentity.ModelCode = 248;
        s.FileIdentity.CreationDate.set("20261212");
        s.FileIdentity.LetterCode = 67;
        s.OptionFeatures.GroupValid(0, 12) = 0x0102;
        s.OptionFeatures[OptionWord::CoarseMode] = 3;
        s.toneSet(2).Tones[1].LengthCode = 0x0c0d;
        s.toneSet(8).InterTime = 0x0e0f;
        s.TxNrBypass = 0x7fff;

        const QByteArray b = s.toBytes();
        using LittleEndian::getI16;
        QCOMPARE(b.left(4), QByteArray("Z100"));
        QCOMPARE(getI16(b, 4), 1);
        QCOMPARE(getI16(b, 6), 3);
        QCOMPARE(getI16(b, 8), 4);
        QCOMPARE(getI16(b, 68), 0x1234);
        // Band 0, group 2 is index 0 + 2 × 1 = 2, so this word is at byte 14.
        QCOMPARE(getI16(b, 10 + 2 * (0 + 2 * 1)), 0x0507);
        // Weather entries are 14 bytes each from byte 106 and are numbered from 1, so entry 2
        // starts at 120. Its in-use word comes first, with the 8-byte frequency right after it.
        QCOMPARE(getI16(b, 106 + 14), 1);
        QCOMPARE(LittleEndian::getF64(b, 106 + 14 + 2), 162.55);
        QCOMPARE(getI16(b, 106 + 14 * 31 + 12), 0x0a0b);
        // The model text field is 7 bytes: the 6 given bytes, NUL included, then one pad space.
        QCOMPARE(b.mid(554, 7), QByteArray("QJ615\0 ", 7));
        QCOMPARE(getI16(b, 554 + 7), 248);
        // Inside the identity block at 554, the model code is at 7, the creation date at 11 and
        // the letter code at 32.
        QCOMPARE(b.mid(554 + 11, 8), QByteArray("20261212"));
        QCOMPARE(getI16(b, 554 + 32), 67);
        QCOMPARE(getI16(b, 634), 0x0102);
        // Option words start at byte 588, two bytes per word.
        QCOMPARE(getI16(b, 588 + 2 * 77), 3);
        // Tone sets are 60 bytes each from byte 744. In a set, each tone takes 4 bytes with its
        // length code in the second word, and the inter time sits at byte 58.
        QCOMPARE(getI16(b, 744 + 60 + 4 + 2), 0x0c0d);
        QCOMPARE(getI16(b, 744 + 60 * 7 + 58), 0x0e0f);
        QCOMPARE(getI16(b, 1236), 0x7fff);

        // Reading the bytes back must rebuild an equal value, so no field is lost in either
        // direction.
        QCOMPARE(RadioSettings::fromBytes(b), s);
    }

    void channelEntryLayout()
    {
        ChannelEntry e;
        e.Number = 12;
        e.InUse = 1;
        e.Frequency.set("270650");
        e.CtcIndex = 37;
        e.DcsIndex = 103;
        e.Busy = 1;
        e.HiCut = 1;
        e.Rep = 2;
        e.Cdt = 1;
        e.Public = 1;
        e.Roger = 8;
        e.Power = 2;
        QByteArray b(40, 'x');
        // Storing at offset 5 into a 40-byte buffer filled with 'x' shows that the record writes
        // exactly its 30 bytes and touches nothing on either side.
        e.store(b, 5);
        QCOMPARE(b.left(5), QByteArray("xxxxx"));
        QCOMPARE(b.mid(35), QByteArray("xxxxx"));
        const QByteArray rec = b.mid(5, 30);
        QCOMPARE(LittleEndian::getI16(rec, 0), 12);
        // The 8-character frequency field is padded with spaces on the right.
        QCOMPARE(rec.mid(4, 8), QByteArray("270650  "));
        QCOMPARE(LittleEndian::getI16(rec, 12), 37);
        QCOMPARE(LittleEndian::getI16(rec, 14), 103);
        QCOMPARE(LittleEndian::getI16(rec, 20), 2);
        QCOMPARE(LittleEndian::getI16(rec, 26), 8);
        QCOMPARE(LittleEndian::getI16(rec, 28), 2);
        // load reads from the same offset and must rebuild every field, including the ones not
        // checked byte by byte above.
        QCOMPARE(ChannelEntry::load(b, 5), e);
    }

    void fixedTextPadsCutsAndCleans()
    {
        FixedText<8> t;
        // Text longer than the field is cut to 8 bytes, and shorter text is padded with spaces.
        t.set("27065000123");
        QCOMPARE(t.raw(), QByteArray("27065000"));
        t.set("1");
        QCOMPARE(t.raw(), QByteArray("1       "));
        FixedText<7> model;
        model.set(QByteArray("QJ615\0", 6));
        // cleaned drops the trailing NUL and the padding. cleanText does the same for any mix of
        // trailing NULs and spaces, and text that is all blanks gives a null string.
        QCOMPARE(model.cleaned(), u"QJ615"_s);
        QCOMPARE(FixedText<8>::cleanText(u"QJ615\0\0  "_s), u"QJ615"_s);
        QCOMPARE(FixedText<8>::cleanText(u"   "_s), QString());
    }

    void groupNames_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // Band 0 (CB) names only some group numbers, so 9 and 0 get no name. Band 1 (HF) uses
        // letters and falls back to A for 0 and 9.
        QTest::newRow("CB 1") << 0 << 1 << u"EU"_s;
        QTest::newRow("CB 3") << 0 << 3 << u"UK"_s;
        QTest::newRow("CB 6") << 0 << 6 << u"DE"_s;
        QTest::newRow("CB 7") << 0 << 7 << u"IN"_s;
        QTest::newRow("CB 9 has no name") << 0 << 9 << QString();
        QTest::newRow("CB 0 has no name") << 0 << 0 << QString();
        QTest::newRow("HF 2") << 1 << 2 << u"B"_s;
        QTest::newRow("HF 7") << 1 << 7 << u"G"_s;
        QTest::newRow("HF 9 is A") << 1 << 9 << u"A"_s;
        QTest::newRow("HF 0 is A") << 1 << 0 << u"A"_s;
    }
    void groupNames()
    {
        QFETCH(int, band);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(Groups::GroupNameOf(band, number), name);
    }

    void groupNumbers()
    {
        // The reverse lookup gives 0 for a name its band lacks, for the other band's names and for
        // an empty name.
        QCOMPARE(Groups::GroupNumberOf(0, u"DE"), 6);
        QCOMPARE(Groups::GroupNumberOf(1, u"A"), 1);
        QCOMPARE(Groups::GroupNumberOf(1, u"F"), 6);
        QCOMPARE(Groups::GroupNumberOf(0, u"A"), 0);
        QCOMPARE(Groups::GroupNumberOf(1, u"EU"), 0);
        QCOMPARE(Groups::GroupNumberOf(0, u""), 0);
    }

    void channelCountIsClampedForIndexing()
    {
        Configuration c;
        // Counts are clamped when read through the configuration: 81 reads as 80 and −3 as 0.
        c.settings.ChannelCount(0, 1) = 81;
        c.settings.ChannelCount(1, 2) = -3;
        QCOMPARE(c.channelCount(0, 1), 80);
        QCOMPARE(c.channelCount(1, 2), 0);
    }
};

QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
