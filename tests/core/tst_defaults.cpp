/*
 * Tests where a session's starting configuration comes from. With no data files it uses built-in
 * values; with the shipped release data it reads per-band default files. The tests also cover how
 * DefaultData picks a file path, loads, resets a group and appends a channel. Each test builds a
 * fresh TestTree and starts a session on it, writes through the document's unrecorded()
 * configuration and reads through data(). Several tests also check that after loading, the staging
 * copy matches the document, so HasUnsavedChanges stays false.
 */
#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/data/radiogroups.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/simulator/demoradio.h"
#include "core/rules/channels/channelstore.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Returns the frequency exactly as held in the channel table, in its stored eight-character form
// such as "28115000". Positions count from 1, as every caller uses them.
QString stored(const Session &ws, int band, int position, int group)
{
    return ws.document.data().channels.at(band, position, group).Frequency.text();
}
} // namespace

class TstDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInDefaultsWithoutFiles()
    {
        // The tree holds no default files, so the session has to fall back to values built into
        // the program.
        TestTree tree;
        const auto ws = tree.start();
        const RadioSettings &s = ws->document.data().settings;
        // Bands 0 and 1 with groups 1 to 12: every group starts with exactly one channel, numbered
        // 1, in use, current and working, and the group is flagged valid.
        for (int b = 0; b < 2; ++b) {
            for (int g = 1; g <= 12; ++g) {
                QCOMPARE(s.ChannelCount(b, g), 1);
                QCOMPARE(ws->document.data().channels.at(b, 1, g).Number, 1);
                QCOMPARE(ws->document.data().channels.at(b, 1, g).InUse, 1);
                QCOMPARE(s.CurrentChannel(b, g), 1);
                QCOMPARE(s.OptionFeatures.GroupValid(b, g), 1);
                QCOMPARE(s.OptionFeatures.WorkChannel(b, g), 1);
            }
        }
        // Spot checks show that the built-in single channel differs from group to group; the
        // frequencies are in stored hertz form.
        QCOMPARE(stored(*ws, 0, 1, 3), u"28115000"_s);
        QCOMPARE(stored(*ws, 1, 1, 12), u"28025000"_s);
        QCOMPARE(stored(*ws, 0, 1, 7), u"28015000"_s);
        QCOMPARE(s.Band, 0);
        // Only the first of the 32 weather channels is enabled; the loop below checks that
        // channels 2 to 32 are all off.
        QCOMPARE(s.weather(1).InUse, 1);
        QCOMPARE(s.weather(1).FrequencyMHz, 155.0);
        QCOMPARE(s.weather(1).Bandwidth, 1);
        for (int k = 2; k <= 32; ++k)
            QCOMPARE(s.weather(k).InUse, 0);
        const OptionWords &o = s.OptionFeatures;
        QCOMPARE(o.word(0), 2);
        QCOMPARE(o.WorkGroup(0), 1);
        QCOMPARE(o.CurrentWeatherChannel(), 1);
        QCOMPARE(o[OptionWord::SwrProtect], 1);
        QCOMPARE(o[OptionWord::Mon], 1);
        QCOMPARE(o[OptionWord::WeatherSqlLevel], 5);
        QCOMPARE(o[OptionWord::BatteryMin], 97);
        QCOMPARE(o[OptionWord::BatteryMax], 168);
        QCOMPARE(o[OptionWord::SwrMax], 160);
        // The creation date is stamped when the configuration is built, so the expected value is
        // today's date formatted at run time.
        QCOMPARE(s.FileIdentity.CreationDate.text(), QDate::currentDate().toString(u"yyyyMMdd"_s));
        QCOMPARE(s.FileIdentity.SoftwareVersion.text(), u"V1.00"_s);
        QCOMPARE(s.FileIdentity.BandFlag2, 1); // the band text is HF while starting
        QCOMPARE(s.FileIdentity.LetterCode, 67);
        QCOMPARE(s.toneSet(1).Tones[6], (RogerTone{210, 10}));
        QCOMPARE(s.toneSet(2).Tones[13], (RogerTone{0, 4}));
        QCOMPARE(s.toneSet(4).Tones[4], (RogerTone{192, 6}));
        QCOMPARE(s.toneSet(4).Tones[5], (RogerTone{0, 0}));
        // Only tone sets 1 to 5 count as usable; sets 6 to 8 do not.
        for (int set = 1; set <= 8; ++set)
            QCOMPARE(s.toneSet(set).isUsable(), set <= 5);
        // A session started without any file is untitled and named new.dat, and building the
        // defaults leaves nothing pending.
        QVERIFY(ws->document.isUntitled());
        QCOMPARE(ws->document.path(), u"new.dat"_s);
        QVERIFY(!ws->dataFiles().HasUnsavedChanges());
        // Reading never creates what it looked for.
        QVERIFY(!QDir(tree.path(u"Z100/Init"_s)).exists());
    }

    void shippedPlans()
    {
        TestTree tree;
        // Installing the release data puts the shipped default files in place, so the session
        // starts from them, here on band 1 with the HF band text.
        tree.installReleaseData();
        const auto ws = tree.startSession();
        const RadioSettings &s = ws->document.unrecorded().settings;
        QCOMPARE(s.Band, 1);
        QCOMPARE(ws->profile.bandText, u"25.6150 - 28.3050 MHz"_s);
        // Expected counts for groups 1 to 12 in order: CB group 6 holds 80 channels, and the CB
        // groups from 8 and the HF groups from 7 hold one each.
        const int expectedCb[] = {40, 40, 40, 40, 40, 80, 40, 1, 1, 1, 1, 1};
        const int expectedHf[] = {40, 40, 40, 40, 40, 40, 1, 1, 1, 1, 1, 1};
        for (int g = 1; g <= 12; ++g) {
            QCOMPARE(s.ChannelCount(0, g), expectedCb[g - 1]);
            QCOMPARE(s.ChannelCount(1, g), expectedHf[g - 1]);
        }
        QCOMPARE(stored(*ws, 0, 1, 1), u"26965000"_s);
        QCOMPARE(stored(*ws, 0, 23, 1), u"27255000"_s);
        // Position 24 holds a lower frequency than position 23, so the shipped plans are not
        // sorted by frequency.
        QCOMPARE(stored(*ws, 0, 24, 1), u"27235000"_s);
        QCOMPARE(stored(*ws, 0, 40, 7), u"27405000"_s);
        QCOMPARE(stored(*ws, 0, 1, 4), u"26960000"_s);
        // Group 3 holds frequencies on a raster ending in 1250 Hz, and group 6 continues at
        // positions 41 to 80 below the common plan.
        QCOMPARE(stored(*ws, 0, 1, 3), u"27601250"_s);
        QCOMPARE(stored(*ws, 0, 40, 3), u"27991250"_s);
        QCOMPARE(stored(*ws, 0, 41, 6), u"26565000"_s);
        QCOMPARE(stored(*ws, 0, 80, 6), u"26955000"_s);
        QCOMPARE(stored(*ws, 1, 1, 1), u"25615000"_s);
        QCOMPARE(stored(*ws, 1, 40, 6), u"28305000"_s);
        QCOMPARE(stored(*ws, 0, 1, 8), u"28145000"_s);
        QCOMPARE(ws->document.data().channels.at(0, 80, 6).Number, 80);
        QVERIFY(!ws->dataFiles().HasUnsavedChanges());
    }

    // Each shipped channel, retyped as the grid shows it, is taken without a
    // warning and keeps its frequency to the hertz.
    void shippedChannelsRetypeUnchanged()
    {
        TestTree tree;
        tree.installReleaseData();
        const auto ws = tree.startSession();
        ScriptedPrompts prompts;
        ChannelStore store(ws->document, prompts, ws->settings.language);
        for (int band = 0; band < Model::kBands; ++band) {
            for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
                const FrequencyPlan::Rules rules = ws->frequencyRules(prompts, band, group);
                for (int p = 1; p <= ws->document.data().channelCount(band, group); ++p) {
                    const ChannelEntry before = ws->document.data().channels.at(band, p, group);
                    // The stored text is turned into the grid's display text, then fed back
                    // through storeCell as if the user had typed it.
                    const QString shown = rules.StoredToDisplay(before.Frequency.text());
                    // storeCell answers Changed even when the typed value equals the one already
                    // held.
                    QCOMPARE(store.storeCell(band, group, before.Number, shown),
                             CellStore::Changed);
                    const ChannelEntry &after =
                        ws->document.unrecorded().channels.at(band, p, group);
                    QCOMPARE(after.Number, before.Number);
                    // A retyped value is stored in the short, space-padded form, for example
                    // "270650  ". Trimming it and padding it with zeros to eight characters gives
                    // "27065000", which must equal the shipped hertz text.
                    QCOMPARE(after.Frequency.text().trimmed().leftJustified(8, u'0'),
                             before.Frequency.text());
                }
            }
        }
        // Across every band, group and channel, not one warning was raised.
        QVERIFY(prompts.texts().isEmpty());
    }

    // The demo radio (program and command line alike) holds what a new radio
    // holds: the shipped factory configuration, national plans included.
    void demoRadioHoldsTheFactoryConfiguration()
    {
        TestTree tree;
        tree.installReleaseData();
        const auto ws = tree.startSession();
        // Packs a configuration into a freshly prepared link image and returns its raw bytes, so
        // two configurations can be compared byte for byte.
        const auto imageOf = [](const Configuration &config) {
            LinkImage image;
            MemoryImage::PrepareImage(image);
            MemoryImage::Pack(config, image);
            return image.bytes();
        };
        ws->document.unrecorded().settings.VoxLevel = 3; // the user's edits are not the radio's
        const Configuration factory =
            DemoRadio::factoryConfiguration(ws->settings.folders, ws->profile.bandText);
        // The factory configuration keeps the national plans: 80 channels in CB group 6 and the
        // offset raster in group 3.
        QCOMPARE(factory.channelCount(0, 6), 80);
        QCOMPARE(factory.channels.at(0, 1, 3).Frequency.text(), u"27601250"_s);
        // Copying the factory's VoxLevel back removes the only deliberate difference before the
        // whole images are compared.
        ws->document.unrecorded().settings.VoxLevel = factory.settings.VoxLevel;
        QCOMPARE(imageOf(factory), imageOf(ws->document.data()));
    }

    void defaultFileFollowsTheBand()
    {
        TestTree tree;
        auto ws = tree.startSession();
        // The path is worked out from the session's band at the time of each call, so the same
        // DefaultData object follows setBandFromNumber without being rebuilt.
        DefaultData defaults = ws->defaults();
        // The file name starts with the band number, and the New kind adds "_New" to it.
        QCOMPARE(defaults.defaultFilePath(DefaultData::Kind::New),
                 tree.path(u"Z100/Init/1_QJ615_New.dat"_s));
        QCOMPARE(defaults.defaultFilePath(DefaultData::Kind::Initial),
                 tree.path(u"Z100/Init/1_QJ615.dat"_s));
        ws->profile.setBandFromNumber(0);
        QCOMPARE(defaults.defaultFilePath(DefaultData::Kind::New),
                 tree.path(u"Z100/Init/0_QJ615_New.dat"_s));

        // The files are installed only after the paths are checked. Loading the band 0 New file
        // then moves both the document and the profile's band text to CB.
        tree.installReleaseData();
        defaults.LoadDefaultData(DefaultData::Kind::New);
        QCOMPARE(ws->document.data().settings.Band, 0);
        QCOMPARE(ws->profile.bandText, u"26.9650 - 27.4050 MHz"_s);
    }

    void missingDefaultFileChangesNothing()
    {
        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        // With the Initial file for band 1 removed, the load has nothing to read.
        QFile::remove(tree.path(u"Z100/Init/1_QJ615.dat"_s));
        ws->document.unrecorded().channels.at(1, 1, 1).Busy = 1;
        // The JSON dump covers the whole configuration, so any change the failed load made,
        // including undoing the Busy edit, would show in the comparison.
        const QByteArray before = QJsonDocument(configurationToJson(ws->document.data())).toJson();
        ws->defaults().LoadDefaultData(DefaultData::Kind::Initial);
        QCOMPARE(QJsonDocument(configurationToJson(ws->document.data())).toJson(), before);
        // A failed load does not recreate the file it looked for.
        QVERIFY(!QFile::exists(tree.path(u"Z100/Init/1_QJ615.dat"_s)));
        // The staging copy now matches the edited data.
        QVERIFY(!ws->dataFiles().HasUnsavedChanges());
    }

    // A default file whose first CB group is empty is read but not applied.
    void defaultWithEmptyFirstGroupIsNotApplied()
    {
        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        QByteArray bytes = tree.readFile(u"Z100/Init/1_QJ615.dat"_s);
        // Per the test's premise, zeroing these two bytes empties the first CB group.
        bytes[58] = 0;
        bytes[59] = 0;
        bytes[4] = 0; // band CB, which would show if it were applied
        tree.writeFile(u"Z100/Init/1_QJ615.dat"_s, bytes);
        ws->defaults().LoadDefaultData(DefaultData::Kind::Initial);
        // The document keeps band 1 while the file image holds the band 0 that was read, which
        // shows the file was read but not applied.
        QCOMPARE(ws->document.data().settings.Band, 1);
        QCOMPARE(ws->document.fileImage().settings.Band, 0);
    }

    void resetGroupToDefault()
    {
        TestTree tree;
        auto ws = tree.startSession();
        Configuration &config = ws->document.unrecorded();
        // Groups 13 and 0 are out of range and are ignored without touching group 3, which still
        // holds its one channel.
        DefaultData::ResetGroupToDefault(config, 0, 13);
        DefaultData::ResetGroupToDefault(config, 0, 0);
        QCOMPARE(config.settings.ChannelCount(0, 3), 1);

        // Once group 3 is emptied, the reset restores one channel with the built-in frequency.
        config.settings.ChannelCount(0, 3) = 0;
        DefaultData::ResetGroupToDefault(config, 0, 3);
        QCOMPARE(config.settings.ChannelCount(0, 3), 1);
        QCOMPARE(stored(*ws, 0, 1, 3), u"28115000"_s);

        // Resetting HF group 12 gives that group two channels.
        DefaultData::ResetGroupToDefault(config, 1, 12);
        QCOMPARE(config.settings.ChannelCount(1, 12), 2);
    }

    void appendChannel()
    {
        // A default-constructed Configuration, with no session, is enough for AppendChannel.
        Configuration config;
        // These presets show which fields appending overwrites: Busy is cleared to 0, while Cdt
        // and Power keep their values.
        config.channels.at(0, 1, 2).Cdt = 2;
        config.channels.at(0, 1, 2).Power = 1;
        config.channels.at(0, 1, 2).Busy = 1;
        // The channel lands at position 1 of the default group and keeps the number it was given,
        // here 12.
        QVERIFY(DefaultData::AppendChannel(config, 12, 0, 2, u"27.0650"_s));
        const ChannelEntry &e = config.channels.at(0, 1, 2);
        QCOMPARE(e.Number, 12);
        QCOMPARE(e.InUse, 1);
        // The entry is stored through the same conversion as typed frequencies, padded with spaces
        // to eight characters.
        QCOMPARE(e.Frequency.text(), u"270650  "_s);
        QCOMPARE(e.Busy, 0);
        QCOMPARE(e.Cdt, 2);
        QCOMPARE(e.Power, 1);

        // Once the group holds 80 channels, appending fails with a "group full" warning and leaves
        // the count unchanged.
        config.settings.ChannelCount(0, 2) = 80;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"group full"_s));
        QVERIFY(!DefaultData::AppendChannel(config, 81, 0, 2, u"27.0650"_s));
        QCOMPARE(config.settings.ChannelCount(0, 2), 80);
        // Band 2 and group 13 are out of range, so both appends are refused.
        QVERIFY(!DefaultData::AppendChannel(config, 1, 2, 1, u"27.0650"_s));
        QVERIFY(!DefaultData::AppendChannel(config, 1, 0, 13, u"27.0650"_s));
    }
};

QTEST_GUILESS_MAIN(TstDefaults)
#include "tst_defaults.moc"
