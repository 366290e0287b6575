#include "core/support/statelocation.h"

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
    QTemporaryDir dir;
    QString base = dir.filePath(u"base"_s);
    QString program = dir.filePath(u"base/Z100"_s);
    StateLocation::UserFolders user{dir.filePath(u"home/config"_s), dir.filePath(u"home/data"_s)};

    Fixture() { QDir().mkpath(program); }

    void write(const QString &path, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A run tree none of whose folders can be written.
    StateLocation readOnly() const
    {
        return StateLocation::resolve(base, program, user, [](const QString &) { return false; });
    }
};

} // namespace

class TstStateLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void whereStateGoes_data()
    {
        QTest::addColumn<bool>("baseWritable");
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("hasHome");
        QTest::addColumn<bool>("perUser");
        QTest::newRow("writable run tree") << true << true << true << false;
        QTest::newRow("base read-only") << false << true << true << true;
        QTest::newRow("program folder read-only") << true << false << true << true;
        QTest::newRow("read-only, no home") << false << false << false << false;
    }
    void whereStateGoes()
    {
        QFETCH(bool, baseWritable);
        QFETCH(bool, programWritable);
        QFETCH(bool, hasHome);
        QFETCH(bool, perUser);
        Fixture f;
        if (!hasHome)
            f.user = {};
        const auto probe = [&](const QString &folder) {
            return folder == f.base ? baseWritable : programWritable;
        };
        const StateLocation state = StateLocation::resolve(f.base, f.program, f.user, probe);
        QCOMPARE(state.perUser(), perUser);
        if (perUser) {
            QCOMPARE(state.settingsPath(), f.dir.filePath(u"home/config/mysetup.ini"_s));
            QCOMPARE(state.logFolder(), f.dir.filePath(u"home/data/logs"_s));
        } else {
            QCOMPARE(state.settingsPath(), f.dir.filePath(u"base/language/mysetup.ini"_s));
            QCOMPARE(state.logFolder(), f.program);
        }
        QVERIFY(state.description().contains(QDir::toNativeSeparators(state.settingsPath())));
        QVERIFY(state.description().contains(QDir::toNativeSeparators(state.logFolder())));

        // A portable tree gets nothing new from preparing; per-user state gets its log folder.
        QVERIFY(state.prepare());
        QCOMPARE(QFileInfo::exists(f.user.data), perUser);
        QVERIFY(!QFileInfo::exists(state.settingsPath()));
    }

    void perUserSettingsStartFromTheRunTreeCopy()
    {
        Fixture f;
        f.write(f.base + u"/language/mysetup.ini"_s, "[language]\ncomPort=5\n");
        const StateLocation state = f.readOnly();
        QVERIFY(state.prepare());
        QCOMPARE(Fixture::read(state.settingsPath()), QByteArray("[language]\ncomPort=5\n"));

        // Once the user has settings of their own, they are never replaced.
        f.write(state.settingsPath(), "[language]\ncomPort=7\n");
        QVERIFY(state.prepare());
        QCOMPARE(Fixture::read(state.settingsPath()), QByteArray("[language]\ncomPort=7\n"));
    }

    void oversizedRunTreeSettingsAreNotCopied()
    {
        Fixture f;
        f.write(f.base + u"/language/mysetup.ini"_s,
                QByteArray(StateLocation::kMaxSettingsBytes + 1, 'x'));
        const StateLocation state = f.readOnly();
        QVERIFY(!state.prepare());
        QVERIFY(!QFileInfo::exists(state.settingsPath()));
    }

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
        QCoreApplication::setOrganizationName(u"QJ6150"_s);
        QCoreApplication::setApplicationName(u"QJ6150"_s);
        const StateLocation::UserFolders user = StateLocation::userFolders();
        QCOMPARE(user.config, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QCOMPARE(user.data, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    }
};

QTEST_GUILESS_MAIN(TstStateLocation)
#include "tst_statelocation.moc"
