#include "core/data/configurationdocument.h"
#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/session/session.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/pairlock.h"
#include "core/support/safefile.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The users of a club's shared folder: two members of its group and one
// outsider, who may read the folder but not change it.
constexpr uid_t kSaver = 41001;
constexpr uid_t kMember = 41002;
constexpr uid_t kOutsider = 41003;
constexpr gid_t kClub = 41000;
constexpr gid_t kOutsiderGroup = 41003;

// Unix: turns the calling (forked, root) process into `uid`, with the umask a
// shared folder is used with.
bool becomeUser(uid_t uid)
{
    const gid_t group = uid == kOutsider ? kOutsiderGroup : kClub;
    if (::setgroups(1, &group) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(uid, uid, uid) != 0)
        return false;
    ::umask(002);
    return true;
}

// Runs `work` as `uid` in a child process once the parent closes the go pipe;
// the child's exit status is 0 when work said true.
struct UserProcess
{
    pid_t pid = -1;

    template <typename Work> UserProcess(uid_t uid, const int (&goPipe)[2], Work work)
    {
        pid = ::fork();
        if (pid == 0) {
            ::close(goPipe[1]);
            char go = 0;
            const bool started = ::read(goPipe[0], &go, 1) >= 0;
            ::_exit(started && becomeUser(uid) && work() ? 0 : 1);
        }
    }
    template <typename Work> UserProcess(uid_t uid, Work work)
    {
        pid = ::fork();
        if (pid == 0)
            ::_exit(becomeUser(uid) && work() ? 0 : 1);
    }
    // The exit status, or -1 when the child did not exit by itself.
    int exitStatus() const
    {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
};

QByteArray jsonOf(const Configuration &config)
{
    return QJsonDocument(configurationToJson(config)).toJson();
}

// A folder of the club (setgid, group-writable: 2775) holding one pair that
// belongs to the saver, and two configurations that differ in both files.
struct SharedFolder
{
    TestTree tree;
    QTemporaryDir place; // holds the club's folder, open to every user
    QString folder;
    QString dat;
    QString fre;
    Configuration configs[2];
    QByteArray whole[2]; // what a dump of each saved pair holds

    SharedFolder()
    {
        tree.installReleaseData();
        auto session = tree.startSession();
        configs[0] = session->document.data();
        configs[1] = configs[0];
        configs[1].settings.VoxLevel = 7;
        configs[1].settings.ChannelCount(1, 1) = 3;
        configs[1].channels.at(1, 2, 1).Frequency.set("28123450");
        ::chmod(QFile::encodeName(place.path()).constData(), 0755);
        folder = place.filePath(u"club"_s);
        QDir().mkpath(folder);
        const QByteArray native = QFile::encodeName(folder);
        if (::chown(native.constData(), kSaver, kClub) != 0 ||
            ::chmod(native.constData(), 02775) != 0)
            qFatal("cannot share the folder");
        dat = folder + u"/radio.dat"_s;
        fre = DataFiles::companionPathOf(dat);
        for (int i = 0; i < 2; ++i) {
            const QString scratch = tree.path(u"scratch%1.dat"_s.arg(i));
            if (DataFiles::writePair(scratch, configs[i]))
                qFatal("cannot save a configuration");
            whole[i] = jsonOf(DataFiles::readPair(scratch, Language::English).config);
        }
        if (whole[0] == whole[1])
            qFatal("the configurations are alike");
    }

    // The first configuration's pair, the saver's and the group's to write;
    // nothing else in the folder.
    void reset() const
    {
        QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
        if (DataFiles::writePair(dat, configs[0]))
            qFatal("cannot save the pair");
        for (const QString &path : {dat, fre}) {
            const QByteArray native = QFile::encodeName(path);
            if (::chown(native.constData(), kSaver, kClub) != 0 ||
                ::chmod(native.constData(), 0664) != 0)
                qFatal("cannot hand the pair to the saver");
        }
    }

    // One whole pair, as a dump reads it; what was wrong otherwise.
    QString wholePairProblem() const
    {
        const DataFiles::PairContents pair = DataFiles::readPair(dat, Language::English);
        if (!pair.error.isEmpty())
            return pair.error + u' ' + pair.detail;
        if (!pair.channelProblem.isEmpty())
            return pair.channelProblem;
        const QByteArray json = jsonOf(pair.config);
        return json == whole[0] || json == whole[1] ? QString() : u"a mixed pair"_s;
    }

    QStringList entries() const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// Said by a child on its stderr, so that a failing round shows why.
bool fails(const char *who, const QString &problem)
{
    std::fprintf(stderr, "%s: %s\n", who, qPrintable(problem));
    return false;
}

} // namespace

class TstSharedFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("running programs as other users needs root");
    }

    // One member saves the pair again and again while another member and an
    // outsider only dump it: every dump is one whole pair, no save fails or is
    // settled under the saver, and the pair is there at the end.
    void aSaveAndDumpsByOtherUsersLeaveOneWholePair()
    {
        const SharedFolder shared;
        constexpr int kRounds = 12;
        constexpr int kSaves = 6;
        constexpr int kDumps = 8;
        for (int round = 0; round < kRounds; ++round) {
            shared.reset();
            int go[2];
            QVERIFY(::pipe(go) == 0);
            const UserProcess saver(kSaver, go, [&] {
                for (int i = 1; i <= kSaves; ++i) {
                    if (const auto failure =
                            DataFiles::writePair(shared.dat, shared.configs[i % 2]))
                        return fails("saver", failure->text());
                }
                return true;
            });
            const auto dumper = [&](const char *who) {
                return [&shared, who] {
                    for (int i = 0; i < kDumps; ++i) {
                        if (const QString problem = shared.wholePairProblem(); !problem.isEmpty())
                            return fails(who, problem);
                    }
                    return true;
                };
            };
            const UserProcess member(kMember, go, dumper("member"));
            const UserProcess outsider(kOutsider, go, dumper("outsider"));
            ::close(go[1]);
            ::close(go[0]);
            const QString when = u"round "_s + QString::number(round);
            QVERIFY2(saver.exitStatus() == 0, qPrintable(when + u": a save failed"_s));
            QVERIFY2(member.exitStatus() == 0, qPrintable(when + u": the member's dump"_s));
            QVERIFY2(outsider.exitStatus() == 0, qPrintable(when + u": the outsider's dump"_s));
            QVERIFY2(shared.wholePairProblem().isEmpty(), qPrintable(when));
            // The outsider may not remove the lock file it held last.
            QStringList entries = shared.entries();
            entries.removeOne(u"radio.dat.lock~"_s);
            QCOMPARE(entries, (QStringList{u"radio.dat"_s, u"radio.fre"_s}));
        }
    }

    // A program that died holding the lock, whoever ran it, leaves a lock
    // file nobody else may write; it blocks neither a save nor a dump.
    void aLockFileLeftByAnotherUserDoesNotBlock_data()
    {
        QTest::addColumn<int>("mode"); // the lock file's, or 0 as a program makes it
        QTest::newRow("made by this program") << 0;
        QTest::newRow("made by an older one, 0644") << 0644;
    }
    void aLockFileLeftByAnotherUserDoesNotBlock()
    {
        QFETCH(int, mode);
        const SharedFolder shared;
        shared.reset();
        const UserProcess crashed(kSaver, [&] {
            auto *lock = new PairLock(shared.dat); // never let go
            if (mode != 0)
                ::chmod(QFile::encodeName(PairLock::lockPathOf(shared.dat)).constData(),
                        mode_t(mode));
            return lock->held();
        });
        QCOMPARE(crashed.exitStatus(), 0);
        QVERIFY(shared.entries().contains(u"radio.dat.lock~"_s));
        if (mode == 0) {
            // Anyone who may read the pair may take its lock.
            QFileInfo lock(PairLock::lockPathOf(shared.dat));
            QCOMPARE(lock.groupId(), kClub);
            QVERIFY(lock.permissions().testFlag(QFile::ReadOther));
        }

        const UserProcess outsider(kOutsider, [&] {
            const QString problem = shared.wholePairProblem();
            return problem.isEmpty() || fails("outsider", problem);
        });
        QCOMPARE(outsider.exitStatus(), 0);
        const UserProcess member(kMember, [&] {
            const auto failure =
                PairedFileWriter(shared.dat, shared.fre, std::chrono::milliseconds(0))
                    .write(shared.configs[1].settings.toBytes(),
                           DataFiles::channelFileBytes(shared.configs[1],
                                                       ConfigurationDocument::kGroupCount));
            return !failure || fails("member", failure->text());
        });
        QCOMPARE(member.exitStatus(), 0);
        QCOMPARE(jsonOf(DataFiles::readPair(shared.dat, Language::English).config),
                 shared.whole[1]);
    }

    // A save that died half-way is settled by the next program that may
    // change the folder; one that may not leaves it as it is and says so.
    void anInterruptedSaveIsSettledOnlyByAUserWhoMayWriteTheFolder()
    {
        const SharedFolder shared;
        shared.reset();
        const UserProcess killed(kSaver, [&] {
            // Dies after it began replacing: the channel file is the new one.
            SafeFile::setFaultHook([](std::string_view call, const QString &path) {
                if (call == "rename" && path.endsWith(u"radio.dat"_s))
                    ::_exit(9);
                return 0;
            });
            DataFiles::writePair(shared.dat, shared.configs[1]);
            return true;
        });
        QCOMPARE(killed.exitStatus(), 9);
        QVERIFY(shared.entries().contains(PairedFileWriter::markerPathOf(u"radio.dat"_s)));
        const auto contents = [&] {
            QMap<QString, QByteArray> files;
            for (const QString &name : shared.entries()) {
                QFile file(shared.folder + u'/' + name);
                files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
            }
            return files;
        };
        const auto before = contents();

        // The outsider is told, and nothing is touched.
        int told[2];
        QVERIFY(::pipe(told) == 0);
        const UserProcess outsider(kOutsider, [&] {
            const DataFiles::PairContents pair = DataFiles::readPair(shared.dat, Language::English);
            const QByteArray said = (pair.error + u'\n' + pair.detail).toUtf8();
            return ::write(told[1], said.constData(), size_t(said.size())) == said.size();
        });
        ::close(told[1]);
        QCOMPARE(outsider.exitStatus(), 0);
        QByteArray said(4096, '\0');
        said.truncate(std::max<ssize_t>(0, ::read(told[0], said.data(), size_t(said.size()))));
        ::close(told[0]);
        QCOMPARE(QString::fromUtf8(said),
                 u"file error.\nan interrupted save of "_s + shared.dat +
                     u" was found; open it from an account that can write the folder"_s);
        QCOMPARE(contents(), before);

        // A member settles it: the old pair, whole, and nothing left beside it.
        const UserProcess member(kMember, [&] {
            const QString problem = shared.wholePairProblem();
            return problem.isEmpty() || fails("member", problem);
        });
        QCOMPARE(member.exitStatus(), 0);
        QCOMPARE(jsonOf(DataFiles::readPair(shared.dat, Language::English).config),
                 shared.whole[0]);
        QCOMPARE(shared.entries(), (QStringList{u"radio.dat"_s, u"radio.fre"_s}));
    }
};

QTEST_GUILESS_MAIN(TstSharedFolder)
#include "tst_sharedfolder.moc"
