/*
 * Checks StateLocation::resolve, which picks where settings and logs are kept. It uses the run
 * tree (base/language/mysetup.ini, with logs in the program folder) only when both the base and
 * program folders can be written and no installed-tree marker is present; otherwise it uses the
 * per-user config and data folders. resolve takes a probe deciding which folders are writable, so
 * tests inject its answers. prepare() then makes the chosen folders and copies run-tree settings,
 * and notice() reports anything not kept. The file also checks Folder::makeWritable's failure
 * reasons and the real isWritableFolder probe.
 */
#include "core/support/statelocation.h"

#include "core/support/folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A run tree <dir>/base/Z100 and per-user folders <dir>/home/config, <dir>/home/data.
struct Fixture
{
    // Declared first because the members below are initialised from its path in declaration order.
    QTemporaryDir dir;
    QString base = dir.filePath(u"base"_s);
    QString program = dir.filePath(u"base/Z100"_s);
    // The per-user folders sit inside the temporary folder, so no test touches a real home.
    StateLocation::UserFolders user{dir.filePath(u"home/config"_s), dir.filePath(u"home/data"_s)};

    // Only the run tree is created; the per-user folders start missing so prepare() has to make
    // them.
    Fixture() { QDir().mkpath(program); }

    void write(const QString &path, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Empty when the file cannot be opened, which a check for a missing file can rely on.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A run tree none of whose folders can be written.
    StateLocation readOnly() const
    {
        // The probe answers false for every folder, which forces per-user state.
        return StateLocation::resolve(base, program, user, [](const QString &) { return false; });
    }
};

} // namespace

class TstStateLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points QStandardPaths at Qt's test locations, so userFolders() below does not resolve to the
    // user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void whereStateGoes_data()
    {
        QTest::addColumn<bool>("baseWritable");
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("perUser");
        QTest::newRow("writable run tree") << true << true << false << false;
        QTest::newRow("base read-only") << false << true << false << true;
        QTest::newRow("program folder read-only") << true << false << false << true;
        // Whoever may write it, root included: the package manager owns it.
        QTest::newRow("installed tree") << true << true << true << true;
    }
    void whereStateGoes()
    {
        QFETCH(bool, baseWritable);
        QFETCH(bool, programWritable);
        QFETCH(bool, installed);
        QFETCH(bool, perUser);
        Fixture f;
        if (installed)
            f.write(f.base + u"/installed-tree"_s, "installed\n");
        // Anything other than the base folder is taken as the program folder.
        const auto probe = [&](const QString &folder) {
            return folder == f.base ? baseWritable : programWritable;
        };
        StateLocation state = StateLocation::resolve(f.base, f.program, f.user, probe);
        QCOMPARE(state.perUser(), perUser);
        if (perUser) {
            QCOMPARE(state.settingsPath(), f.dir.filePath(u"home/config/mysetup.ini"_s));
            QCOMPARE(state.logFolder(), f.dir.filePath(u"home/data/logs"_s));
        } else {
            QCOMPARE(state.settingsPath(), f.dir.filePath(u"base/language/mysetup.ini"_s));
            QCOMPARE(state.logFolder(), f.program);
        }
        // Writable in both layouts; only failing per-user folders make it false (see
        // nothingWritable).
        QVERIFY(state.settingsWritable());
        QVERIFY(state.description().contains(QDir::toNativeSeparators(state.settingsPath())));
        QVERIFY(state.description().contains(QDir::toNativeSeparators(state.logFolder())));

        // A portable tree gets nothing new from preparing; per-user state gets its folders.
        QVERIFY(state.prepare());
        QVERIFY(state.notice().isEmpty());
        QCOMPARE(QFileInfo(f.user.data + u"/logs"_s).isDir(), perUser);
        QCOMPARE(QFileInfo(f.user.config).isDir(), perUser);
        // With no run-tree settings to copy, prepare() creates no settings file.
        QVERIFY(!QFileInfo::exists(state.settingsPath()));
    }

    // When the user's folders cannot be made, nothing is kept and nothing is
    // written into the run tree; the run tree's settings are still read. One
    // line says what is not kept and each place tried, with the reason.
    void nothingWritable_data()
    {
        // The path is created as a file, so any folder to be made below it fails with "Not a
        // directory"; "home" blocks config and data at once.
        QTest::addColumn<QString>("blocked"); // made a file: "config", "data", or both
        QTest::addColumn<QString>("notice");
        QTest::newRow("both") << u"home"_s << u"settings and logs are not kept"_s;
        QTest::newRow("settings") << u"home/config"_s << u"settings are not kept"_s;
        QTest::newRow("logs") << u"home/data"_s << u"logs are not kept"_s;
    }
    void nothingWritable()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, notice);
        Fixture f;
        f.write(f.dir.filePath(blocked), "a file where a folder should be");
        // The run tree has settings, so when config is blocked the settings path falls back to
        // this copy, which is only read.
        f.write(f.base + u"/language/mysetup.ini"_s, "[language]\ncomPort=5\n");
        StateLocation state = f.readOnly();
        QVERIFY(!state.prepare());
        const QString said = state.notice();
        QVERIFY2(
            said.startsWith(notice + u" (the run tree "_s + f.base + u" cannot be written; "_s),
            qPrintable(said));
        QVERIFY2(said.contains(u": Not a directory"_s) && said.contains(f.dir.filePath(blocked)),
                 qPrintable(said));
        QVERIFY(!said.contains(u'\n'));
        // Derived from the notice: "settings and logs…" gives neither kept, "settings are…" keeps
        // only logs, and "logs are…" keeps only settings.
        const bool settingsKept = !notice.startsWith(u"settings"_s);
        const bool logsKept = notice.startsWith(u"settings are"_s);
        QCOMPARE(state.settingsWritable(), settingsKept);
        QCOMPARE(state.settingsPath(), settingsKept ? f.dir.filePath(u"home/config/mysetup.ini"_s)
                                                    : f.base + u"/language/mysetup.ini"_s);
        // An empty log folder means logs are not kept.
        QCOMPARE(state.logFolder().isEmpty(), !logsKept);
    }

    void noHomeFolder()
    {
        Fixture f;
        // Empty user folders stand for an account without a home folder.
        f.user = {};
        StateLocation state = f.readOnly();
        QVERIFY(state.perUser());
        QVERIFY(!state.prepare());
        QVERIFY(state.settingsPath().isEmpty());
        QVERIFY(!state.settingsWritable());
        QVERIFY(state.logFolder().isEmpty());
        QCOMPARE(state.notice(), u"settings and logs are not kept (the run tree "_s + f.base +
                                     u" cannot be written; no home folder for the settings; "
                                     "no home folder for the logs)"_s);
    }

    // What is in the way of a folder, as the system words it; the part of the
    // path that failed is named.
    void folderFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("obstacle"); // what "in" is made as
        QTest::addColumn<QString>("reason");
        // In every failing row the path reported is "in" itself, even when making the deeper
        // folder.
        QTest::addColumn<bool>("atObstacle"); // the error names "in", not the folder below it
        QTest::newRow("a file") << u"file"_s << u"Not a directory"_s << true;
        // The program's own wording is expected here, not a system message.
        QTest::newRow("a dangling link")
            << u"dangling"_s << u"a link to a file that does not exist"_s << true;
        // A link to a device is still not a directory.
        QTest::newRow("a link to a device") << u"/dev/null"_s << u"Not a directory"_s << true;
        // An empty reason marks the row where both folders must be made without failure.
        QTest::newRow("a link to a folder") << u"folder"_s << QString() << false;
    }
    void folderFailuresSayWhy()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QFETCH(bool, atObstacle);
        QTemporaryDir dir;
        const QString in = dir.filePath(u"in"_s);
        if (obstacle == u"file"_s) {
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (obstacle == u"dangling"_s) {
            QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), in));
        } else if (obstacle == u"folder"_s) {
            QVERIFY(QDir().mkpath(dir.filePath(u"real"_s)));
            QVERIFY(QFile::link(dir.filePath(u"real"_s), in));
        } else {
            QVERIFY(QFile::link(obstacle, in));
        }
        // Checks "in" itself and a folder two levels below it, so both a direct and a nested
        // failure are covered.
        for (const QString &folder : QStringList{in, in + u"/QJ6150/logs"_s}) {
            const auto failure = Folder::makeWritable(folder);
            if (reason.isEmpty()) {
                QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
                QVERIFY(QFileInfo(folder).isDir());
                continue;
            }
            QVERIFY(failure);
            QCOMPARE(failure->reason(), reason);
            QCOMPARE(failure->path, atObstacle ? in : folder);
        }
    }

    void unwritableFolderSaysPermissionDenied()
    {
        // Run as root, the permission change below would not stop the write.
        if (geteuid() == 0)
            QSKIP("the superuser may write any folder; the read-only case needs another user");
        QTemporaryDir dir;
        // Readable and enterable but not writable.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto below = Folder::makeWritable(dir.filePath(u"a/b"_s));
        const auto itself = Folder::makeWritable(dir.path());
        // Write access is restored before the checks, so a failing check still leaves a folder
        // QTemporaryDir can remove.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(below && itself);
        // For a nested path, the failure names the first folder that could not be created ("a"),
        // not the full path.
        QCOMPARE(below->text(), dir.filePath(u"a"_s) + u": Permission denied"_s);
        QCOMPARE(itself->text(), dir.path() + u": Permission denied"_s);
    }

    void perUserSettingsStartFromTheRunTreeCopy()
    {
        Fixture f;
        f.write(f.base + u"/language/mysetup.ini"_s, "[language]\ncomPort=5\n");
        StateLocation state = f.readOnly();
        QVERIFY(state.prepare());
        // The first prepare() copies the run tree's settings unchanged into the per-user file.
        QCOMPARE(Fixture::read(state.settingsPath()), QByteArray("[language]\ncomPort=5\n"));

        // Once the user has settings of their own, they are never replaced.
        f.write(state.settingsPath(), "[language]\ncomPort=7\n");
        // A second prepare() finds the user's own file and leaves it as it is.
        QVERIFY(state.prepare());
        QCOMPARE(Fixture::read(state.settingsPath()), QByteArray("[language]\ncomPort=7\n"));
    }

    void oversizedRunTreeSettingsAreNotCopied()
    {
        Fixture f;
        // One byte over the limit makes prepare() fail without copying anything.
        f.write(f.base + u"/language/mysetup.ini"_s,
                QByteArray(StateLocation::kMaxSettingsBytes + 1, 'x'));
        StateLocation state = f.readOnly();
        QVERIFY(!state.prepare());
        QVERIFY(!QFileInfo::exists(state.settingsPath()));
    }

    // The first three checks hold even for root, so they run before the skip.
    void realProbe()
    {
        QTemporaryDir dir;
        QVERIFY(StateLocation::isWritableFolder(dir.path()));
        QVERIFY(!StateLocation::isWritableFolder(dir.filePath(u"missing"_s)));
        QFile file(dir.filePath(u"file"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(!StateLocation::isWritableFolder(file.fileName()));
        if (geteuid() == 0)
            QSKIP("the superuser may write any folder; the read-only case needs another user");
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!StateLocation::isWritableFolder(dir.path()));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The desktop program and the command-line companion must share the settings.
    void userFoldersAreTheDesktopProgramsOwn()
    {
        // userFolders() derives its paths from these names, so both programs must set the same
        // ones to share a settings file.
        QCoreApplication::setOrganizationName(u"QJ6150"_s);
        QCoreApplication::setApplicationName(u"QJ6150"_s);
        const StateLocation::UserFolders user = StateLocation::userFolders();
        QCOMPARE(user.config, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QCOMPARE(user.data, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    }
};

QTEST_GUILESS_MAIN(TstStateLocation)
#include "tst_statelocation.moc"
