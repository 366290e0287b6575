/*
 * Checks how a settings file of a fixed 1238 bytes and its channel companion are saved, opened,
 * refused and compared, and when a session reports unsaved changes. SavedPair starts a session on
 * the shipped defaults in a TestTree and saves it. Each test then edits the files on disk or the
 * session's data and checks the results through DataFiles, the document and the messages captured
 * by ScriptedPrompts. Configurations are compared as JSON bytes, so any difference in any field
 * fails the comparison.
 */
#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Serialises the whole configuration so that two configurations can be compared byte for byte with
// QCOMPARE.
QByteArray jsonOf(const Configuration &config)
{
    return QJsonDocument(configurationToJson(config)).toJson();
}

// A session on the shipped defaults with the pair saved as <base>/saved.dat.
struct SavedPair
{
    TestTree tree;
    std::unique_ptr<Session> ws;
    ScriptedPrompts prompts;
    QString dat;

    // The second argument to setFile passes on the document's current untitled flag. A successful
    // save then makes it titled, which savedPairOpensUnchanged checks.
    SavedPair()
    {
        tree.installReleaseData();
        ws = tree.startSession();
        dat = tree.path(u"saved.dat"_s);
        ws->document.setFile(dat, ws->document.isUntitled());
        // A fixture that cannot be saved stops the whole test program, since no test could run on
        // it.
        if (!ws->dataFiles().SaveDataFile(prompts))
            qFatal("cannot save the fixture pair");
    }

    // Opens the pair in a fresh session; returns that session.
    std::unique_ptr<Session> reopen(ScriptedPrompts &answers) const
    {
        // A second session on the same tree, so the reopened data shares nothing in memory with
        // the session that saved it. The result of OpenDataFile is not checked here, and callers
        // inspect the prompts and the data instead.
        auto other = tree.startSession();
        other->document.setFile(dat, other->document.isUntitled());
        other->dataFiles().OpenDataFile(answers);
        return other;
    }
};

} // namespace

class TstDataFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void companionName_data()
    {
        QTest::addColumn<QString>("dat");
        QTest::addColumn<QString>("fre");
        QTest::newRow("dat") << u"/x/radio.dat"_s << u"/x/radio.fre"_s;
        QTest::newRow("upper case") << u"RADIO.DAT"_s << u"RADIO.fre"_s;
        QTest::newRow("other ending loses three characters") << u"radio.bin"_s << u"radio.fre"_s;
        QTest::newRow("short") << u"ab"_s << u"fre"_s;
    }
    void companionName()
    {
        QFETCH(QString, dat);
        QFETCH(QString, fre);
        QCOMPARE(DataFiles::companionPathOf(dat), fre);
    }

    void savedPairOpensUnchanged()
    {
        SavedPair pair;
        // The settings file always has the fixed data-file size, whatever the channel counts are.
        QCOMPARE(QFileInfo(pair.dat).size(), 1238);
        QVERIFY(!pair.ws->document.isUntitled());
        QVERIFY(!pair.ws->dataFiles().HasUnsavedChanges());

        ScriptedPrompts answers;
        const auto other = pair.reopen(answers);
        // A clean reopen asks nothing. On failure the joined prompt texts show what was asked.
        QVERIFY2(answers.prompts().empty(), qPrintable(answers.texts().join(u'|')));
        QCOMPARE(jsonOf(other->document.data()), jsonOf(pair.ws->document.data()));
        QVERIFY(!other->dataFiles().HasUnsavedChanges());
        QVERIFY(!other->document.isUntitled());
        QCOMPARE(other->document.path(), pair.dat);
    }

    void channelFileLengthFollowsTheCounts()
    {
        SavedPair pair;
        Session &ws = *pair.ws;
        int total = 0;
        for (int b = 0; b < 2; ++b) {
            for (int g = 1; g <= 12; ++g) {
                // For b = 0 the counts for groups 1 to 4 are 7%4=3, 14%4=2, 21%4=1 and 28%4=0, and
                // the cycle repeats. For b = 1 they run 0, 3, 2, 1. Each band sums to 18, so the
                // total is 36.
                const int count = (g * 7 + b) % 4; // 3, 2, 1, 0, ...
                ws.document.unrecorded().settings.ChannelCount(b, g) = qint16(count);
                total += count;
            }
        }
        QVERIFY(ws.dataFiles().SaveDataFile(pair.prompts));
        // 30 bytes for each counted channel: 36 channels give a 1080-byte channel file.
        QCOMPARE(QFileInfo(DataFiles::companionPathOf(pair.dat)).size(), 30 * total);
    }

    // Every refusal leaves WorkingData exactly as it was.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("messages");
        // A file that is accepted except where a row alters it: the "Z100" tag followed by zero
        // bytes.
        QByteArray good(1238, '\0');
        good.replace(0, 4, "Z100");
        QByteArray countTooHigh = good;
        countTooHigh[58] = 81;
        QByteArray negativeCount = good;
        // Two 0xff bytes read as a signed 16-bit count give -1 in either byte order.
        negativeCount[60] = char(0xff);
        negativeCount[61] = char(0xff);
        QByteArray badBand = good;
        badBand[4] = 5;
        // The size is said, not a missing release.
        QTest::newRow("1237 bytes")
            << good.left(1237)
            << QStringList{
                   u"Not a data file: it holds 1237 bytes, a data file holds 1238 bytes."_s};
        QTest::newRow("1239 bytes")
            << good + 'x'
            << QStringList{
                   u"Not a data file: it holds 1239 bytes, a data file holds 1238 bytes."_s};
        QTest::newRow("X100") << QByteArray("X100") + good.mid(4)
                              << QStringList{u"Unknown version Of DataFile!"_s};
        // An empty file gets the version message, not the size message that the short and long
        // files get.
        QTest::newRow("empty file")
            << QByteArray() << QStringList{u"Unknown version Of DataFile!"_s};
        QTest::newRow("count of 81") << countTooHigh << QStringList{u"file error."_s};
        QTest::newRow("negative count") << negativeCount << QStringList{u"file error."_s};
        QTest::newRow("band 5") << badBand << QStringList{u"file error."_s};
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, messages);
        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        const QByteArray before = jsonOf(ws->document.data());
        tree.writeFile(u"bad.dat"_s, settings);
        ws->document.setFile(tree.path(u"bad.dat"_s), ws->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(!ws->dataFiles().OpenDataFile(prompts));
        QCOMPARE(prompts.texts(), messages);
        // Each refusal is a single message with only an OK button.
        QCOMPARE(prompts.prompts().front().buttons, PromptButtons::Ok);
        // Every refusal names the file.
        QVERIFY(prompts.prompts().front().informativeText.startsWith(ws->document.path()));
        QCOMPARE(jsonOf(ws->document.data()), before);
        // The document was untitled before the open and stays untitled after the refusal.
        QVERIFY(ws->document.isUntitled());

        // Reading the pair for a comparison refuses it alike.
        const DataFiles::PairContents pair =
            DataFiles::readPair(ws->document.path(), ws->settings.language);
        QCOMPARE(pair.error, messages.front());
        QCOMPARE(pair.detail, prompts.prompts().front().informativeText);
    }

    // A comparison reads a file of another release without the question an
    // open asks; the pair's contents are those of the file.
    void comparisonReadsAnotherRelease()
    {
        SavedPair pair;
        QByteArray bytes = pair.tree.readFile(u"saved.dat"_s);
        bytes.replace(0, 4, "V102");
        pair.tree.writeFile(u"saved.dat"_s, bytes);
        const DataFiles::PairContents read = DataFiles::readPair(pair.dat, Language::English);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Reading a file of another release still fills in every channel.
        QVERIFY(read.channelsComplete);
        QCOMPARE(read.config.settings.DataVersion.text(), u"V102"_s);
        QCOMPARE(read.config.channels.at(0, 1, 1), pair.ws->document.data().channels.at(0, 1, 1));
    }

    void missingFileIsAFileErrorAndCreatesNothing()
    {
        TestTree tree;
        auto ws = tree.startSession();
        ws->document.setFile(tree.path(u"none.dat"_s), ws->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(!ws->dataFiles().OpenDataFile(prompts));
        // A missing file gets the general file error, not a size or version message, and no file
        // of either name is created.
        QCOMPARE(prompts.texts(), QStringList{u"file error."_s});
        QVERIFY(!QFile::exists(ws->document.path()));
        QVERIFY(!QFile::exists(tree.path(u"none.fre"_s)));
    }

    void shortChannelFileOpensKeepingTheRest()
    {
        SavedPair pair;
        const QString fre = DataFiles::companionPathOf(pair.dat);
        QFile file(fre);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // 307 bytes: ten whole 30-byte records and 7 bytes of a torn eleventh.
        QVERIFY(file.resize(30 * 10 + 7)); // ten whole records and a torn one
        file.close();

        ScriptedPrompts answers;
        const auto other = pair.reopen(answers);
        QCOMPARE(answers.prompts().size(), 1u); // the warning that channels are missing
        // The count from the settings file is kept even though the channel file holds only ten
        // records.
        QCOMPARE(other->document.data().settings.ChannelCount(0, 1), 40);
        // The first ten came from the file; the rest keep what the session held.
        QCOMPARE(other->document.data().channels.at(0, 10, 1),
                 pair.ws->document.data().channels.at(0, 10, 1));
    }

    void unsavedChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("nothing") << u"nothing"_s << false;
        // Edited in the detail panel: an edit left unsaved is asked about.
        QTest::newRow("Power only") << u"power"_s << true;
        QTest::newRow("tone fields only") << u"tones"_s << true;
        QTest::newRow("CtcIndex only") << u"ctcss"_s << true;
        QTest::newRow("Busy") << u"busy"_s << true;
        QTest::newRow("frequency") << u"frequency"_s << true;
        QTest::newRow("two channels swapped") << u"swap"_s << false;
        QTest::newRow("a channel renumbered") << u"renumber"_s << true;
        QTest::newRow("count") << u"count"_s << true;
        QTest::newRow("VoxLevel") << u"vox"_s << true;
        QTest::newRow("MicType") << u"mic"_s << true;
        QTest::newRow("FinMode") << u"fin"_s << true;
        QTest::newRow("CoarseMode") << u"coarse"_s << true;
        // Fields no window edits (a read from the radio brings them) count as
        // much as the rest of the file: a list of edited fields once left them out.
        QTest::newRow("FinStep") << u"finstep"_s << true;
        QTest::newRow("RxComp") << u"rxcomp"_s << true;
        QTest::newRow("radio group mask") << u"mask"_s << true;
        QTest::newRow("work group chosen") << u"workgroup"_s << true;
        // View state, and what a save fills in itself.
        QTest::newRow("band") << u"band"_s << false;
        QTest::newRow("current group") << u"currentgroup"_s << false;
        QTest::newRow("current channel") << u"currentchannel"_s << false;
        QTest::newRow("data version") << u"version"_s << false;
        QTest::newRow("GroupValid") << u"valid"_s << true;
        QTest::newRow("SwrMax") << u"swr"_s << true;
        QTest::newRow("PublicRoger") << u"publicroger"_s << true;
        QTest::newRow("PublicPower") << u"publicpower"_s << true;
        QTest::newRow("unused weather frequency") << u"weather-unused"_s << false;
        QTest::newRow("weather frequency") << u"weather"_s << true;
        QTest::newRow("tone set") << u"toneset"_s << true;
        QTest::newRow("creation date") << u"date"_s << true;
    }
    void unsavedChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, unsaved);
        TestTree tree;
        tree.installReleaseData();
        auto ws = tree.startSession();
        QVERIFY(!ws->dataFiles().HasUnsavedChanges());
        // Each row makes one edit on a freshly started session that has just been shown to have no
        // unsaved changes.
        Configuration &w = ws->document.unrecorded();
        RadioSettings &s = w.settings;
        ChannelEntry &first = w.channels.at(0, 1, 1);
        if (change == u"power")
            first.Power = 2;
        else if (change == u"tones")
            first.CtcIndex = 5, first.DcsIndex = 7, first.Cdt = 2;
        else if (change == u"ctcss")
            first.CtcIndex = 5;
        else if (change == u"busy")
            first.Busy = 1;
        else if (change == u"frequency")
            first.Frequency.set("27000000");
        else if (change == u"swap")
            std::swap(w.channels.at(0, 1, 1), w.channels.at(0, 2, 1));
        else if (change == u"renumber")
            first.Number = 77;
        else if (change == u"count")
            s.ChannelCount(1, 2) -= 1;
        else if (change == u"vox")
            s.VoxLevel = 3;
        else if (change == u"mic")
            s.MicType = 1;
        else if (change == u"fin")
            s.OptionFeatures[OptionWord::FinMode] = 2;
        else if (change == u"coarse")
            s.OptionFeatures[OptionWord::CoarseMode] = 2;
        else if (change == u"finstep")
            s.OptionFeatures[OptionWord::FinStep] = 2;
        else if (change == u"rxcomp")
            s.RxComp = 1;
        else if (change == u"mask")
            s.OptionFeatures.word(OptionWords::kRadioMaskWord) += 1;
        else if (change == u"workgroup")
            s.OptionFeatures.WorkGroup(1) = 2;
        else if (change == u"band")
            s.Band = 0;
        else if (change == u"currentgroup")
            s.CurrentGroup = {3, 4};
        else if (change == u"currentchannel")
            s.CurrentChannel(0, 2) = 17;
        else if (change == u"version")
            s.DataVersion.set("V102");
        else if (change == u"valid")
            s.OptionFeatures.GroupValid(1, 12) = 0;
        else if (change == u"swr")
            s.OptionFeatures[OptionWord::SwrMax] = 120;
        else if (change == u"publicroger")
            s.OptionFeatures[OptionWord::PublicRoger] = 3;
        else if (change == u"publicpower")
            s.OptionFeatures[OptionWord::PublicPower] = 1;
        else if (change == u"weather-unused")
            s.weather(5).FrequencyMHz = 160.0;
        else if (change == u"weather")
            s.weather(1).FrequencyMHz = 160.0;
        else if (change == u"toneset")
            s.toneSet(8).InterTime = 9;
        else if (change == u"date")
            s.FileIdentity.CreationDate.set("19990101");
        // Swapping two channels, the view-state fields, the data version and weather entry 5 must
        // not count as changes. Every other edit, including renumbering a single channel, must
        // count.
        QCOMPARE(ws->dataFiles().HasUnsavedChanges(), unsaved);
    }

    void unwritablePathSaysFileError()
    {
        SavedPair pair;
        // Marks the document untitled before pointing it at a path whose folders do not exist.
        pair.ws->document.setFile(pair.ws->document.path(), true);
        pair.ws->document.setFile(pair.tree.path(u"no/such/folder/x.dat"_s),
                                  pair.ws->document.isUntitled());
        QVERIFY(!pair.ws->dataFiles().SaveDataFile(pair.prompts));
        QCOMPARE(pair.prompts.texts(), QStringList{u"file error."_s});
        // A failed save leaves the document untitled.
        QVERIFY(pair.ws->document.isUntitled());
    }

    // A folder in the way of the channel file: neither file is replaced.
    void failedChannelFileKeepsTheOldSettingsFile()
    {
        SavedPair pair;
        const QByteArray oldDat = pair.tree.readFile(u"saved.dat"_s);
        QFile::remove(pair.tree.path(u"saved.fre"_s));
        // The folder has an entry inside it, so the channel file cannot be written at that path.
        QDir().mkpath(pair.tree.path(u"saved.fre/inside"_s));
        pair.ws->document.unrecorded().settings.VoxLevel = 4;
        QVERIFY(!pair.ws->dataFiles().SaveDataFile(pair.prompts));
        QCOMPARE(pair.prompts.texts(), QStringList{u"file error."_s});
        // The settings file keeps its old bytes even though the session's VoxLevel changed.
        QCOMPARE(pair.tree.readFile(u"saved.dat"_s), oldDat);
    }

    void saveTruncatesLongerFiles()
    {
        SavedPair pair;
        pair.tree.writeFile(u"saved.dat"_s, QByteArray(5000, 'x'));
        pair.tree.writeFile(u"saved.fre"_s, QByteArray(50000, 'x'));
        QVERIFY(pair.ws->dataFiles().SaveDataFile(pair.prompts));
        QCOMPARE(QFileInfo(pair.dat).size(), 1238);
        // Both files end at the sizes this pair's save writes, not at the lengths of the longer
        // junk that was there before.
        QCOMPARE(QFileInfo(pair.tree.path(u"saved.fre"_s)).size(), 17130);
    }

    void applyRefreshesTheProcessValues()
    {
        SavedPair pair;
        // A file of another model name, band CB, work group 0.
        pair.ws->profile.modelName = u"QJ999"_s;
        pair.ws->document.unrecorded().settings.Band = 0;
        // Saved with band 0, work group 0 and current group {5, 6}, so the reopen must set these
        // itself.
        pair.ws->profile.setBandFromNumber(0);
        pair.ws->document.unrecorded().settings.OptionFeatures.WorkGroup(0) = 0;
        pair.ws->document.unrecorded().settings.CurrentGroup = {5, 6};
        QVERIFY(pair.ws->dataFiles().SaveDataFile(pair.prompts));

        ScriptedPrompts answers;
        const auto other = pair.reopen(answers);
        QCOMPARE(other->profile.modelName, u"QJ999"_s);
        QCOMPARE(other->profile.bandText, u"26.9650 - 27.4050 MHz"_s);
        QCOMPARE(other->profile.limits.lower, 26.965);
        // After the reopen, work group 0 becomes 1 and the current group becomes {1, 1}, while the
        // model name and band limits come from the file.
        QCOMPARE(other->document.data().settings.OptionFeatures.WorkGroup(0), 1);
        QCOMPARE(other->document.data().settings.CurrentGroup, (std::array<qint16, 2>{1, 1}));
        // What the open made of the file is no change of the user's.
        QVERIFY(!other->dataFiles().HasUnsavedChanges());
    }
};

QTEST_GUILESS_MAIN(TstDataFiles)
#include "tst_datafiles.moc"
