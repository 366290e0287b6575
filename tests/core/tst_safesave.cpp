#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/session/session.h"
#include "core/support/inifile.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/pairlock.h"
#include "core/support/safefile.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray jsonOf(const Configuration &config)
{
    return QJsonDocument(configurationToJson(config)).toJson();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Counts the disk-changing calls of a save and can fail or end the process
// at one of them.
struct FaultPlan
{
    enum class Action { Count, Fail, Kill };
    Action action = Action::Count;
    int at = -1;
    int calls = 0;
    QStringList names;

    void install()
    {
        SafeFile::setFaultHook([this](std::string_view call, const QString &path) {
            const int index = calls++;
            names << QString::fromLatin1(call.data(), qsizetype(call.size())) + u' ' +
                         QFileInfo(path).fileName();
            if (index != at)
                return 0;
            if (action == Action::Kill)
                ::_exit(9);
            return action == Action::Fail ? ENOSPC : 0;
        });
    }
    ~FaultPlan() { SafeFile::setFaultHook({}); }
};

// An old pair on disk in <base>/pair/, and a different configuration to save
// over it.
struct PairScene
{
    TestTree tree;
    std::unique_ptr<Session> ws;
    QString dat;
    QString fre;
    QByteArray oldDat, oldFre, oldJson;
    Configuration newConfig;
    QByteArray newJson;

    PairScene()
    {
        tree.installReleaseData();
        QDir().mkpath(tree.path(u"pair"_s));
        ws = tree.startSession();
        dat = tree.path(u"pair/radio.dat"_s);
        fre = DataFiles::companionPathOf(dat);
        ws->document.setFile(dat, ws->document.isUntitled());
        ScriptedPrompts prompts;
        if (!ws->dataFiles().SaveDataFile(prompts))
            qFatal("cannot save the old pair");
        oldDat = bytesOf(dat);
        oldFre = bytesOf(fre);
        oldJson = opened().first;

        // The new pair differs in both files, and its channel file is shorter.
        Configuration &w = ws->document.unrecorded();
        w.settings.VoxLevel = 7;
        w.settings.ChannelCount(1, 1) = 3;
        w.channels.at(1, 2, 1).Frequency.set("28123450");
        newConfig = w;
        newJson = jsonAfterSaving(newConfig);
    }

    // Restores the old pair and removes everything else in the folder.
    void resetFolder() const
    {
        QDir folder(tree.path(u"pair"_s));
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
        tree.writeFile(u"pair/radio.dat"_s, oldDat);
        tree.writeFile(u"pair/radio.fre"_s, oldFre);
    }

    bool save() const { return save(newConfig); }
    bool save(const Configuration &config) const
    {
        ws->document.unrecorded() = config;
        ws->document.setFile(dat, ws->document.isUntitled());
        ScriptedPrompts prompts;
        return ws->dataFiles().SaveDataFile(prompts);
    }

    // What a fresh session loads from the pair, and what it was told.
    std::pair<QByteArray, QStringList> opened() const
    {
        auto other = tree.startSession();
        other->document.setFile(dat, other->document.isUntitled());
        ScriptedPrompts prompts;
        if (!other->dataFiles().OpenDataFile(prompts))
            return {QByteArray("<refused>"), prompts.texts()};
        return {jsonOf(other->document.data()), prompts.texts()};
    }

    QStringList folderEntries() const
    {
        return QDir(tree.path(u"pair"_s)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // What an open of `config` saved gives back.
    QByteArray jsonAfterSaving(const Configuration &config)
    {
        const QString scratch = tree.path(u"scratch.dat"_s);
        ws->document.unrecorded() = config;
        ws->document.setFile(scratch, ws->document.isUntitled());
        ScriptedPrompts prompts;
        if (!ws->dataFiles().SaveDataFile(prompts))
            qFatal("cannot save the new pair");
        auto other = tree.startSession();
        other->document.setFile(scratch, other->document.isUntitled());
        other->dataFiles().OpenDataFile(prompts);
        return jsonOf(other->document.data());
    }
};

// Runs `work` in a child process once the parent says go; the child's exit
// status is work's result (0 for true).
struct Racer
{
    pid_t pid = -1;

    template <typename Work> Racer(const int (&goPipe)[2], Work work)
    {
        pid = ::fork();
        if (pid == 0) {
            ::close(goPipe[1]);
            char go = 0;
            const bool started = ::read(goPipe[0], &go, 1) >= 0;
            ::_exit(started && work() ? 0 : 1);
        }
    }
    int exitStatus() const
    {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
};

int countSaveCalls(const PairScene &scene, QStringList *names = nullptr)
{
    scene.resetFolder();
    FaultPlan plan;
    plan.install();
    if (!scene.save())
        qFatal("the counting save failed");
    if (names)
        *names = plan.names;
    return plan.calls;
}

bool isRoot()
{
    return ::geteuid() == 0;
}

} // namespace

class TstSafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The process ends at every disk-changing call of the save in turn; the
    // next open finds the whole old pair or the whole new one.
    void aSaveKilledAtAnyStepLeavesOldOrNewPair()
    {
        PairScene scene;
        QStringList names;
        const int steps = countSaveCalls(scene, &names);
        QVERIFY(steps > 10);
        int sawOld = 0;
        int sawNew = 0;
        for (int k = 0; k < steps; ++k) {
            scene.resetFolder();
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                FaultPlan plan;
                plan.action = FaultPlan::Action::Kill;
                plan.at = k;
                plan.install();
                scene.save();
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 9);

            const auto [json, messages] = scene.opened();
            const QString step = u"killed at "_s + names.at(k);
            QVERIFY2(json == scene.oldJson || json == scene.newJson, qPrintable(step));
            QVERIFY2(messages.isEmpty(), qPrintable(step + u": "_s + messages.join(u" | ")));
            (json == scene.oldJson ? sawOld : sawNew) += 1;
            // The open settled the save: nothing of ours is left beside the pair.
            QCOMPARE(scene.folderEntries(), (QStringList{u"radio.dat"_s, u"radio.fre"_s}));

            QVERIFY(scene.save());
            QCOMPARE(scene.folderEntries(), (QStringList{u"radio.dat"_s, u"radio.fre"_s}));
        }
        QVERIFY(sawOld > 0 && sawNew > 0);
    }

    // Two programs save the same pair at once while a third opens it (which
    // settles interrupted saves): every open sees one whole configuration,
    // and the pair left is one a program that said "saved" wrote.
    void twoProgramsSavingOnePairLeaveOneWholePair()
    {
        PairScene scene;
        Configuration other = scene.newConfig;
        other.settings.VoxLevel = 3;
        other.channels.at(1, 1, 1).Frequency.set("28555550");
        const QByteArray otherJson = scene.jsonAfterSaving(other);
        const QList<QByteArray> whole{scene.oldJson, scene.newJson, otherJson};
        for (int round = 0; round < 30; ++round) {
            scene.resetFolder();
            int go[2];
            QVERIFY(::pipe(go) == 0);
            const Racer first(go, [&] { return scene.save(scene.newConfig); });
            const Racer second(go, [&] { return scene.save(other); });
            const Racer reader(go, [&] {
                for (int i = 0; i < 5; ++i) {
                    const auto [json, messages] = scene.opened();
                    if (!whole.contains(json) || !messages.isEmpty())
                        return false;
                }
                return true;
            });
            ::close(go[1]); // go
            ::close(go[0]);
            const int firstStatus = first.exitStatus();
            const int secondStatus = second.exitStatus();
            const QString when = u"round "_s + QString::number(round);
            QVERIFY2(reader.exitStatus() == 0, qPrintable(when + u": an open saw a mixed pair"_s));
            const QByteArray left = scene.opened().first;
            QVERIFY2(left == scene.newJson || left == otherJson, qPrintable(when));
            QCOMPARE(left == scene.newJson ? firstStatus : secondStatus, 0);
            QCOMPARE(scene.folderEntries(), (QStringList{u"radio.dat"_s, u"radio.fre"_s}));
        }
    }

    // A pair another program holds is neither saved over nor settled: the
    // writer gives up after its wait with a message that says why.
    void aPairBeingSavedElsewhereIsLeftAlone()
    {
        PairScene scene;
        scene.resetFolder();
        const PairLock held(scene.dat);
        QVERIFY(held.held());
        // A save of another program stopped half-way must not be settled.
        scene.tree.writeFile(u"pair/radio.dat.saving~"_s, QByteArray());
        PairedFileWriter writer(scene.dat, scene.fre, std::chrono::milliseconds(0));
        for (const auto &failure : {writer.write("new", "pair"), writer.recover()}) {
            QVERIFY(failure);
            QCOMPARE(failure->kind, FileError::Kind::Busy);
            QVERIFY2(failure->text().startsWith(scene.dat + u": "_s), qPrintable(failure->text()));
            QVERIFY(failure->text().contains(u"being saved by another program"_s));
        }
        QCOMPARE(bytesOf(scene.dat), scene.oldDat);
        QCOMPARE(bytesOf(scene.fre), scene.oldFre);
        QVERIFY(scene.folderEntries().contains(u"radio.dat.saving~"_s));
    }

    // The kernel drops the lock of a program that dies holding it.
    void aLockLeftByAProgramThatDiedDoesNotBlock()
    {
        PairScene scene;
        scene.resetFolder();
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto *held = new PairLock(scene.dat); // never let go
            ::_exit(held->held() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(scene.folderEntries().contains(u"radio.dat.lock~"_s));
        QVERIFY(!PairedFileWriter(scene.dat, scene.fre, std::chrono::milliseconds(0))
                     .write(scene.oldDat, scene.oldFre));
        QCOMPARE(scene.folderEntries(), (QStringList{u"radio.dat"_s, u"radio.fre"_s}));
    }

    // A waiter that opened the lock file just before the holder let go of it
    // (and removed it) must not hold that removed file: it takes the lock
    // anew, and a third program then waits for it.
    void aWaiterWhoseLockFileWasRemovedTakesItAgain()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(u"radio.dat"_s);
        auto holder = std::make_unique<PairLock>(first);
        QVERIFY(holder->held());
        int opened = 0;
        PairLock::setOpenedHook([&](const QString &) {
            if (opened++ == 0)
                holder.reset();
        });
        const auto unhook = qScopeGuard([] { PairLock::setOpenedHook({}); });
        const PairLock waiter(first, std::chrono::milliseconds(1000));
        QVERIFY(waiter.held());
        QCOMPARE(opened, 2);
        const PairLock third(first, std::chrono::milliseconds(0));
        QVERIFY(!third.held());
        QCOMPARE(third.error()->kind, FileError::Kind::Busy);
    }

    // At every disk-changing step of a save, and of the settling of a save
    // that was killed half-way, another program finds the pair locked.
    void everyStepOfASaveOrSettleIsUnderTheLock()
    {
        PairScene scene;
        scene.resetFolder();
        QStringList steps;
        QStringList unlocked;
        const auto probeEveryStep = [&] {
            SafeFile::setFaultHook([&](std::string_view call, const QString &path) {
                if (!path.startsWith(scene.tree.path(u"pair"_s)))
                    return 0; // the settings of the session that opens it
                const QString step = QString::fromLatin1(call.data(), qsizetype(call.size())) +
                                     u' ' + QFileInfo(path).fileName();
                steps << step;
                const PairLock probe(scene.dat, std::chrono::milliseconds(0));
                if (!probe.error() || probe.error()->kind != FileError::Kind::Busy)
                    unlocked << step;
                return 0;
            });
        };
        probeEveryStep();
        QVERIFY(scene.save());
        SafeFile::setFaultHook({});
        QVERIFY(steps.filter(u"rename"_s).size() >= 2);
        QVERIFY2(unlocked.isEmpty(), qPrintable(unlocked.join(u", "_s)));

        // Killed after the channel file was replaced: the next open settles it.
        scene.resetFolder();
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SafeFile::setFaultHook([](std::string_view call, const QString &path) {
                if (call == "rename" && path.endsWith(u"radio.dat"_s))
                    ::_exit(9);
                return 0;
            });
            scene.save();
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 9);
        steps.clear();
        probeEveryStep();
        const QByteArray json = scene.opened().first;
        SafeFile::setFaultHook({});
        QCOMPARE(json, scene.oldJson);
        QVERIFY2(steps.filter(u"rename radio.fre"_s).size() == 1, qPrintable(steps.join(u", "_s)));
        QVERIFY2(unlocked.isEmpty(), qPrintable(unlocked.join(u", "_s)));
    }

    // A pair replaced or changed by another program since it was opened or
    // saved here is noticed; a save here is not.
    void aPairChangedBehindTheDocumentIsNoticed()
    {
        PairScene scene;
        scene.resetFolder();
        auto mine = scene.tree.startSession();
        mine->document.setFile(scene.dat, mine->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(mine->dataFiles().OpenDataFile(prompts));
        DataFiles files = mine->dataFiles();
        QVERIFY(!files.pairChangedOnDisk());
        QVERIFY(scene.save()); // another program's save
        QVERIFY(files.pairChangedOnDisk());
        QVERIFY(files.SaveDataFile(prompts));
        QVERIFY(!files.pairChangedOnDisk());
        QFile fre(scene.fre);
        QVERIFY(fre.open(QIODevice::Append));
        fre.write("x");
        fre.close();
        QVERIFY(files.pairChangedOnDisk());
    }

    // Every call failing in turn (as on a full disk): the save says so, with
    // the file and the reason, and the old pair is untouched unless the new
    // one was already complete.
    void aSaveFailingAtAnyStepKeepsTheOldPair()
    {
        PairScene scene;
        QStringList names;
        const int steps = countSaveCalls(scene, &names);
        const int lastRename =
            int(names.lastIndexOf(QRegularExpression(u"^rename radio\\.dat$"_s)));
        QVERIFY(lastRename > 0);
        for (int k = 0; k < steps; ++k) {
            scene.resetFolder();
            FaultPlan plan;
            plan.action = FaultPlan::Action::Fail;
            plan.at = k;
            plan.install();
            scene.ws->document.unrecorded() = scene.newConfig;
            ScriptedPrompts prompts;
            const bool saved = scene.ws->dataFiles().SaveDataFile(prompts);
            SafeFile::setFaultHook({});
            const QString step = u"failing "_s + names.at(k);
            // Removing leftovers that are not there may fail without harm.
            const bool mayBeIgnored = names.at(k).startsWith(u"unlink"_s);
            if (k <= lastRename && !(saved && mayBeIgnored)) {
                QVERIFY2(!saved, qPrintable(step));
                QCOMPARE(prompts.texts(), QStringList{u"file error."_s});
                QVERIFY2(prompts.prompts().front().informativeText.contains(u"No space left"_s),
                         qPrintable(prompts.prompts().front().informativeText));
                QVERIFY2(bytesOf(scene.dat) == scene.oldDat, qPrintable(step));
                QVERIFY2(bytesOf(scene.fre) == scene.oldFre, qPrintable(step));
            }
            const QByteArray json = scene.opened().first;
            QVERIFY2(json == scene.oldJson || json == scene.newJson, qPrintable(step));
            QCOMPARE(scene.folderEntries(), (QStringList{u"radio.dat"_s, u"radio.fre"_s}));
        }
    }

    // A real full file system, where one can be mounted.
    void aFullDiskIsReportedAndChangesNothing()
    {
        if (!isRoot())
            QSKIP("mounting a small file system needs root");
        PairScene scene;
        QTemporaryDir mountPoint;
        const QByteArray point = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP("no tmpfs can be mounted here");
        const auto unmount = qScopeGuard([&] { ::umount(point.constData()); });

        // A small pair fits; the larger one then does not.
        const QString dat = mountPoint.filePath(u"p.dat"_s);
        auto &w = scene.ws->document.unrecorded();
        Configuration small = w;
        for (int b = 0; b < 2; ++b)
            for (int g = 1; g <= Model::kGroups; ++g)
                small.settings.ChannelCount(b, g) = 0;
        w = small;
        scene.ws->document.setFile(dat, scene.ws->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(scene.ws->dataFiles().SaveDataFile(prompts));
        const QByteArray smallDat = bytesOf(dat);
        const QByteArray smallFre = bytesOf(DataFiles::companionPathOf(dat));

        w = scene.newConfig;
        w.settings.ChannelCount(0, 6) = 80;
        QVERIFY(!scene.ws->dataFiles().SaveDataFile(prompts));
        QCOMPARE(prompts.texts().last(), u"file error."_s);
        QVERIFY(prompts.prompts().back().informativeText.contains(u"No space left"_s));
        QCOMPARE(bytesOf(dat), smallDat);
        QCOMPARE(bytesOf(DataFiles::companionPathOf(dat)), smallFre);
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // A single file too: the image of a pack.
        QVERIFY(SafeFile::write(mountPoint.filePath(u"small.bin"_s), QByteArray(100, 'a')) ==
                std::nullopt);
        const auto failure =
            SafeFile::write(mountPoint.filePath(u"small.bin"_s), QByteArray(9477, 'b'));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->errnoValue, ENOSPC);
        QCOMPARE(bytesOf(mountPoint.filePath(u"small.bin"_s)), QByteArray(100, 'a'));
    }

    // The settings ini is edited through a private copy in the temporary folder;
    // a copy cut short there must not be written back as the whole file.
    void aFullTemporaryFolderLeavesTheIniAlone()
    {
        if (!isRoot())
            QSKIP("mounting a small file system needs root");
        QTemporaryDir dir;
        const QString iniPath = dir.filePath(u"mysetup.ini"_s);
        QByteArray ini = "[language]\ncomPort=3\n";
        // Smaller than a file's write buffer, so only the flush meets the full disk.
        for (int i = 0; i < 160; ++i)
            ini += "key" + QByteArray::number(i) + "=some value of the user\n";
        QFile file(iniPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ini) == ini.size());
        file.close();

        QTemporaryDir mountPoint;
        const QByteArray point = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=8k") != 0)
            QSKIP("no tmpfs can be mounted here");
        const auto unmount = qScopeGuard([&] { ::umount(point.constData()); });
        QFile filler(mountPoint.filePath(u"filler"_s));
        QVERIFY(filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(4096, 'x')) == 4096);
        filler.close();
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", point);
        const auto restore = qScopeGuard([&] {
            if (previous.isEmpty())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", previous);
        });

        const IniFile settings(iniPath);
        QVERIFY(!settings.write(u"language"_s, u"comPort"_s, u"4"_s));
        QCOMPARE(bytesOf(iniPath), ini);
    }

    // Outputs must be regular files: others are refused and left as they were.
    void nonRegularOutputsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << u"fifo"_s;
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("device node") << u"device"_s;
        QTest::newRow("link to a device node") << u"link to device"_s;
        QTest::newRow("dangling link") << u"dangling link"_s;
    }
    void nonRegularOutputsAreRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"out.dat"_s);
        const QByteArray native = QFile::encodeName(target);
        const QString node = dir.filePath(u"node"_s);
        if (kind == u"fifo") {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(target));
        } else if (kind.contains(u"device")) {
            if (!isRoot())
                QSKIP("making a device node needs root");
            // A private copy of /dev/null's node: harmless if it were written.
            const QString path = kind == u"device" ? target : node;
            QVERIFY(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) ==
                    0);
            if (kind != u"device")
                QVERIFY(QFile::link(node, target));
        } else {
            QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), target));
        }
        struct stat before
        {
        };
        ::lstat(native.constData(), &before);

        QVERIFY(SafeFile::write(target, "bytes").has_value());

        TestTree tree;
        auto ws = tree.startSession();
        ws->document.setFile(target, ws->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(!ws->dataFiles().SaveDataFile(prompts));
        QCOMPARE(prompts.texts(), QStringList{u"file error."_s});
        QVERIFY(prompts.prompts().front().informativeText.startsWith(target));

        struct stat after
        {
        };
        ::lstat(native.constData(), &after);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!QFile::exists(SafeFile::tempPathOf(target)));
    }

    void aLinkToARegularFileIsWrittenThrough()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(u"real"_s));
        const QString real = dir.filePath(u"real/image.bin"_s);
        const QString link = dir.filePath(u"image.bin"_s);
        QVERIFY(SafeFile::write(real, "old") == std::nullopt);
        QVERIFY(QFile::link(real, link));
        QVERIFY(SafeFile::write(link, "new") == std::nullopt);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bytesOf(real), QByteArray("new"));
    }

    // Inputs that are not regular files are refused at once instead of blocking.
    void nonRegularInputsAreRefusedWithoutBlocking()
    {
        TestTree tree;
        auto ws = tree.startSession();
        const QString dat = tree.path(u"fifo.dat"_s);
        QVERIFY(::mkfifo(QFile::encodeName(dat).constData(), 0600) == 0);
        ws->document.setFile(dat, ws->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(!ws->dataFiles().OpenDataFile(prompts));
        QCOMPARE(prompts.texts(), QStringList{u"file error."_s});
        QVERIFY(prompts.prompts().front().informativeText.contains(u"not a regular file"_s));

        const SafeFile::ReadResult read = SafeFile::read(dat, 100);
        QVERIFY(read.error.has_value());
        QCOMPARE(read.error->kind, FileError::Kind::NotRegular);
    }

    // A channel file that is a link to an endless device, or enormous, is read
    // only as far as the counts need.
    void endlessOrHugeChannelFilesAreReadWithinBounds_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::newRow("link to /dev/zero") << true;
        QTest::newRow("3 GiB sparse file") << false;
    }
    void endlessOrHugeChannelFilesAreReadWithinBounds()
    {
        QFETCH(bool, endless);
        PairScene scene;
        QFile::remove(scene.fre);
        if (endless) {
            QVERIFY(QFile::link(u"/dev/zero"_s, scene.fre));
        } else {
            QFile file(scene.fre);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(scene.oldFre) == scene.oldFre.size());
            QVERIFY(file.resize(3LL << 30));
        }
        const auto [json, messages] = scene.opened();
        QVERIFY(json != "<refused>");
        if (endless)
            QCOMPARE(messages.size(), 1); // the channel file is treated as missing
        else
            QVERIFY(messages.isEmpty());
    }

    // The warning of a short or missing channel file names it.
    void aShortChannelFileWarnsOnce_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::newRow("missing") << qint64(-1);
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("a torn record") << qint64(30 * 10 + 7);
    }
    void aShortChannelFileWarnsOnce()
    {
        QFETCH(qint64, length);
        PairScene scene;
        if (length < 0)
            QFile::remove(scene.fre);
        else
            QVERIFY(QFile::resize(scene.fre, length));
        auto other = scene.tree.startSession();
        other->document.setFile(scene.dat, other->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(other->dataFiles().OpenDataFile(prompts));
        QCOMPARE(prompts.prompts().size(), 1u);
        QCOMPARE(prompts.prompts().front().icon, PromptIcon::Exclamation);
        QVERIFY(prompts.texts().front().contains(u"channel file"_s));
        QCOMPARE(prompts.prompts().front().informativeText, scene.fre);
        QVERIFY(!other->document.isUntitled());
    }

    void onlyDataFileNamesAreSavedOrOpened()
    {
        TestTree tree;
        auto ws = tree.startSession();
        ws->document.setFile(tree.path(u"x"_s), ws->document.isUntitled());
        ScriptedPrompts prompts;
        QVERIFY(!ws->dataFiles().SaveDataFile(prompts));
        QVERIFY(!ws->dataFiles().OpenDataFile(prompts));
        QCOMPARE(prompts.texts(), (QStringList{u"file error."_s, u"file error."_s}));
        QVERIFY(QDir(tree.baseFolder()).entryList({u"*fre*"_s, u"x*"_s}).isEmpty());
        QVERIFY(DataFiles::isDataFileName(u"/a/b/RADIO.DAT"_s));
    }
};

QTEST_GUILESS_MAIN(TstSafeSave)
#include "tst_safesave.moc"
