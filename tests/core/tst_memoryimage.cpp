/*
 * Exercises the pack and unpack paths between a Configuration and the radio's fixed-size
 * LinkImage. Each test either builds a Configuration with the local helpers and calls packed(), or
 * writes raw bytes into a prepared image and calls Unpack. packed() erases an image with
 * PrepareImage before Pack. The tests then compare bytes at ImageLayout addresses, or the fields
 * read back. Each data-driven test pairs a _data slot, which adds columns and rows, with a slot of
 * the same name that fetches them. The last test runs a whole read completion through
 * ReadCompletion::ApplyReadImage on a ConfigurationDocument.
 */
#include "core/data/configuration.h"
#include "core/data/configurationdocument.h"
#include "core/data/dataprofile.h"
#include "core/data/defaultdata.h"
#include "core/data/frequencyplan.h"
#include "core/data/radiogroups.h"
#include "core/radio/image/imagelayout.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/image/readcompletion.h"
#include "core/support/scriptedprompts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Appends channel `number` to (band, group) with a stored frequency text.
ChannelEntry &addChannel(Configuration &config, int band, int group, int number,
                         const QByteArray &frequency)
{
    // count is a reference into the settings, so the increment grows the group by one and the new
    // entry takes position count, the end of the group. On an empty group the channel lands at
    // position 1, whatever its number.
    qint16 &count = config.settings.ChannelCount(band, group);
    ++count;
    ChannelEntry &entry = config.channels.at(band, count, group);
    // Resets the slot so values left from an earlier use of that position never reach the record.
    entry = ChannelEntry{};
    entry.Number = qint16(number);
    entry.InUse = 1;
    entry.Frequency.set(frequency);
    return entry;
}

LinkImage packed(const Configuration &config)
{
    LinkImage image;
    // Erasing first matters because Pack only writes what the configuration holds. Every test that
    // expects untouched bytes to be 0xFF, or mask bytes to be 0, depends on this starting state.
    MemoryImage::PrepareImage(image);
    MemoryImage::Pack(config, image);
    return image;
}

QByteArray bytesAt(const LinkImage &image, int address, int length)
{
    return image.block(address, length);
}

// Positions 1..count of a group as "number:frequency" texts.
QStringList channelsOf(const Configuration &config, int band, int group)
{
    QStringList list;
    // Walks only up to channelCount, so stale entries past the count never show up in the list.
    for (int p = 1; p <= config.channelCount(band, group); ++p) {
        const ChannelEntry &e = config.channels.at(band, p, group);
        list << QString::number(e.Number) + u':' + e.Frequency.text();
    }
    return list;
}

// Addresses outside the settings block, the masks and the tone sets that hold
// something other than 0xFF.
QList<int> touchedRecordBytes(const LinkImage &image)
{
    QList<int> touched;
    // Channel records occupy the addresses below ImageLayout::kBand, and PrepareImage sets each of
    // them to 0xFF, so any other value marks a byte that Pack wrote.
    for (int a = 0; a < ImageLayout::kBand; ++a) {
        if (image.at(a) != 0xFF)
            touched << a;
    }
    return touched;
}

} // namespace

// Registers the std::function type so QTest can carry a field getter as a column in
// unpackKeepsValuesInTheirRanges_data.
Q_DECLARE_METATYPE(std::function<qint16(const Configuration &)>)

// The radio's memory image: layout, pack, unpack and what unpack does with
// values no radio should send.
class TstMemoryImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prepareErasesAllButThePresenceMasks()
    {
        LinkImage image;
        MemoryImage::PrepareImage(image);
        for (int a = 0; a < LinkImage::kSize; ++a) {
            // PrepareImage sets 0xFF everywhere except the presence masks, kCbPresence through
            // kHfPresenceEnd, which start at 0 so that no channel counts as present.
            const bool mask = a >= ImageLayout::kCbPresence && a <= ImageLayout::kHfPresenceEnd;
            QCOMPARE(image.at(a), mask ? 0x00 : 0xFF);
        }
    }

    void channelRecordsLandAtTheirAddress_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("frequency");
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("bcd");
        QTest::addColumn<int>("maskByte");
        QTest::addColumn<int>("maskBit");
        // Worked example: records are 16 bytes, and channel n of CB group 1 starts at (n-1)*16, so
        // channel 5 lands at 64. Its hertz value in 100 Hz units, 270050, goes out as BCD pairs
        // with the low pair first: 50 00 27. Its presence bit is (5-1)%8 = 4 of byte 9024 +
        // (5-1)/8.
        QTest::newRow("EU channel 5") << 0 << 1 << 5 << QByteArray("27005000") << 64
                                      << QByteArray("\x50\x00\x27", 3) << 9024 << 4;
        // A six-digit text is taken as 100 Hz units already, so "270650" packs like the
        // eight-digit 27065000.
        QTest::newRow("six-digit text") << 0 << 1 << 1 << QByteArray("270650  ") << 0
                                        << QByteArray("\x50\x06\x27", 3) << 9024 << 0;
        // Group 6 holds 80 channels: channel 41 sits at 3840 and channel 80 at 3840 + 39*16 =
        // 4464. Channel 80's mask bit is bit 7 of the group's tenth mask byte, 9058. Group 7
        // starts right after, at 4480 and 9059.
        QTest::newRow("DE channel 41") << 0 << 6 << 41 << QByteArray("27405000") << 3840
                                       << QByteArray("\x50\x40\x27", 3) << 9054 << 0;
        QTest::newRow("DE channel 80") << 0 << 6 << 80 << QByteArray("26965000") << 4464
                                       << QByteArray("\x50\x96\x26", 3) << 9058 << 7;
        QTest::newRow("IN channel 1") << 0 << 7 << 1 << QByteArray("26965000") << 4480
                                      << QByteArray("\x50\x96\x26", 3) << 9059 << 0;
        QTest::newRow("HF A channel 1") << 1 << 1 << 1 << QByteArray("28015000") << 5120
                                        << QByteArray("\x50\x01\x28", 3) << 9088 << 0;
        QTest::newRow("HF F channel 40") << 1 << 6 << 40 << QByteArray("25615000") << 8944
                                         << QByteArray("\x50\x61\x25", 3) << 9117 << 7;
        // Blank, all-F and non-digit texts all pack as an erased 0xFF frequency. The channel still
        // gets its presence bit: channel 3 is bit 2 of HF group 2's first mask byte, 9093.
        QTest::newRow("no frequency") << 1 << 2 << 3 << QByteArray("        ") << 5792
                                      << QByteArray("\xFF\xFF\xFF", 3) << 9093 << 2;
        QTest::newRow("eight F") << 1 << 2 << 3 << QByteArray("FFFFFFFF") << 5792
                                 << QByteArray("\xFF\xFF\xFF", 3) << 9093 << 2;
        QTest::newRow("not digits") << 1 << 2 << 3 << QByteArray("27.0650 ") << 5792
                                    << QByteArray("\xFF\xFF\xFF", 3) << 9093 << 2;
    }
    void channelRecordsLandAtTheirAddress()
    {
        QFETCH(int, band);
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(QByteArray, frequency);
        QFETCH(int, address);
        QFETCH(QByteArray, bcd);
        QFETCH(int, maskByte);
        QFETCH(int, maskBit);
        Configuration config;
        addChannel(config, band, group, number, frequency);
        const LinkImage image = packed(config);
        // Checks recordAddress against the table first, so a layout change fails apart from a
        // packing change.
        QCOMPARE(ImageLayout::recordAddress(band, group, number), address);
        QCOMPARE(bytesAt(image, address, 3), bcd);
        // The mask byte must equal exactly this one bit; any other set bit would mark a channel
        // that was never added.
        QCOMPARE(image.at(maskByte), quint8(1 << maskBit));
        // Nothing but this one record changed among the channel records.
        for (int a : touchedRecordBytes(image))
            QVERIFY2(a >= address && a < address + ChannelRecordLayout::kSize,
                     qPrintable(QString::number(a)));
    }

    void recordFieldsAndFlags_data()
    {
        QTest::addColumn<ChannelEntry>("fields");
        QTest::addColumn<QByteArray>("ctcToPower");
        QTest::addColumn<ChannelEntry>("readBack");
        // Sets only the tone and flag fields. The test later restores Number, InUse and Frequency,
        // so rows differ in these fields alone.
        const auto entry = [](qint16 ctc, qint16 dcs, qint16 busy, qint16 hiCut, qint16 rep,
                              qint16 cdt, qint16 pub, qint16 roger, qint16 power) {
            ChannelEntry e;
            e.CtcIndex = ctc;
            e.DcsIndex = dcs;
            e.Busy = busy;
            e.HiCut = hiCut;
            e.Rep = rep;
            e.Cdt = cdt;
            e.Public = pub;
            e.Roger = roger;
            e.Power = power;
            return e;
        };
        QTest::newRow("all off") << entry(0, 0, 0, 0, 0, 0, 0, 0, 0) << QByteArray(5, '\0')
                                 << entry(0, 0, 0, 0, 0, 0, 0, 0, 0);
        // The five bytes from kCtcIndex are the CTCSS index 37 = 0x25, the DCS index 103 = 0x67,
        // one flag byte, Roger 8 and Power 2. The flag byte 0xAB gathers Busy, HiCut, Rep, Cdt and
        // Public.
        QTest::newRow("every bit field")
            << entry(37, 103, 1, 1, 2, 2, 1, 8, 2) << QByteArray("\x25\x67\xAB\x08\x02", 5)
            << entry(37, 103, 1, 1, 2, 2, 1, 8, 2);
        // Values a bit field cannot hold go out as 0; the radio's 3 comes back as 3.
        QTest::newRow("too wide for the bits")
            << entry(0, 0, 7, 2, 5, 3, 2, 0, 0) << QByteArray("\x00\x00\x30\x00\x00", 5)
            << entry(0, 0, 0, 0, 0, 3, 0, 0, 0);
    }
    void recordFieldsAndFlags()
    {
        QFETCH(ChannelEntry, fields);
        QFETCH(QByteArray, ctcToPower);
        QFETCH(ChannelEntry, readBack);
        Configuration config;
        ChannelEntry &entry = addChannel(config, 0, 2, 7, "27065000");
        // Saves the stored text so the copy of fields below can be undone for the frequency.
        const QByteArray frequency = entry.Frequency.raw();
        entry = fields;
        // fields carries default Number and InUse, so both are set again; number 7 must match the
        // record address computed below.
        entry.Number = 7;
        entry.InUse = 1;
        entry.Frequency.set(frequency);
        const LinkImage image = packed(config);
        const int record = ImageLayout::recordAddress(0, 2, 7);
        QCOMPARE(bytesAt(image, record + ChannelRecordLayout::kCtcIndex, 5), ctcToPower);

        Configuration read;
        MemoryImage::Unpack(image, read);
        // Unpack rebuilds the group from the presence masks, so the single channel comes back at
        // position 1 while keeping number 7.
        QCOMPARE(read.channelCount(0, 2), 1);
        ChannelEntry expected = readBack;
        expected.Number = 7;
        expected.InUse = 1;
        expected.Frequency.set(frequency);
        QCOMPARE(read.channels.at(0, 1, 2), expected);
    }

    // The radio keeps CB group 3 ("UK") frequencies ending in 250 or 750 Hz
    // 50 Hz lower, on the eight-digit hertz value even when the text was typed
    // shorter; every other frequency goes in 100 Hz steps as it is.
    void ukGroupCorrection_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("bcd");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("eight digits")
            << QByteArray("27601250") << QByteArray("\x12\x60\x27", 3) << u"27601250"_s;
        QTest::newRow("UK channel typed short")
            << QByteArray("2760125 ") << QByteArray("\x12\x60\x27", 3) << u"27601250"_s;
        QTest::newRow("750 Hz ending")
            << QByteArray("27606750") << QByteArray("\x67\x60\x27", 3) << u"27606750"_s;
        QTest::newRow("common plan typed short")
            << QByteArray("270650  ") << QByteArray("\x50\x06\x27", 3) << u"27065000"_s;
        QTest::newRow("off every raster: 100 Hz steps")
            << QByteArray("276012  ") << QByteArray("\x12\x60\x27", 3) << u"27601250"_s;
        QTest::newRow("erased stays erased")
            << QByteArray("FFFFFFFF") << QByteArray("\xFF\xFF\xFF", 3) << QString();
    }
    void ukGroupCorrection()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, bcd);
        QFETCH(QString, readBack);
        Configuration config;
        addChannel(config, 0, 3, 1, stored);
        const LinkImage image = packed(config);
        QCOMPARE(bytesAt(image, ImageLayout::recordAddress(0, 3, 1), 3), bcd);
        // The correction lives only in the image bytes; the configuration's stored text stays as
        // typed.
        QCOMPARE(config.channels.at(0, 1, 3).Frequency.raw(), stored); // not changed by pack

        Configuration read;
        MemoryImage::Unpack(image, read);
        // An erased frequency drops the channel entirely, so the expected list is empty rather
        // than holding a blank entry.
        const QStringList expected =
            readBack.isEmpty() ? QStringList() : QStringList{u"1:"_s + readBack};
        QCOMPARE(channelsOf(read, 0, 3), expected);
        // Any other group takes the digits as they are.
        Configuration other;
        addChannel(other, 0, 4, 1, "27601250");
        QCOMPARE(bytesAt(packed(other), ImageLayout::recordAddress(0, 4, 1), 3),
                 QByteArray("\x12\x60\x27", 3));
    }

    // Write then read gives back, to the hertz, every frequency the channel
    // editor accepts in every group the radio has.
    void everyAcceptedFrequencySurvivesPackAndUnpack()
    {
        // ScriptedPrompts collects any text the frequency rules would show the user. An empty list
        // at the end means no accepted value raised a prompt.
        ScriptedPrompts prompts;
        for (int band = 0; band < Model::kBands; ++band) {
            for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
                const FrequencyPlan::Rules rules(FrequencyPlan::PlanOf(band, group), prompts,
                                                 Language::English);
                QList<qint64> pending;
                // Packs the batch as channels 1..n of one group, reads it back and checks every
                // frequency to the hertz. Clearing pending lets the sweep start the next batch.
                const auto roundTrip = [&] {
                    Configuration config;
                    for (int i = 0; i < pending.size(); ++i) {
                        // Each hertz value goes through the editor's own formatting in MHz with
                        // five decimals (27005000 → "27.00500"), so the test enters exactly what a
                        // user could.
                        const QString entry = rules.FormatFrequencyEntry(
                            QString::number(double(pending[i]) / 1e6, 'f', 5));
                        DefaultData::AppendChannel(config, i + 1, band, group, entry);
                    }
                    Configuration read;
                    MemoryImage::Unpack(packed(config), read);
                    QCOMPARE(read.channelCount(band, group), int(pending.size()));
                    for (int i = 0; i < pending.size(); ++i)
                        QCOMPARE(read.channels.at(band, i + 1, group).Frequency.text(),
                                 QString::number(pending[i]));
                    pending.clear();
                };
                for (const PlanSegment &segment : FrequencyPlan::PlanOf(band, group)) {
                    for (qint64 hz = segment.lowerHz; hz <= segment.upperHz; hz += segment.stepHz) {
                        pending << hz;
                        // A group holds at most kGroupChannels records, so the sweep is cut into
                        // batches of that size; any leftover batch is flushed after the segments.
                        if (pending.size() == RadioGroups::kGroupChannels)
                            roundTrip();
                    }
                }
                if (!pending.isEmpty())
                    roundTrip();
            }
        }
        QVERIFY(prompts.texts().isEmpty());
    }

    void presentChannelsWithoutFrequencyAreDropped()
    {
        LinkImage image;
        MemoryImage::PrepareImage(image);
        // Writes a raw record and sets its presence bit by hand, bypassing Pack, to feed Unpack
        // values only a radio could send.
        const auto put = [&](int channel, QByteArray bcd) {
            image.setBlock(ImageLayout::recordAddress(1, 2, channel), bcd);
            const int mask = ImageLayout::presenceByte(1, 2, channel);
            image.set(mask, quint8(image.at(mask) | 1 << ImageLayout::presenceBit(channel)));
        };
        put(2, QByteArray("\x50\x01\x28", 3));
        put(3, QByteArray("\xFF\xFF\xFF", 3)); // erased
        put(9, QByteArray("\x50\x0A\x28", 3)); // a hex digit is no frequency
        // 00 20 28 decodes to 282000, that is 28200000 Hz, and survives as channel 40.
        put(40, QByteArray("\x00\x20\x28", 3));
        Configuration config;
        // The three stale entries fill positions 1 to 3. Unpack sets the count to 2 and overwrites
        // only positions 1 and 2.
        addChannel(config, 1, 2, 77, "99999999"); // a stale position beyond the new count
        addChannel(config, 1, 2, 78, "99999999");
        addChannel(config, 1, 2, 79, "99999999");
        MemoryImage::Unpack(image, config);
        // Only channels 2 and 40 carry a valid BCD frequency. Channel 3 (erased) and channel 9
        // (hex digit) are dropped even though their presence bits are set.
        QCOMPARE(channelsOf(config, 1, 2), (QStringList{u"2:28015000"_s, u"40:28200000"_s}));
        QCOMPARE(config.channels.at(1, 3, 2).Frequency.raw(), QByteArray("99999999"));
        // Groups the radio has but that hold nothing are emptied.
        QCOMPARE(config.channelCount(1, 1), 0);
    }

    void packSkipsChannelsOutsideTheirGroup_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::newRow("number 0") << 0 << 1 << 0;
        QTest::newRow("negative") << 1 << 1 << -3;
        QTest::newRow("41 in a 40-channel group") << 0 << 7 << 41;
        QTest::newRow("81 in DE") << 0 << 6 << 81;
        QTest::newRow("HF group 6 beyond 40") << 1 << 6 << 80;
        QTest::newRow("group the radio lacks") << 0 << 8 << 1;
    }
    void packSkipsChannelsOutsideTheirGroup()
    {
        QFETCH(int, band);
        QFETCH(int, group);
        QFETCH(int, number);
        Configuration config;
        addChannel(config, band, group, number, "27005000");
        const LinkImage image = packed(config);
        // A channel numbered outside 1..group size, or in a group the radio does not carry, may
        // write neither a record byte nor a presence bit.
        QVERIFY(touchedRecordBytes(image).isEmpty());
        for (int a = ImageLayout::kCbPresence; a <= ImageLayout::kHfPresenceEnd; ++a)
            QCOMPARE(image.at(a), 0);
    }

    // The write's warning counts the toned channels the radio gets: present
    // in the image, tone type CTCSS or DCS.
    void tonedChannelsAreCountedInTheImage()
    {
        Configuration config;
        // Cdt on the returned reference is the tone type, where 1 and 2 are the toned types that
        // the count accepts.
        addChannel(config, 0, 1, 1, "26965000").Cdt = 1;
        addChannel(config, 0, 7, 40, "27405000").Cdt = 2;
        addChannel(config, 1, 6, 40, "28305000").Cdt = 2;
        addChannel(config, 0, 1, 2, "26975000").Cdt = 3; // no tone type of the list
        addChannel(config, 0, 1, 3, "26985000");
        addChannel(config, 0, 8, 1, "27005000").Cdt = 1;  // a group the radio lacks
        addChannel(config, 0, 2, 41, "27005000").Cdt = 1; // outside its group
        // Only the first three channels count. Cdt 3 is no tone type, channel 3 has no Cdt at all,
        // and the last two never reach the image.
        QCOMPARE(MemoryImage::CountTonedChannels(packed(config)), 3);
        QCOMPARE(MemoryImage::CountTonedChannels(packed(Configuration{})), 0);
    }

    void packWithAbsurdCountsStaysInside()
    {
        Configuration config;
        for (int b = 0; b < Model::kBands; ++b) {
            for (int g = 1; g <= Model::kGroups; ++g) {
                // 32000 is far beyond any group's size, and every position carries its own number.
                // Pack must stop at the group's capacity instead of walking past the channel
                // table.
                config.settings.ChannelCount(b, g) = 32000;
                for (int p = 1; p <= Model::kPositions; ++p)
                    config.channels.at(b, p, g).Number = qint16(p);
            }
        }
        // A negative count must pack as an empty group.
        config.settings.ChannelCount(1, 2) = -5;
        const LinkImage image = packed(config);
        QCOMPARE(image.bytes().size(), LinkImage::kSize);
        // With all 80 DE channels present, the group's tenth mask byte covers channels 73 to 80
        // and is full.
        QCOMPARE(image.at(ImageLayout::presenceAddress(0, 6) + 9), 0xFF); // DE channel 80
        QCOMPARE(image.at(ImageLayout::presenceAddress(1, 2)), 0x00);
    }

    // Only the channels packed show as present, in the HF band as in the CB band.
    void hfPresenceMasksHoldOnlyPackedChannels()
    {
        Configuration config;
        addChannel(config, 1, 1, 1, "28015000");
        addChannel(config, 1, 4, 33, "28025000");
        const LinkImage image = packed(config);
        for (int a = ImageLayout::kHfPresence; a <= ImageLayout::kHfPresenceEnd; ++a) {
            // 9088 holds bit 0 for HF group 1 channel 1. HF groups take five mask bytes each from
            // 9088, so group 4 starts at 9103. Channel 33 is then bit 0 of 9103 + (33-1)/8 = 9107.
            const quint8 expected = a == 9088 ? 0x01 : a == 9107 ? 0x01 : 0x00;
            QCOMPARE(image.at(a), expected);
        }
    }

    void groupMasks_data()
    {
        QTest::addColumn<int>("cbMask");
        QTest::addColumn<int>("hfMask");
        // CB carries seven groups and HF six, hence full masks of 0x7F and 0x3F.
        QTest::newRow("all carried groups valid") << 0x7F << 0x3F;
        QTest::newRow("none") << 0x00 << 0x00;
        QTest::newRow("mixed") << 0x25 << 0x12;
        // 0xFF and 0xC1 set bits above the carried groups; those bits reach the raw words but no
        // group flag.
        QTest::newRow("bits beyond the groups") << 0xFF << 0xC1;
    }
    // A read takes the valid groups from the radio's masks, as a write sends
    // them, and still keeps the raw bytes in words 25 and 26.
    void groupMasks()
    {
        QFETCH(int, cbMask);
        QFETCH(int, hfMask);
        LinkImage image;
        MemoryImage::PrepareImage(image);
        image.set(ImageLayout::kCbGroupMask, quint8(cbMask));
        image.set(ImageLayout::kHfGroupMask, quint8(hfMask));
        Configuration config;
        OptionWords &words = config.settings.OptionFeatures;
        for (int b = 0; b < Model::kBands; ++b) {
            for (int g = 1; g <= Model::kGroups; ++g)
                words.GroupValid(b, g) = 7; // a value no read gives
        }
        MemoryImage::Unpack(image, config);
        // Words 25 and 26 keep the mask bytes exactly as read, extra bits included.
        QCOMPARE(words.word(25), cbMask);
        QCOMPARE(words.word(26), hfMask);
        for (int g = 1; g <= Model::kGroups; ++g) {
            // Group g's flag is bit g-1 of its band's mask. Groups past the carried count keep the
            // 7 set above, showing that Unpack leaves them alone.
            QCOMPARE(words.GroupValid(0, g),
                     g <= RadioGroups::kCbGroups ? (cbMask >> (g - 1)) & 1 : 7);
            QCOMPARE(words.GroupValid(1, g),
                     g <= RadioGroups::kHfGroups ? (hfMask >> (g - 1)) & 1 : 7);
        }
        // Packing the flags read gives the masks back, without the extra bits.
        const LinkImage again = packed(config);
        // Pack rebuilds the masks from the flags, so the bits above the carried groups are gone.
        QCOMPARE(int(again.at(ImageLayout::kCbGroupMask)), cbMask & 0x7F);
        QCOMPARE(int(again.at(ImageLayout::kHfGroupMask)), hfMask & 0x3F);
    }

    void settingsAtTheirAddresses()
    {
        Configuration config;
        RadioSettings &s = config.settings;
        OptionWords &w = s.OptionFeatures;
        s.Band = 0;
        // Work group 6 goes out zero-based, as 0x05 at 8961.
        w.WorkGroup(0) = 6;
        w.WorkGroup(1) = 4; // not carried
        for (int g = 1; g <= RadioGroups::kCbGroups; ++g)
            w.WorkChannel(0, g) = qint16(g + 10);
        // Channel 80 becomes 0x4F because work channels are stored minus one. CB groups 1..7 use
        // 8964..8970 and HF groups 1..6 use 8971..8976.
        w.WorkChannel(0, 6) = 80;
        for (int g = 1; g <= RadioGroups::kHfGroups; ++g)
            w.WorkChannel(1, g) = qint16(g + 20);
        // Zero has no minus-one form and goes out as 0xFF at 8973.
        w.WorkChannel(1, 3) = 0; // a group without channels
        w[OptionWord::ShowSqlLevel] = 1;
        w[OptionWord::ShowMicLevel] = 1;
        w[OptionWord::BeepTone] = 1;
        w[OptionWord::SwrProtect] = 1;
        w[OptionWord::PublicHiCut] = 1;
        w[OptionWord::Mon] = 32;
        w[OptionWord::Tot] = 20;
        w[OptionWord::PublicRoger] = 8;
        w[OptionWord::PublicPower] = 2;
        w[OptionWord::BatteryMax] = 168;
        w[OptionWord::BatteryMin] = 97;
        w[OptionWord::SwrMax] = 160;
        s.VoxLevel = 9;
        s.VoxTime = 8;
        s.RxComp = 1;
        s.TxGate = 0;
        s.MicType = 1;
        s.RxNrBypass = 4;
        s.TxNrBypass = 5;
        w[OptionWord::FinMode] = 3;
        w[OptionWord::FinStep] = 2;
        w[OptionWord::CoarseMode] = 1;
        s.toneSet(1).RecycleTimes = 3;
        s.toneSet(8).InterTime = 200;
        s.toneSet(8).Tones[0] = {255, 1};
        s.toneSet(8).Tones[13] = {40, 250};

        const LinkImage image = packed(config);
        QCOMPARE(
            bytesAt(image, 8960, 17),
            QByteArray("\x00\x05\x00\x00\x0A\x0B\x0C\x0D\x0E\x4F\x10\x14\x15\xFF\x17\x18\x19", 17));
        // The options block from 9408 starts with the option-bit byte 0x55, then Mon 0x20 and Tot
        // 0x14. It continues through battery max 0xA8, min 0x61, SWR max 0xA0, VOX level 9 and
        // time 8, down to CoarseMode at 9427.
        QCOMPARE(bytesAt(image, 9408, 20),
                 QByteArray("\x55\x20\x14\x00\x02\x08\x02\xA8\x61\xA0\x09\x08\x01\x00\x01\x04"
                            "\x05\x03\x02\x01",
                            20));
        // Tone set 1 starts at 9152 with its recycle count.
        QCOMPARE(image.at(9152), 3);
        // Tone set 8 spans 32 bytes from 9376: the recycle count and inter time 0xC8 = 200, then
        // fourteen first values (255 first, 0x28 = 40 last). Fourteen second values follow (1
        // first, 0xFA = 250 last), then two 0xFF.
        QCOMPARE(bytesAt(image, 9376, 32), QByteArray("\x00\xC8\xFF", 3) + QByteArray(12, '\0') +
                                               QByteArray("\x28\x01", 2) + QByteArray(12, '\0') +
                                               QByteArray("\xFA\xFF\xFF", 3));

        // Everything carried comes back; what is not carried keeps its value.
        Configuration read;
        // Seeds values the image does not carry, so the comparison proves Unpack keeps them.
        read.settings.OptionFeatures.WorkGroup(1) = 2;
        read.settings.OptionFeatures[OptionWord::TvSignalHold] = 1;
        MemoryImage::Unpack(image, read);
        RadioSettings expected = s;
        expected.OptionFeatures.WorkGroup(1) = 2;
        expected.OptionFeatures[OptionWord::TvSignalHold] = 1;
        // The masks packed from s read back as zero flags, so expected takes 0 for every group.
        for (int g = 1; g <= Model::kGroups; ++g) {
            expected.OptionFeatures.GroupValid(0, g) = 0;
            expected.OptionFeatures.GroupValid(1, g) = 0;
        }
        QCOMPARE(read.settings, expected);
    }

    void unpackKeepsValuesInTheirRanges_data()
    {
        using Field = std::function<qint16(const Configuration &)>;
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("byte");
        QTest::addColumn<Field>("field");
        QTest::addColumn<int>("expected");
        // Each getter picks the one field the row's byte lands in.
        const Field band = [](const Configuration &c) {
            return c.settings.Band;
        };
        const Field workGroup = [](const Configuration &c) {
            return c.settings.OptionFeatures.WorkGroup(0);
        };
        const Field workChannel = [](const Configuration &c) {
            return c.settings.OptionFeatures.WorkChannel(1, 6);
        };
        const auto option = [](OptionWord w) {
            return Field([w](const Configuration &c) { return c.settings.OptionFeatures[w]; });
        };
        QTest::newRow("band 0") << 8960 << 0 << band << 0;
        QTest::newRow("band 1") << 8960 << 1 << band << 1;
        // The band keeps to 0 or 1; a byte of 255 reads as 1.
        QTest::newRow("band 255") << 8960 << 255 << band << 1;
        QTest::newRow("work group byte 0") << 8961 << 0 << workGroup << 1;
        // The work group is stored zero-based, so byte 6 gives group 7. Bytes 7 and 255 fall
        // outside the CB groups and fall back to group 1.
        QTest::newRow("work group byte 6") << 8961 << 6 << workGroup << 7;
        QTest::newRow("work group byte 7") << 8961 << 7 << workGroup << 1;
        QTest::newRow("work group byte 255") << 8961 << 255 << workGroup << 1;
        QTest::newRow("work channel byte 0") << 8976 << 0 << workChannel << 1;
        // For HF group 6's work channel, byte 79 reads as 80, while 80 and 255 read as 0.
        QTest::newRow("work channel byte 79") << 8976 << 79 << workChannel << 80;
        QTest::newRow("work channel byte 80") << 8976 << 80 << workChannel << 0;
        QTest::newRow("work channel byte 255") << 8976 << 255 << workChannel << 0;
        // Out-of-range option bytes read as fixed values, not the raw byte: Mon 40 → 32, TOT 255 →
        // 20, battery min 0 → 90, max 255 → 170. Likewise SWR max 5 → 12, fin step 9 → 2 and VOX
        // time 9 → 8.
        QTest::newRow("MON 40") << 9409 << 40 << option(OptionWord::Mon) << 32;
        QTest::newRow("TOT 255") << 9410 << 255 << option(OptionWord::Tot) << 20;
        QTest::newRow("battery min 0") << 9416 << 0 << option(OptionWord::BatteryMin) << 90;
        QTest::newRow("battery max 255") << 9415 << 255 << option(OptionWord::BatteryMax) << 170;
        QTest::newRow("SWR max 5") << 9417 << 5 << option(OptionWord::SwrMax) << 12;
        QTest::newRow("fin step 9") << 9426 << 9 << option(OptionWord::FinStep) << 2;
        QTest::newRow("VOX time 9")
            << 9419 << 9 << Field([](const Configuration &c) { return c.settings.VoxTime; }) << 8;
        // Even with 0xFF in the option-bit byte, each flag reads as 1 rather than the whole byte.
        QTest::newRow("option bits take one bit each")
            << 9408 << 0xFF << option(OptionWord::SwrProtect) << 1;
    }
    void unpackKeepsValuesInTheirRanges()
    {
        QFETCH(int, address);
        QFETCH(int, byte);
        QFETCH(std::function<qint16(const Configuration &)>, field);
        QFETCH(int, expected);
        LinkImage image;
        MemoryImage::PrepareImage(image);
        // Only this one byte differs from an erased image, so the field read depends on that byte
        // alone.
        image.set(address, quint8(byte));
        Configuration config;
        MemoryImage::Unpack(image, config);
        QCOMPARE(field(config), expected);
    }

    void extremeImagesUnpackSafely_data()
    {
        QTest::addColumn<char>("fill");
        QTest::addColumn<int>("channels");
        QTest::newRow("all 0xFF") << char(0xFF) << 0;
        QTest::newRow("all 0x00") << char(0x00) << 0;
        // Masks 10011001: half of all channels present, with the digits 99 99 99.
        QTest::newRow("all 0x99") << char(0x99) << (7 * 40 + 40 + 6 * 40) / 2;
    }
    void extremeImagesUnpackSafely()
    {
        QFETCH(char, fill);
        QFETCH(int, channels);
        // fromBytes gives an empty result on a wrong size, so the check guards the dereference
        // below.
        const auto image = LinkImage::fromBytes(QByteArray(LinkImage::kSize, fill));
        QVERIFY(image);
        Configuration config;
        MemoryImage::Unpack(*image, config);
        int total = 0;
        for (int b = 0; b < Model::kBands; ++b) {
            for (int g = 1; g <= Model::kGroups; ++g) {
                // Whatever the fill, every count must stay in Model's valid range.
                QVERIFY(Model::isChannelCount(config.settings.ChannelCount(b, g)));
                total += config.channelCount(b, g);
            }
        }
        // Both 0xFF and 0x00 give no channels. A 0x00 fill marks none present, and a 0xFF fill
        // marks all present but erases every frequency.
        QCOMPARE(total, channels);
        QVERIFY(Model::isBand(config.settings.Band));
        const int workGroup = config.settings.OptionFeatures.WorkGroup(0);
        QVERIFY(workGroup >= 1 && workGroup <= RadioGroups::kCbGroups);
        // Writing back what was read and reading it again settles at once (only
        // the raw mask words lose the bits that name no group).
        Configuration first = config;
        // first starts as a copy, so fields the image does not carry stay equal and the
        // comparisons see only what a round trip changes.
        MemoryImage::Unpack(packed(config), first);
        Configuration second = first;
        MemoryImage::Unpack(packed(first), second);
        QCOMPARE(second.settings, first.settings);
        QCOMPARE(second.channels, first.channels);
        // The channels read from the raw fill survive one write and read unchanged.
        QCOMPARE(first.channels, config.channels);
    }

    void imageFilesHaveExactlyTheImageSize()
    {
        // A kSize image is accepted, while one byte short or one byte long is refused.
        QVERIFY(!LinkImage::fromBytes(QByteArray(LinkImage::kSize - 1, '\0')));
        QVERIFY(!LinkImage::fromBytes(QByteArray(LinkImage::kSize + 1, '\0')));
        QVERIFY(LinkImage::fromBytes(QByteArray(LinkImage::kSize, '\0')));
        LinkImage image;
        // A block crossing either end is refused: 16 bytes from kSize-15 would end one past the
        // image.
        QVERIFY(!image.setBlock(LinkImage::kSize - 15, QByteArray(16, 'x')));
        QVERIFY(!image.setBlock(-16, QByteArray(16, 'x')));
        // Reading past the end gives 0xFF. The image was never prepared and the refused setBlock
        // calls wrote nothing, so it stays all zero.
        QCOMPARE(image.at(LinkImage::kSize), 0xFF);
        QCOMPARE(image.bytes(), QByteArray(LinkImage::kSize, '\0'));
    }

    // The data step of a completed read: every group emptied first, then the
    // carried ones filled, and the band text following the band read.
    void applyReadImageClearsAllGroups()
    {
        ConfigurationDocument document;
        DataProfile profile;
        for (int b = 0; b < Model::kBands; ++b) {
            for (int g = 1; g <= Model::kGroups; ++g)
                addChannel(document.unrecorded(), b, g, 1, "28015000");
        }
        Configuration radio;
        radio.settings.Band = 0;
        addChannel(radio, 0, 6, 61, "27125000");
        // packed(radio) carries only DE channel 61, so afterwards that group alone holds one
        // channel.
        ReadCompletion::ApplyReadImage(document, profile, packed(radio));
        for (int b = 0; b < Model::kBands; ++b) {
            for (int g = 1; g <= Model::kGroups; ++g)
                QCOMPARE(document.data().channelCount(b, g), b == 0 && g == 6 ? 1 : 0);
        }
        QCOMPARE(document.data().settings.Band, 0);
        // bandText follows the band read, 0, and gives the CB range text.
        QCOMPARE(profile.bandText, u"26.9650 - 27.4050 MHz"_s);
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application; the moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TstMemoryImage)
#include "tst_memoryimage.moc"
