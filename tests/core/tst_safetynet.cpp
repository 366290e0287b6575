/*
 * Tests two safety features: ConfigurationDiff, which compares two configurations and renders each
 * difference as "section: item: field: old | new" in English or Chinese, and BackupStore, which
 * saves each transfer as a set of three files and rotates old sets away. initTestCase loads the
 * shipped defaults once into m_factory. Each diff row copies that baseline, changes one field and
 * compares the two. The backup tests each work in their own temporary folder. Some of them fork
 * child processes, to race two savers against each other or to run as a user without root.
 */
#include "core/data/datafiles.h"
#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Diff = ConfigurationDiff;

// Returns the file's whole contents, or an empty array when it cannot be opened, so a missing file
// shows up as a failed comparison.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A backup set whose three files all carry `mark`.
BackupStore::Saved saveMarked(const BackupStore &store, char mark, const QDateTime &when)
{
    // The three arrays are the image, the data file and its companion file, in that order;
    // twoTransfersInOneSecondGetTwoWholeSets checks 9477, 1238 and 16 bytes against imagePath,
    // datPath and the companion path. Filling all three with the same byte lets a later check tell
    // from one byte which saver wrote the set.
    return store.save(BackupStore::Kind::Write, QByteArray(9477, mark), QByteArray(1238, mark),
                      QByteArray(16, mark), when);
}

// Builds a fresh test tree with the release data installed and returns its shipped defaults, which
// serve as the baseline configuration.
Configuration factory()
{
    TestTree tree;
    tree.installReleaseData();
    return tree.shippedDefaults();
}

} // namespace

// Every diff row compares m_factory against an edited copy of it. paddingAndFileIdentityAreIgnored
// changes m_factory itself and reloads it afterwards, so later tests see the defaults again.
class TstSafetyNet : public QObject
{
    Q_OBJECT

    Configuration m_factory;

private Q_SLOTS:
    // Runs once before the other tests, so the _data functions below can read m_factory; the tone
    // row needs this.
    void initTestCase() { m_factory = factory(); }

    // One change of each kind gives exactly its lines, with the values as the
    // windows show them, in either language.
    void everyKindOfDifferenceIsFound_data()
    {
        // "change" picks the single edit the test body makes. The two lists hold every line
        // expected in each language, in the order compare reports them.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("chinese");
        // channels.at(1, 1, 1) is HF A CH 1, whose shipped frequency is 25.61500; setting the
        // digits "28000000" shows as 28.00000.
        QTest::newRow("frequency")
            << u"frequency"_s
            << QStringList{u"Channels: HF A CH 1: Frequency: 25.61500 | 28.00000"_s}
            << QStringList{u"信道: HF A CH 1: 频率: 25.61500 | 28.00000"_s};
        // One channel edit that touches three fields gives three lines in field order: tone type,
        // CTCSS tone (index 11 shows as 100.0) and power (2 shows as High).
        QTest::newRow("ctcss and power")
            << u"ctcss"_s
            << QStringList{u"Channels: CB EU CH 2: Tone type: OFF | CTCSS"_s,
                           u"Channels: CB EU CH 2: CTCSS: 67.0 | 100.0"_s,
                           u"Channels: CB EU CH 2: Power: Low | High"_s}
            << QStringList{u"信道: CB EU CH 2: 亚音类型: 关 | CTCSS"_s,
                           u"信道: CB EU CH 2: CTCSS: 67.0 | 100.0"_s,
                           u"信道: CB EU CH 2: 功率: 低 | 高"_s};
        QTest::newRow("dcs") << u"dcs"_s
                             << QStringList{u"Channels: CB EU CH 2: DCS: D023N | D074N"_s}
                             << QStringList{u"信道: CB EU CH 2: DCS: D023N | D074N"_s};
        // Index 57 has no entry in the tone list, so the raw number is shown in parentheses
        // instead of a tone.
        QTest::newRow("value no list has")
            << u"odd"_s << QStringList{u"Channels: CB EU CH 2: CTCSS: 67.0 | (57)"_s}
            << QStringList{u"信道: CB EU CH 2: CTCSS: 67.0 | (57)"_s};
        // Lowering HF B's channel count from 40 to 39 reports channel 40 as present | absent, one
        // line for the whole channel and not one per field.
        QTest::newRow("channel only here")
            << u"removed"_s << QStringList{u"Channels: HF B CH 40: Channel: present | absent"_s}
            << QStringList{u"信道: HF B CH 40: 信道: 有 | 无"_s};
        // Clearing the valid flag of band 1, group 3 is reported as HF C going from ON to OFF.
        QTest::newRow("group valid")
            << u"valid"_s << QStringList{u"Groups: HF C: Group Valid: ON | OFF"_s}
            << QStringList{u"信道组: HF C: 组有效: 开 | 关"_s};
        // Work group value 3 on band 0 shows as UK; the default shows as EU.
        QTest::newRow("work group")
            << u"group"_s << QStringList{u"Groups: CB: Work Group: EU | UK"_s}
            << QStringList{u"信道组: CB: 工作组: EU | UK"_s};
        // Band 1, group 1's work channel set to 7 gives "1 | 7".
        QTest::newRow("work channel")
            << u"work"_s << QStringList{u"Groups: HF A: Work CHX: 1 | 7"_s}
            << QStringList{u"信道组: HF A: 当前工作信道: 1 | 7"_s};
        QTest::newRow("option list")
            << u"vox"_s << QStringList{u"Option Features: Vox Level: OFF | 5"_s}
            << QStringList{u"可选功能: 声控等级: 关 | 5"_s};
        QTest::newRow("option check box")
            << u"beep"_s << QStringList{u"Option Features: Beep Tone: OFF | ON"_s}
            << QStringList{u"可选功能: Beep音: 关 | 开"_s};
        QTest::newRow("public power")
            << u"public"_s << QStringList{u"Option Features: Public: Power: Low | High"_s}
            << QStringList{u"可选功能: 公共信道设置: 功率: 低 | 高"_s};
        // BatteryMax holds tenths of a volt: 150 shows as 15.0, against the shipped 16.8.
        QTest::newRow("battery")
            << u"battery"_s
            << QStringList{u"Option Features: Battery Voltage Protect Max[V]: 16.8 | 15.0"_s}
            << QStringList{u"可选功能: 电池电压保护 Max[V]: 16.8 | 15.0"_s};
        // The old tone length comes from the baseline's own LengthCode times 10, so this row holds
        // whatever the shipped value is; the new code 99 shows as 990 ms.
        QTest::newRow("tone")
            << u"tone"_s
            << QStringList{u"Roger-beep sets: RB Tone 2: Third Tone / Tone Long[ms]: %1 | 990"_s
                               .arg(m_factory.settings.toneSet(2).Tones[2].LengthCode * 10)}
            << QStringList{u"RB音组: RB音 2: 第三个音 / 音长[ms]: %1 | 990"_s.arg(
                   m_factory.settings.toneSet(2).Tones[2].LengthCode * 10)};
    }
    void everyKindOfDifferenceIsFound()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, english);
        QFETCH(QStringList, chinese);
        // Only the copy is edited; the baseline stays as the "before" side of every comparison.
        Configuration other = m_factory;
        RadioSettings &s = other.settings;
        // Arguments are band, channel number and group. The check on Number makes sure slot 2 of
        // CB EU really is the channel numbered 2 that the expected lines name.
        ChannelEntry &euTwo = other.channels.at(0, 2, 1);
        QCOMPARE(euTwo.Number, 2);
        if (change == u"frequency") {
            other.channels.at(1, 1, 1).Frequency.set("28000000");
        } else if (change == u"ctcss") {
            euTwo.Cdt = 1;
            euTwo.CtcIndex = 11;
            euTwo.Power = 2;
        } else if (change == u"dcs") {
            euTwo.DcsIndex = 15;
        } else if (change == u"odd") {
            euTwo.CtcIndex = 57;
        } else if (change == u"removed") {
            s.ChannelCount(1, 2) = 39;
        } else if (change == u"valid") {
            s.OptionFeatures.GroupValid(1, 3) = 0;
        } else if (change == u"group") {
            s.OptionFeatures.WorkGroup(0) = 3;
        } else if (change == u"work") {
            s.OptionFeatures.WorkChannel(1, 1) = 7;
        } else if (change == u"vox") {
            s.VoxLevel = 5;
        } else if (change == u"beep") {
            s.OptionFeatures[OptionWord::BeepTone] = 1;
        } else if (change == u"public") {
            s.OptionFeatures[OptionWord::PublicPower] = 2;
        } else if (change == u"battery") {
            s.OptionFeatures[OptionWord::BatteryMax] = 150;
        } else if (change == u"tone") {
            s.toneSet(2).Tones[2].LengthCode = 99;
        }
        // Each language is checked end to end, through both compare and lines, so translated field
        // names and values such as OFF/关 are covered as well as the numbers.
        QCOMPARE(Diff::lines(Diff::compare(m_factory, other, Language::English), Language::English),
                 english);
        QCOMPARE(Diff::lines(Diff::compare(m_factory, other, Language::Chinese), Language::Chinese),
                 chinese);
    }

    // Bytes no field of the radio reads make no difference, except with --all.
    void paddingAndFileIdentityAreIgnored()
    {
        // None of the edits below changes what the radio would use, so the default scope must
        // report nothing. Scope::All must still show the fields the radio does not read.
        Configuration other = m_factory;
        const auto restore = qScopeGuard([this] { m_factory = factory(); });
        // "25615" and "25615000" are the same frequency to the radio.
        other.channels.at(1, 1, 1).Frequency.set("25615   ");
        m_factory.channels.at(1, 1, 1).Frequency.set("25615000");
        // The file's creation date is identity, not configuration; it only appears with
        // Scope::All, as checked below.
        other.settings.FileIdentity.CreationDate.set("19990101");
        // Weather channel 3 being marked in use is invisible in the default scope, yet gives
        // exactly one line under Scope::All.
        other.settings.weather(3).InUse = 1;
        other.channels.at(0, 80, 12).Frequency.set("12345678"); // beyond every count
        other.settings.Band = 0; // the band shown is the window's, not the radio's
        // An empty result is what identicalText describes, checked in Chinese at the end.
        QVERIFY(Diff::compare(m_factory, other, Language::English).empty());
        const QStringList all =
            Diff::lines(Diff::compare(m_factory, other, Language::English, Diff::Scope::All),
                        Language::English);
        // 20261201 is the creation date in the shipped defaults.
        QVERIFY(all.contains(u"File: CreationDate: 20261201 | 19990101"_s));
        QVERIFY(all.contains(u"Groups: Band: HF | CB"_s));
        QVERIFY(all.filter(u"Weather Channel 3: "_s).size() == 1);
        QCOMPARE(Diff::identicalText(Language::Chinese), u"两个配置完全相同。"_s);
    }

    // Rotation is per kind, the keep count is 2, and sets saved in the same second get a numbered
    // suffix.
    void backupsAreNamedAndRotated()
    {
        QTemporaryDir dir;
        // The 2 is how many sets of each kind the store keeps.
        const BackupStore store(dir.filePath(u"backups"_s), 2);
        const QDateTime first(QDate(2026, 12, 13), QTime(14, 15, 2));
        // Four reads a minute apart, 14:15:02 to 14:18:02. After the fourth save only 14:17:02 and
        // 14:18:02 remain.
        for (int i = 0; i < 4; ++i) {
            // The data file is a real settings file built from the defaults, so list() can report
            // its band and channel count. The image bytes differ per save, and the companion file
            // is empty.
            const auto saved = store.save(BackupStore::Kind::Read, QByteArray(9477, char(i)),
                                          DataFiles::settingsFileBytes(m_factory, u"QJ615"_s),
                                          QByteArray(), first.addSecs(60 * i));
            QVERIFY(!saved.error);
        }
        // A write in the same second as a read is its own set.
        QVERIFY(!store
                     .save(BackupStore::Kind::Write, QByteArray(9477, 'w'), QByteArray(1238, 0),
                           QByteArray(), first.addSecs(180))
                     .error);
        // Same kind and same second as the previous write, so this set is named with "-2".
        QVERIFY(!store
                     .save(BackupStore::Kind::Write, QByteArray(9477, 'w'), QByteArray(1238, 0),
                           QByteArray(), first.addSecs(180))
                     .error);
        // The two oldest reads are gone; the newest two of each kind stay.
        const QStringList names = QDir(store.folder()).entryList(QDir::Files, QDir::Name);
        // Sorted by name, "write-2" comes before "write." because '-' sorts before '.'.
        QCOMPARE(names,
                 (QStringList{u"20261213-141702-read.bin"_s, u"20261213-141702-read.dat"_s,
                              u"20261213-141702-read.fre"_s, u"20261213-141802-read.bin"_s,
                              u"20261213-141802-read.dat"_s, u"20261213-141802-read.fre"_s,
                              u"20261213-141802-write-2.bin"_s, u"20261213-141802-write-2.dat"_s,
                              u"20261213-141802-write-2.fre"_s, u"20261213-141802-write.bin"_s,
                              u"20261213-141802-write.dat"_s, u"20261213-141802-write.fre"_s}));
        // list() gives the newest first; within one second the later, suffixed write comes first,
        // then the other write, then the newest read.
        const auto entries = store.list();
        QCOMPARE(entries.size(), 4u);
        QVERIFY(entries.at(0).datPath.endsWith(u"write-2.dat"_s));
        QVERIFY(entries.at(1).datPath.endsWith(u"141802-write.dat"_s));
        const BackupStore::Entry &read = entries.at(2);
        QCOMPARE(read.when, first.addSecs(180));
        QCOMPARE(read.kind, BackupStore::Kind::Read);
        QCOMPARE(read.band, 1);
        QCOMPARE(read.channelsInUse, 560); // both bands: CB 6 x 40 + 80, HF 6 x 40
        QVERIFY(read.imagePath.endsWith(u".bin"_s));
    }

    // Two programs making backups in the same second: every set is whole,
    // of one program, under a name of its own.
    void twoTransfersInOneSecondGetTwoWholeSets()
    {
        QTemporaryDir dir;
        // A keep count of 0 keeps every set, so all 30 sets must remain.
        const BackupStore store(dir.filePath(u"backups"_s), 0);
        const QDateTime when(QDate(2026, 12, 13), QTime(14, 15, 2));
        constexpr int kEach = 15;
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            // Each child saves 15 sets with the same timestamp and its own mark. _exit ends the
            // child without running the test framework's teardown, and its exit code tells the
            // parent whether any save failed.
            children[c] = ::fork();
            QVERIFY(children[c] >= 0);
            if (children[c] == 0) {
                for (int i = 0; i < kEach; ++i) {
                    if (saveMarked(store, c == 0 ? 'a' : 'b', when).error)
                        ::_exit(1);
                }
                ::_exit(0);
            }
        }
        for (const pid_t child : children) {
            int status = 0;
            // waitpid must reap this very child, and each must have exited with 0, meaning none of
            // its saves reported an error.
            QCOMPARE(::waitpid(child, &status, 0), child);
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        const auto entries = store.list();
        QCOMPARE(int(entries.size()), 2 * kEach);
        // All three files of each set must carry the data file's mark. A set whose files came from
        // both children, or a file overwritten by the other child, fails here.
        for (const BackupStore::Entry &entry : entries) {
            const QByteArray dat = bytesOf(entry.datPath);
            QCOMPARE(dat.size(), 1238);
            QCOMPARE(bytesOf(entry.imagePath), QByteArray(9477, dat.at(0)));
            QCOMPARE(bytesOf(DataFiles::companionPathOf(entry.datPath)), QByteArray(16, dat.at(0)));
        }
        // 30 sets of 3 files is 90. Counting hidden files too makes sure nothing extra is left in
        // the folder.
        QCOMPARE(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden).size(), 6 * kEach);
    }

    // Rotation keeps the set just written and any set dated after it (a clock
    // that was once ahead); a count below 1 keeps every set.
    void rotationNeverRemovesNewSets_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("left");
        // Two sets dated 2099 sort after everything else; the second gets the "-2" suffix.
        const QStringList future{u"20991231-235959-write-2.dat"_s, u"20991231-235959-write.dat"_s};
        // With keep 2 the last save, 14:17:02, keeps itself and 14:16:02, and only 14:15:02 goes.
        // The future sets stay and do not use up the count.
        QTest::newRow("keep 2") << 2
                                << future + QStringList{u"20261213-141702-write.dat"_s,
                                                        u"20261213-141602-write.dat"_s};
        QTest::newRow("keep 1") << 1 << future + QStringList{u"20261213-141702-write.dat"_s};
        const QStringList all =
            future + QStringList{u"20261213-141702-write.dat"_s, u"20261213-141602-write.dat"_s,
                                 u"20261213-141502-write.dat"_s};
        // Counts of 0 and -1 both disable rotation, so all five sets remain.
        QTest::newRow("keep 0: all") << 0 << all;
        QTest::newRow("keep -1: all") << -1 << all;
    }
    void rotationNeverRemovesNewSets()
    {
        QFETCH(int, keep);
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        const BackupStore store(dir.filePath(u"backups"_s), keep);
        const QDateTime future(QDate(2099, 12, 31), QTime(23, 59, 59));
        // A separate store with keep 0 on the same folder writes the future sets, so no rotation
        // runs when they are saved.
        QVERIFY(!saveMarked(BackupStore(store.folder(), 0), 'f', future).error);
        QVERIFY(!saveMarked(BackupStore(store.folder(), 0), 'f', future).error);
        const QDateTime now(QDate(2026, 12, 13), QTime(14, 15, 2));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!saveMarked(store, 'n', now.addSecs(60 * i)).error);
        QStringList names;
        for (const BackupStore::Entry &entry : store.list())
            names << QFileInfo(entry.datPath).fileName();
        QCOMPARE(names, left);
    }

    // A backups folder that cannot be made or read says why, for the part of
    // its path that is in the way.
    void backupFolderFaultsGiveTheRealReason_data()
    {
        // "blocker" is what sits at the path, "under" is any rest of the path below it, and
        // "reason" is the text expected from the error.
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file") << u"file"_s << QString() << u"Not a directory"_s;
        QTest::newRow("inside a file") << u"file"_s << u"/backups"_s << u"Not a directory"_s;
        QTest::newRow("a link to a device") << u"device"_s << QString() << u"Not a directory"_s;
        QTest::newRow("a dangling link")
            << u"dangling"_s << QString() << u"a link to a file that does not exist"_s;
    }
    void backupFolderFaultsGiveTheRealReason()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, under);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"in-the-way"_s);
        // Opening for writing creates an empty regular file where a folder is expected; otherwise
        // the path becomes a symbolic link to /dev/null or to a name that does not exist.
        if (blocker == u"file")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        else
            QVERIFY(
                QFile::link(blocker == u"device" ? u"/dev/null"_s : dir.filePath(u"gone"_s), path));
        const BackupStore store(path + under);
        const auto saved = saveMarked(store, 'x', QDateTime::currentDateTime());
        QVERIFY(saved.error);
        // The error names the part that is in the way, not the full folder path, even when
        // "/backups" lies below it.
        QCOMPARE(saved.error->path, path);
        QCOMPARE(saved.error->reason(), reason);
        // Reading the folder must fail with the same reason that saving did.
        QVERIFY(store.readError());
        QCOMPARE(store.readError()->reason(), reason);
    }

    // A folder behind one the user may not search cannot be listed: that is
    // no empty list.
    void aBackupFolderTheUserMayNotReachIsAnError()
    {
        // Only root can create a folder that the test then cannot search after dropping to another
        // user.
        if (::geteuid() != 0)
            QSKIP("making a folder only another user may search needs root");
        QTemporaryDir dir; // 0700, root's
        QVERIFY(QDir().mkpath(dir.filePath(u"QJ6150/backups"_s)));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The group ids are changed before the user ids, because once the process is no longer
            // root it cannot change its groups. Exit code 2 means dropping root failed, 1 means
            // the wrong error or none, and 0 means readError reported EACCES.
            constexpr uid_t kUser = 41001;
            if (::setresgid(kUser, kUser, kUser) != 0 || ::setresuid(kUser, kUser, kUser) != 0)
                ::_exit(2);
            const auto error = BackupStore(dir.filePath(u"QJ6150/backups"_s)).readError();
            ::_exit(error && error->errnoValue == EACCES ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // WIFEXITED is checked first, so a crash in the child is not read as an exit code.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void anUnwritableBackupFolderIsAnError()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(u"file"_s);
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The folder would have to be made inside a regular file, so both saving and listing must
        // fail.
        const BackupStore store(blocker + u"/backups"_s);
        QVERIFY(store
                    .save(BackupStore::Kind::Read, QByteArray(9477, 0), QByteArray(1238, 0),
                          QByteArray(), QDateTime::currentDateTime())
                    .error);
        // A store that cannot be reached lists no entries.
        QVERIFY(store.list().empty());
    }
};

QTEST_GUILESS_MAIN(TstSafetyNet)
#include "tst_safetynet.moc"
