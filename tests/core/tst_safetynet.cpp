#include "core/data/datafiles.h"
#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Diff = ConfigurationDiff;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A backup set whose three files all carry `mark`.
BackupStore::Saved saveMarked(const BackupStore &store, char mark, const QDateTime &when)
{
    return store.save(BackupStore::Kind::Write, QByteArray(9477, mark), QByteArray(1238, mark),
                      QByteArray(16, mark), when);
}

Configuration factory()
{
    TestTree tree;
    tree.installReleaseData();
    return tree.shippedDefaults();
}

} // namespace

class TstSafetyNet : public QObject
{
    Q_OBJECT

    Configuration m_factory;

private Q_SLOTS:
    void initTestCase() { m_factory = factory(); }

    // One change of each kind gives exactly its line.
    void everyKindOfDifferenceIsFound_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("line");
        QTest::newRow("frequency")
            << u"frequency"_s << u"Channels: HF A CH 1: Frequency: 25.615000 | 28.000000"_s;
        QTest::newRow("power") << u"power"_s << u"Channels: HF A CH 1: Power: 0 | 2"_s;
        QTest::newRow("channel only here")
            << u"removed"_s << u"Channels: HF B CH 40: Channel: present | absent"_s;
        QTest::newRow("group valid") << u"valid"_s << u"Groups: HF C: Valid: 1 | 0"_s;
        QTest::newRow("work channel") << u"work"_s << u"Groups: HF A: Work channel: 1 | 7"_s;
        QTest::newRow("option") << u"vox"_s << u"Option Features: Vox Level: 0 | 5"_s;
        QTest::newRow("tone") << u"tone"_s
                              << u"Roger-beep sets: Set 2: Tone 3 length: %1 | 99"_s.arg(
                                     m_factory.settings.toneSet(2).Tones[2].LengthCode);
    }
    void everyKindOfDifferenceIsFound()
    {
        QFETCH(QString, change);
        QFETCH(QString, line);
        Configuration other = m_factory;
        RadioSettings &s = other.settings;
        if (change == u"frequency")
            other.channels.at(1, 1, 1).Frequency.set("28000000");
        else if (change == u"power")
            other.channels.at(1, 1, 1).Power = 2;
        else if (change == u"removed")
            s.ChannelCount(1, 2) = 39;
        else if (change == u"valid")
            s.OptionFeatures.GroupValid(1, 3) = 0;
        else if (change == u"work")
            s.OptionFeatures.WorkChannel(1, 1) = 7;
        else if (change == u"vox")
            s.VoxLevel = 5;
        else if (change == u"tone")
            s.toneSet(2).Tones[2].LengthCode = 99;
        const auto differences = Diff::compare(m_factory, other, Language::English);
        QCOMPARE(Diff::lines(differences, Language::English), QStringList{line});
    }

    // Bytes no field of the radio reads make no difference, except with --all.
    void paddingAndFileIdentityAreIgnored()
    {
        Configuration other = m_factory;
        const auto restore = qScopeGuard([this] { m_factory = factory(); });
        // "25615" and "25615000" are the same frequency to the radio.
        other.channels.at(1, 1, 1).Frequency.set("25615   ");
        m_factory.channels.at(1, 1, 1).Frequency.set("25615000");
        other.settings.FileIdentity.CreationDate.set("19990101");
        other.settings.weather(3).InUse = 1;
        other.channels.at(0, 80, 12).Frequency.set("12345678"); // beyond every count
        QVERIFY(Diff::compare(m_factory, other, Language::English).empty());
        const QStringList all =
            Diff::lines(Diff::compare(m_factory, other, Language::English, Diff::Scope::All),
                        Language::English);
        QVERIFY(all.contains(u"File: CreationDate: 20261201 | 19990101"_s));
        QVERIFY(all.filter(u"Weather 3"_s).size() == 1);
        QCOMPARE(Diff::identicalText(Language::Chinese), u"两个配置完全相同。"_s);
    }

    void backupsAreNamedAndRotated()
    {
        QTemporaryDir dir;
        const BackupStore store(dir.filePath(u"backups"_s), 2);
        const QDateTime first(QDate(2026, 12, 13), QTime(14, 15, 2));
        for (int i = 0; i < 4; ++i) {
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
        QVERIFY(!store
                     .save(BackupStore::Kind::Write, QByteArray(9477, 'w'), QByteArray(1238, 0),
                           QByteArray(), first.addSecs(180))
                     .error);
        // The two oldest reads are gone; the newest two of each kind stay.
        const QStringList names = QDir(store.folder()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(names,
                 (QStringList{u"20261213-141702-read.bin"_s, u"20261213-141702-read.dat"_s,
                              u"20261213-141702-read.fre"_s, u"20261213-141802-read.bin"_s,
                              u"20261213-141802-read.dat"_s, u"20261213-141802-read.fre"_s,
                              u"20261213-141802-write-2.bin"_s, u"20261213-141802-write-2.dat"_s,
                              u"20261213-141802-write-2.fre"_s, u"20261213-141802-write.bin"_s,
                              u"20261213-141802-write.dat"_s, u"20261213-141802-write.fre"_s}));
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
        const BackupStore store(dir.filePath(u"backups"_s), 0);
        const QDateTime when(QDate(2026, 12, 13), QTime(14, 15, 2));
        constexpr int kEach = 15;
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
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
            QCOMPARE(::waitpid(child, &status, 0), child);
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        const auto entries = store.list();
        QCOMPARE(int(entries.size()), 2 * kEach);
        for (const BackupStore::Entry &entry : entries) {
            const QByteArray dat = bytesOf(entry.datPath);
            QCOMPARE(dat.size(), 1238);
            QCOMPARE(bytesOf(entry.imagePath), QByteArray(9477, dat.at(0)));
            QCOMPARE(bytesOf(DataFiles::companionPathOf(entry.datPath)), QByteArray(16, dat.at(0)));
        }
        QCOMPARE(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden).size(), 6 * kEach);
    }

    // Rotation keeps the set just written and any set dated after it (a clock
    // that was once ahead); a count below 1 keeps every set.
    void rotationNeverRemovesNewSets_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("left");
        const QStringList future{u"20991231-235959-write-2.dat"_s, u"20991231-235959-write.dat"_s};
        QTest::newRow("keep 2") << 2
                                << future + QStringList{u"20261213-141702-write.dat"_s,
                                                        u"20261213-141602-write.dat"_s};
        QTest::newRow("keep 1") << 1 << future + QStringList{u"20261213-141702-write.dat"_s};
        const QStringList all =
            future + QStringList{u"20261213-141702-write.dat"_s, u"20261213-141602-write.dat"_s,
                                 u"20261213-141502-write.dat"_s};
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
        if (blocker == u"file")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        else
            QVERIFY(
                QFile::link(blocker == u"device" ? u"/dev/null"_s : dir.filePath(u"gone"_s), path));
        const BackupStore store(path + under);
        const auto saved = saveMarked(store, 'x', QDateTime::currentDateTime());
        QVERIFY(saved.error);
        QCOMPARE(saved.error->path, path);
        QCOMPARE(saved.error->reason(), reason);
        if (under.isEmpty()) {
            QVERIFY(store.readError());
            QCOMPARE(store.readError()->reason(), reason);
        }
    }

    void anUnwritableBackupFolderIsAnError()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(u"file"_s);
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const BackupStore store(blocker + u"/backups"_s);
        QVERIFY(store
                    .save(BackupStore::Kind::Read, QByteArray(9477, 0), QByteArray(1238, 0),
                          QByteArray(), QDateTime::currentDateTime())
                    .error);
        QVERIFY(store.list().empty());
    }
};

QTEST_GUILESS_MAIN(TstSafetyNet)
#include "tst_safetynet.moc"
