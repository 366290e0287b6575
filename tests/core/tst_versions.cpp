/*
 * Checks how VersionManager pairs this program's release, Z100, with the versions of other
 * releases listed in Version.ini, and what happens when a version does not pair. Each test writes
 * the files it needs into a TestTree, starts a workspace or session from it and inspects
 * VersionManager through it. A missing or unusable file must leave a single pair of Z100 with
 * itself. LaunchRecorder replaces the hooks VersionManager calls to start a program, close ports
 * and exit, so a start only records its path. ScriptedPrompts gathers every message shown and
 * hands back answers queued before the call that asks.
 */
#include "core/data/datafiles.h"
#include "core/data/versionmanager.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The one message a refused start must show, compared word for word in refusesWhatItCannotStart
// and in the Yes-but-not-installed case of dataFileOfAnotherVersion.
const QString kNoRelease = u"Fail to start the software. This version does not exist."_s;

// Builds a Version.ini text naming Z100 as current and only release, with one FirmN key per entry
// and FirmVersionCount set to the entry count. For example, versionIni({"Z100Z100", "V101V102"})
// writes FirmVersionCount=2, Firm0=Z100Z100 and Firm1=V101V102. Each entry is a release text
// followed by the version paired with it, as ReleaseFor("V102") returning "V101" shows.
QByteArray versionIni(const QStringList &firm)
{
    QByteArray text = "[Version]\nCurrentVersion=Z100\nSoftVersionCount=1\nFirmVersionCount=" +
                      QByteArray::number(firm.size()) + "\n[Soft]\nVersion0=Z100\n[Firm]\n";
    // Keys are numbered from zero, so an empty list writes the [Firm] header with no keys and a
    // count of 0.
    for (int i = 0; i < firm.size(); ++i)
        text += "Firm" + QByteArray::number(i) + "=" + firm[i].toLatin1() + "\n";
    return text;
}

// Records what starting another release would do instead of doing it.
struct LaunchRecorder
{
    // Program paths the start hook was given, in call order.
    QStringList started;
    int portsClosed = 0;
    int exits = 0;
    // Returned by the start hook, so a test can make a start fail after its path is recorded.
    bool startSucceeds = true;

    // The three lambdas go to setHooks as start, close-ports and exit, with the fourth slot left
    // null. They capture this, so the recorder has to outlive any VersionManager call that may run
    // them.
    void attach(VersionManager &versions)
    {
        versions.setHooks({[this](const QString &program) {
                               started << program;
                               return startSucceeds;
                           },
                           [this] { ++portsClosed; }, [this] { ++exits; }, nullptr});
    }
};

// Puts a file named qj6150 under the release folder, the program name the tests pass to
// StartRelease, with owner execute permission. Its content is only a shell line, since the
// recorded start hook never runs it.
void installRelease(const TestTree &tree, const QString &release)
{
    const QString program = release + u"/qj6150"_s;
    tree.writeFile(program, "#!/bin/sh\n");
    QFile::setPermissions(tree.path(program),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TstVersions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheVersionFile()
    {
        TestTree tree;
        tree.writeFile(u"Version.ini"_s, versionIni({u"Z100Z100"_s, u"V101V102"_s}));
        const auto ws = tree.start();
        const VersionManager &v = ws->versions;
        QCOMPARE(v.currentVersion(), u"Z100"_s);
        QCOMPARE(v.softVersions(), QStringList{u"Z100"_s});
        // One pair per Firm key, the Z100Z100 pair included.
        QCOMPARE(v.pairs().size(), 2u);
        QVERIFY(v.Compatible(u"Z100"_s, u"Z100"_s));
        QVERIFY(v.Compatible(u"V101"_s, u"V102"_s));
        QVERIFY(!v.Compatible(u"Z100"_s, u"V102"_s));
        // Version texts compare case by case, so z100 does not match Z100.
        QVERIFY(!v.Compatible(u"z100"_s, u"Z100"_s));
        QCOMPARE(v.ReleaseFor(u"V102"_s), u"V101"_s);
        // A version with no pair gets an empty release.
        QCOMPARE(v.ReleaseFor(u"V999"_s), QString());
    }

    // Each row is a Version.ini that cannot be used, and each must leave exactly the fallback pair
    // of Z100 with itself. "count 0" comes from versionIni({}), and "entries missing" claims three
    // Firm keys that are not there. "too large" is 300 × 1024 newlines and must end in the
    // fallback like the others.
    void unusableFilesPairTheReleaseWithItself_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("count 0") << versionIni({});
        QTest::newRow("count not a number")
            << QByteArray("[Version]\nFirmVersionCount=many\n[Firm]\nFirm0=V101V101\n");
        QTest::newRow("negative count")
            << QByteArray("[Version]\nFirmVersionCount=-2\n[Firm]\nFirm0=V101V101\n");
        QTest::newRow("entries missing") << QByteArray("[Version]\nFirmVersionCount=3\n");
        QTest::newRow("too large") << QByteArray(300 * 1024, '\n');
    }
    void unusableFilesPairTheReleaseWithItself()
    {
        QFETCH(QByteArray, ini);
        TestTree tree;
        // An empty row means no file is written, so "no file" tests a missing Version.ini; every
        // other row has text.
        if (!ini.isEmpty())
            tree.writeFile(u"Version.ini"_s, ini);
        const auto ws = tree.start();
        QCOMPARE(ws->versions.pairs().size(), 1u);
        QVERIFY(ws->versions.Compatible(u"Z100"_s, u"Z100"_s));
        // The fallback pairs Z100 with nothing else.
        QVERIFY(!ws->versions.Compatible(u"Z100"_s, u"V101"_s));
        // The current version stays Z100 even when no file says so.
        QCOMPARE(ws->versions.currentVersion(), u"Z100"_s);
    }

    void aFifoAsVersionFileDoesNotBlock()
    {
        TestTree tree;
        // Puts a named pipe where Version.ini belongs. Opening a pipe for reading with no writer
        // blocks, so this test ends only if starting neither waits on the pipe nor fails, and the
        // Z100 pair still holds.
        QVERIFY(::mkfifo(QFile::encodeName(tree.path(u"Version.ini"_s)).constData(), 0600) == 0);
        const auto ws = tree.start();
        QVERIFY(ws->versions.Compatible(u"Z100"_s, u"Z100"_s));
    }

    // Section and key names here are in lower and upper case, yet both pairs are read. The version
    // values themselves still compare case by case.
    void sectionsAndKeysMatchInAnyCase()
    {
        TestTree tree;
        tree.writeFile(u"Version.ini"_s,
                       "[version]\nfirmversioncount=2\n[firm]\nfirm0=Z100Z100\nFIRM1=Z100V101\n");
        const auto ws = tree.start();
        QVERIFY(ws->versions.Compatible(u"Z100"_s, u"V101"_s));
        QCOMPARE(ws->versions.pairs().size(), 2u);
    }

    // In these rows only Z100 and V followed by three digits are valid. displayVersion puts a
    // point after the second character whether or not the text is valid, so V102 shows as V1.02
    // and ../a as .../a. Z100 alone shows as V1.00 instead of Z1.00.
    void versionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("shown");
        QTest::newRow("this release") << u"Z100"_s << true << u"V1.00"_s;
        QTest::newRow("V102") << u"V102"_s << true << u"V1.02"_s;
        QTest::newRow("V101") << u"V101"_s << true << u"V1.01"_s;
        QTest::newRow("X100") << u"X100"_s << false << u"X1.00"_s;
        QTest::newRow("Z101") << u"Z101"_s << false << u"Z1.01"_s;
        QTest::newRow("lower v") << u"v101"_s << false << u"v1.01"_s;
        QTest::newRow("letters") << u"V1A2"_s << false << u"V1.A2"_s;
        QTest::newRow("path") << u"../a"_s << false << u".../a"_s;
    }
    void versionTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, shown);
        QCOMPARE(VersionManager::isVersionText(text), valid);
        QCOMPARE(VersionManager::displayVersion(text), shown);
    }

    // The question names the other version's kind and number, then this program's, both through
    // displayVersion, so Z100 appears as V1.00. Lines are separated by \r\n, and both languages'
    // texts are pinned character for character.
    void questionTexts()
    {
        VersionManager v;
        QCOMPARE(v.VersionQuestion(u"Z100"_s, u"V102"_s, VersionManager::OtherKind::Firmware,
                                   Language::English),
                 u"incompatible version. It may cause unknown error.To start the corresponding "
                 u"software version, or not?\r\n"
                 "Firmware version is V1.02\r\nprogramming software is V1.00"_s);
        QCOMPARE(
            v.VersionQuestion(u"Z100"_s, u"V101"_s, VersionManager::OtherKind::DataFile,
                              Language::Chinese),
            u"版本不兼容，有可能引起未知错误，是否启动对应版本软件？\r\n数据文件版本为 V1.01\r\n写频软件版本为 V1.00"_s);
    }

    // V102 pairs with release V101 through the file, so the program under V101 is the one started.
    // The test expects one port close, one exit and no message.
    void startsThePairedRelease()
    {
        TestTree tree;
        tree.writeFile(u"Version.ini"_s, versionIni({u"Z100Z100"_s, u"V101V102"_s}));
        installRelease(tree, u"V101"_s);
        auto ws = tree.start();
        LaunchRecorder launcher;
        launcher.attach(ws->versions);
        ScriptedPrompts prompts;
        QVERIFY(ws->versions.StartRelease(u"V102"_s, ws->settings.folders.base, u"qj6150"_s,
                                          prompts, Language::English));
        QCOMPARE(launcher.started, QStringList{tree.path(u"V101/qj6150"_s)});
        QCOMPARE(launcher.portsClosed, 1);
        QCOMPARE(launcher.exits, 1);
        QVERIFY(prompts.prompts().empty());
    }

    // Nothing is started unless the paired release is a version text with its
    // program in place; the user is told and this program goes on.
    void refusesWhatItCannotStart_data()
    {
        QTest::addColumn<QStringList>("firm");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("startSucceeds");
        // "no pairs" leaves only the Z100 fallback, so V102 has no release. "release is a path"
        // pairs V102 with ../x, which is not a version text even though a program sits there.
        // "program will not start" reaches the start hook, which reports failure.
        QTest::newRow("no pairs") << QStringList() << QString() << true;
        QTest::newRow("release not installed") << QStringList{u"V101V102"_s} << QString() << true;
        QTest::newRow("release is a path") << QStringList{u"../xV102"_s} << u"../x"_s << true;
        QTest::newRow("program will not start") << QStringList{u"V101V102"_s} << u"V101"_s << false;
    }
    void refusesWhatItCannotStart()
    {
        QFETCH(QStringList, firm);
        QFETCH(QString, installed);
        QFETCH(bool, startSucceeds);
        TestTree tree;
        tree.writeFile(u"Version.ini"_s, versionIni(firm));
        if (!installed.isEmpty())
            installRelease(tree, installed);
        auto ws = tree.start();
        LaunchRecorder launcher;
        launcher.startSucceeds = startSucceeds;
        launcher.attach(ws->versions);
        ScriptedPrompts prompts;
        QVERIFY(!ws->versions.StartRelease(u"V102"_s, ws->settings.folders.base, u"qj6150"_s,
                                           prompts, Language::English));
        // Every row ends in the same single message.
        QCOMPARE(prompts.texts(), QStringList{kNoRelease});
        QCOMPARE(launcher.exits, 0);
        // Only the row whose start fails gets as far as the hook. The others are refused before
        // anything is started, and no row exits.
        QCOMPARE(launcher.started.size(), startSucceeds ? 0 : 1);
    }

    // A data file of another version: the question, and on Yes the release.
    void dataFileOfAnotherVersion_data()
    {
        QTest::addColumn<QStringList>("firm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("started");
        const QString question = u"incompatible version. It may cause unknown error.To start the "
                                 u"corresponding software version, or not?\r\n"
                                 "DataFile version is V1.02\r\nprogramming software is V1.00"_s;
        // In "paired", Z100V102 makes V102 compatible, so the file opens and no question is asked;
        // the queued No is never read. The other rows have no Z100 pair for V102, so the question
        // comes first. No leaves the document as it was. Yes without a V101V102 pair ends in
        // kNoRelease, and Yes with it starts the V101 program instead of opening.
        QTest::newRow("paired") << QStringList{u"Z100Z100"_s, u"Z100V102"_s}
                                << int(PromptAnswer::No) << true << QStringList() << 0;
        QTest::newRow("No") << QStringList{u"Z100Z100"_s} << int(PromptAnswer::No) << false
                            << QStringList{question} << 0;
        QTest::newRow("Yes, not installed") << QStringList{u"Z100Z100"_s} << int(PromptAnswer::Yes)
                                            << false << QStringList{question, kNoRelease} << 0;
        QTest::newRow("Yes, installed")
            << QStringList{u"Z100Z100"_s, u"V101V102"_s} << int(PromptAnswer::Yes) << false
            << QStringList{question} << 1;
    }
    void dataFileOfAnotherVersion()
    {
        QFETCH(QStringList, firm);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(QStringList, messages);
        QFETCH(int, started);
        TestTree tree;
        tree.installReleaseData();
        tree.writeFile(u"Version.ini"_s, versionIni(firm));
        installRelease(tree, u"V101"_s);
        auto ws = tree.startSession();
        LaunchRecorder launcher;
        launcher.attach(ws->versions);
        ScriptedPrompts prompts;
        // Names the untitled document v102.dat without changing its untitled flag, so the save
        // writes there.
        ws->document.setFile(tree.path(u"v102.dat"_s), ws->document.isUntitled());
        QVERIFY(ws->dataFiles().SaveDataFile(prompts));
        // Overwrites the first four bytes with V102, the version the open must then read from the
        // file.
        QByteArray bytes = tree.readFile(u"v102.dat"_s);
        bytes.replace(0, 4, "V102");
        tree.writeFile(u"v102.dat"_s, bytes);
        // Marks the document untitled again under the same path, so the closing isUntitled check
        // shows whether the open took the file.
        ws->document.setFile(ws->document.path(), true);

        // The answer is read only if the open asks its question.
        prompts.queueAnswer(PromptAnswer(answer));
        QCOMPARE(ws->dataFiles().OpenDataFile(prompts), opened);
        QCOMPARE(prompts.texts(), messages);
        // The question, when asked, is the first prompt and offers Yes and No.
        if (!messages.isEmpty())
            QCOMPARE(prompts.prompts().front().buttons, PromptButtons::YesNo);
        QCOMPARE(launcher.started.size(), started);
        QCOMPARE(ws->document.isUntitled(), !opened);
        // The staging copy keeps this program's version whatever happened.
        QCOMPARE(ws->document.fileImage().settings.DataVersion.text(), u"Z100"_s);
    }
};

QTEST_GUILESS_MAIN(TstVersions)
#include "tst_versions.moc"
