#include "core/support/folder.h"
#include "core/support/pairedfilewriter.h"
#include "core/support/pairlock.h"
#include "core/support/safefile.h"
#include "core/support/samefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <windows.h>

using namespace Qt::StringLiterals;

// The files of the Windows build, on the Win32 calls: the pair save with the
// same guarantees as on Linux (a save killed or failing at any disk call
// leaves the old pair or the new one), the lock between two programs, one
// file under two names, and the names Windows keeps for devices. A save is
// killed in a child process: this program started again with
// --save-and-end-at (see main below).

namespace {

const QByteArray kOldFirst = "old settings";
const QByteArray kOldSecond = QByteArray(3000, 'o');
const QByteArray kNewFirst = "new settings, longer than the old";
const QByteArray kNewSecond = QByteArray(1200, 'n');

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Counts the disk-changing calls of a save; ends the process at call `endAt`
// or fails it with `error`.
struct FaultPlan
{
    int endAt = -1;
    int failAt = -1;
    int calls = 0;

    void install()
    {
        SafeFile::setFaultHook([this](std::string_view, const QString &) {
            const int index = calls++;
            if (index == endAt)
                TerminateProcess(GetCurrentProcess(), 9); // as a power cut ends a program
            return index == failAt ? ENOSPC : 0;
        });
    }
    ~FaultPlan() { SafeFile::setFaultHook({}); }
};

// The child's part: saves the new pair over `first` and its second file,
// ended at disk call `endAt`.
int saveAndEnd(const QString &first, int endAt)
{
    FaultPlan plan;
    plan.endAt = endAt;
    plan.install();
    const auto failure = PairedFileWriter(first, first + u".fre"_s).write(kNewFirst, kNewSecond);
    return failure ? 1 : 0;
}

// Holds the pair lock of `first` until its input ends.
int holdLock(const QString &first)
{
    const PairLock lock(first);
    if (!lock.held())
        return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char line[16];
    std::fgets(line, sizeof line, stdin);
    return 0;
}

} // namespace

class TstWindowsFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_first = m_dir.filePath(u"radio.dat"_s);
        m_second = m_first + u".fre"_s;
    }
    void cleanup()
    {
        QDir folder(m_dir.path());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
    }

    // Killed at each disk call in turn, a save leaves the whole old pair or
    // the whole new one once the next program has settled it, and nothing else.
    void aSaveKilledAtAnyCallLeavesOnePair()
    {
        const int calls = countSaveCalls();
        QVERIFY(calls > 10);
        for (int k = 0; k <= calls; ++k) {
            resetPair();
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {u"--save-and-end-at"_s, m_first, QString::number(k)});
            QVERIFY(child.waitForFinished(60'000));
            QCOMPARE(child.exitCode(), k < calls ? 9 : 0);
            QVERIFY(!PairedFileWriter(m_first, m_second).recover());
            const QByteArray first = bytesOf(m_first);
            const QByteArray second = bytesOf(m_second);
            const bool old = first == kOldFirst && second == kOldSecond;
            const bool fresh = first == kNewFirst && second == kNewSecond;
            QVERIFY2(old || fresh, qPrintable(u"ended at call %1"_s.arg(k)));
            QCOMPARE(leftovers(), QStringList());
        }
    }

    // Failing at each disk call (as on a full disk), a save says why, and the
    // old pair stays unless the new one was already complete.
    void aSaveFailingAtAnyCallKeepsTheOldPair()
    {
        const int calls = countSaveCalls();
        for (int k = 0; k < calls; ++k) {
            resetPair();
            std::optional<FileError> failure;
            {
                FaultPlan plan;
                plan.failAt = k;
                plan.install();
                failure = PairedFileWriter(m_first, m_second).write(kNewFirst, kNewSecond);
            }
            const bool fresh = bytesOf(m_first) == kNewFirst && bytesOf(m_second) == kNewSecond;
            if (failure) {
                QVERIFY2(failure->reason().contains(u"No space left"_s),
                         qPrintable(failure->text()));
                if (!fresh) {
                    QCOMPARE(bytesOf(m_first), kOldFirst);
                    QCOMPARE(bytesOf(m_second), kOldSecond);
                }
            } else {
                QVERIFY(fresh); // only tidying up failed
            }
            QVERIFY(!PairedFileWriter(m_first, m_second).recover());
            QCOMPARE(leftovers(), QStringList());
        }
    }

    // A second program waits for the lock, then gives up; the lock of a
    // program that ends is dropped, and its file goes with the next holder.
    void theLockHoldsOtherProgramsOff()
    {
        resetPair();
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {u"--hold-lock"_s, m_first});
        QVERIFY(holder.waitForReadyRead(60'000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        const auto busy =
            PairedFileWriter(m_first, m_second, std::chrono::milliseconds(300)).write("x", "y");
        QVERIFY(busy.has_value());
        QCOMPARE(busy->kind, FileError::Kind::Busy);
        QCOMPARE(bytesOf(m_first), kOldFirst);

        holder.kill(); // TerminateProcess: no chance to let go
        QVERIFY(holder.waitForFinished(60'000));
        QVERIFY(QFile::exists(PairLock::lockPathOf(m_first)));
        QVERIFY(!PairedFileWriter(m_first, m_second, std::chrono::milliseconds(300))
                     .write(kNewFirst, kNewSecond));
        QCOMPARE(bytesOf(m_second), kNewSecond);
        QCOMPARE(leftovers(), QStringList());
    }

    // Files are one file by volume and file index: a hard link is, a copy is
    // not, and letter case does not make two names on Windows.
    void oneFileUnderTwoNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("another spelling") << u"sub/../f"_s << u"f"_s << true;
        QTest::newRow("letter case") << u"F"_s << u"f"_s << true;
        QTest::newRow("hard link") << u"h"_s << u"f"_s << true;
        QTest::newRow("a copy") << u"c"_s << u"f"_s << false;
        QTest::newRow("not there, letter case") << u"N.dat"_s << u"sub/../n.DAT"_s << true;
        QTest::newRow("not there, two names") << u"n"_s << u"m"_s << false;
    }
    void oneFileUnderTwoNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        const QDir dir(m_dir.path());
        if (!dir.exists(u"f"_s)) {
            put(dir.filePath(u"f"_s), "x");
            put(dir.filePath(u"c"_s), "x");
            QVERIFY(dir.mkpath(u"sub"_s));
            QVERIFY(CreateHardLinkW(reinterpret_cast<const wchar_t *>(
                                        QDir::toNativeSeparators(dir.filePath(u"h"_s)).utf16()),
                                    reinterpret_cast<const wchar_t *>(
                                        QDir::toNativeSeparators(dir.filePath(u"f"_s)).utf16()),
                                    nullptr));
        }
        QCOMPARE(SameFile::same(dir.filePath(a), dir.filePath(b)), same);
        QCOMPARE(SameFile::same(dir.filePath(b), dir.filePath(a)), same);
    }

    // A save puts a new file in place: its stamp changes, and so does the
    // stamp of a file another program appends to.
    void stampsTellChanges()
    {
        resetPair();
        const SafeFile::Stamp before = SafeFile::stampOf(m_first);
        QVERIFY(before.exists);
        QCOMPARE(before.size, kOldFirst.size());
        QVERIFY(!SafeFile::write(m_first, kNewFirst));
        const SafeFile::Stamp saved = SafeFile::stampOf(m_first);
        QVERIFY(saved != before);
        QCOMPARE(saved.device, before.device);
        QFile file(m_first);
        QVERIFY(file.open(QIODevice::Append) && file.write("x") == 1);
        file.close();
        QVERIFY(SafeFile::stampOf(m_first) != saved);
    }

    // Names Windows keeps for devices, or would shorten, are refused before
    // anything is opened, with the reason.
    void reservedNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("null device") << u"NUL.dat"_s << u"NUL"_s;
        QTest::newRow("serial port") << u"com3.dat"_s << u"COM3"_s;
        QTest::newRow("trailing dot") << u"radio.dat."_s << u"dot or space"_s;
    }
    void reservedNamesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        const QString path = m_dir.filePath(name);
        const auto written = SafeFile::write(path, "x");
        QVERIFY(written.has_value());
        QCOMPARE(written->kind, FileError::Kind::ReservedName);
        QVERIFY2(written->text().contains(said), qPrintable(written->text()));
        QVERIFY(SafeFile::resolveOutput(path).error.has_value());
        QVERIFY(!SafeFile::read(path, 100).ok());
        const auto paired = PairedFileWriter(path, path + u".fre"_s).write("x", "y");
        QVERIFY(paired.has_value());
        QCOMPARE(paired->kind, FileError::Kind::ReservedName);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The folders of settings, logs and backups are made with their parents;
    // something in the way is named.
    void foldersAreMade()
    {
        const QString deep = m_dir.filePath(u"a/b/c"_s);
        QVERIFY(!Folder::makeWritable(deep));
        QVERIFY(Folder::isWritable(deep));
        QVERIFY(!Folder::listError(deep));
        put(m_dir.filePath(u"file"_s), "x");
        const auto blocked = Folder::makeWritable(m_dir.filePath(u"file/sub"_s));
        QVERIFY(blocked.has_value());
        QCOMPARE(blocked->path, m_dir.filePath(u"file"_s));
        QCOMPARE(blocked->errnoValue, ENOTDIR);
        QVERIFY(!Folder::isWritable(m_dir.filePath(u"file"_s)));
        // The probe leaves nothing behind.
        QCOMPARE(QDir(deep).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

private:
    void resetPair()
    {
        cleanup();
        put(m_first, kOldFirst);
        put(m_second, kOldSecond);
    }

    int countSaveCalls()
    {
        resetPair();
        FaultPlan plan;
        plan.install();
        if (PairedFileWriter(m_first, m_second).write(kNewFirst, kNewSecond))
            qFatal("the counted save failed");
        return plan.calls;
    }

    // Everything in the folder but the pair.
    QStringList leftovers() const
    {
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(u"radio.dat"_s);
        names.removeAll(u"radio.dat.fre"_s);
        return names;
    }

    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == u"--save-and-end-at"_s)
        return saveAndEnd(arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 3 && arguments.at(1) == u"--hold-lock"_s)
        return holdLock(arguments.at(2));
    TstWindowsFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsfiles.moc"
