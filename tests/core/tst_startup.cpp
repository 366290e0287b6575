/*
 * Starts sessions in fresh TestTree folders and checks how startup reads and rewrites
 * language/mysetup.ini: which interface language wins, how the port, first-run and data-guarding
 * keys are parsed, and that the file keeps its layout. It also checks the model, band, folder and
 * title values a new session shows. Each test writes its ini (or none) before tree.start(), then
 * compares the session's fields with what iniValue reads back from the file afterwards, so both
 * the parsing and the write-back are covered.
 */
#include "core/i18n/languages.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "support/testtree.h"

#include <QDir>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Reads a key of the [language] section of the tree's settings file; a missing key comes back as
// an empty string, which the expected values rely on.
QString iniValue(const TestTree &tree, const QString &key)
{
    return QSettings(tree.iniPath(), QSettings::IniFormat).value(u"language/"_s + key).toString();
}

// China and Taiwan share the Chinese language but expect different results on a first start, so
// the country takes part in the choice.
const QLocale kChina(QLocale::Chinese, QLocale::China);
const QLocale kTaiwan(QLocale::Chinese, QLocale::Taiwan);
const QLocale kGermany(QLocale::German, QLocale::Germany);
} // namespace

class TstStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The language chosen last time wins; the system's locale decides only
    // while none was stored (the first start).
    void languageIsTheOneChosenLastTime_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("ini");
        // The expected Language, as its int value, for both the chosen and the applied language.
        QTest::addColumn<int>("language");
        // CurrentLanguage is written as "2" only for Chinese and "1" for every other language,
        // Polish and French included.
        QTest::addColumn<QString>("currentLanguage"); // as kept for earlier releases
        // Empty means no settings file is written at all (see the check before tree.start), which
        // is what a first start looks like.
        const QByteArray none;
        const QByteArray english = "[language]\nCurrentLanguage=1\n";
        const QByteArray chinese = "[language]\nCurrentLanguage=2\n";
        // 7 is not a known CurrentLanguage value, so the row expects the system locale to decide
        // as on a first start.
        const QByteArray garbage = "[language]\nCurrentLanguage=7\n";
        // With CurrentLanguage=1, the InterfaceLanguage code picks the language, here Polish.
        const QByteArray polish = "[language]\nCurrentLanguage=1\nInterfaceLanguage=pl\n";
        // An earlier release switched to Chinese: it changed CurrentLanguage only.
        const QByteArray polishThenChinese =
            "[language]\nCurrentLanguage=2\nInterfaceLanguage=pl\n";
        // An unrecognised InterfaceLanguage code is ignored and the CurrentLanguage number
        // decides, giving Chinese.
        const QByteArray unknownCode = "[language]\nCurrentLanguage=2\nInterfaceLanguage=xx\n";
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale japan(QLocale::Japanese, QLocale::Japan);
        const int en = int(Language::English);
        const int zh = int(Language::Chinese);
        QTest::newRow("first start, Chinese, China") << kChina << none << zh << u"2"_s;
        QTest::newRow("first start, Chinese, Taiwan") << kTaiwan << none << en << u"1"_s;
        QTest::newRow("first start, German") << kGermany << none << int(Language::German) << u"1"_s;
        QTest::newRow("first start, French, Canada")
            << QLocale(QLocale::French, QLocale::Canada) << none << int(Language::French) << u"1"_s;
        // Japanese has no catalogue, so English is the fallback.
        QTest::newRow("first start, no catalogue") << japan << none << en << u"1"_s;
        QTest::newRow("first start, English") << us << none << en << u"1"_s;
        QTest::newRow("Chinese chosen, English system") << us << chinese << zh << u"2"_s;
        QTest::newRow("English chosen, Chinese system") << kChina << english << en << u"1"_s;
        QTest::newRow("unknown value: the system's") << kChina << garbage << zh << u"2"_s;
        QTest::newRow("Polish chosen") << kChina << polish << int(Language::Polish) << u"1"_s;
        QTest::newRow("Polish, then Chinese by an earlier release")
            << us << polishThenChinese << zh << u"2"_s;
        QTest::newRow("unknown code: the number") << us << unknownCode << zh << u"2"_s;
    }
    void languageIsTheOneChosenLastTime()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, ini);
        QFETCH(int, language);
        QFETCH(QString, currentLanguage);
        TestTree tree;
        if (!ini.isEmpty())
            tree.writeFile(u"language/mysetup.ini"_s, ini);
        // The locale stands for the system's locale at startup.
        const auto ws = tree.start(locale);
        QCOMPARE(languageSlot(ws->settings.language), language);
        QCOMPARE(languageSlot(ws->settings.appliedLanguage), language);
        QCOMPARE(iniValue(tree, u"CurrentLanguage"_s), currentLanguage);
        // After startup the file names the chosen language both ways: the number for earlier
        // releases and the code given by Languages::info.
        QCOMPARE(iniValue(tree, u"InterfaceLanguage"_s),
                 Languages::info(Language(qint16(language))).code);
    }

    // Without a file the defaults are port 1, handshaking 0, stop bits 0 and firstRun false.
    // Quoted values are trimmed, while non-numbers, values beyond 16 bits and keys outside
    // [language] fall back to those defaults.
    void iniKeys_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("handshaking");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("no ini") << QByteArray() << 1 << 0 << 0 << false;
        QTest::newRow("stored values")
            << QByteArray("[language]\ncomPort=3\nHandshaking=2\nStopBit=1\nIsFirstRun=1\n") << 3
            << 2 << 1 << true;
        QTest::newRow("blanks around values")
            << QByteArray("[language]\ncomPort=\"  7 \"\n") << 7 << 0 << 0 << false;
        QTest::newRow("not numbers")
            << QByteArray("[language]\ncomPort=abc\nHandshaking=x\nStopBit=\nIsFirstRun=yes\n") << 1
            << 0 << 0 << false;
        QTest::newRow("beyond 16 bits")
            << QByteArray("[language]\ncomPort=70000\n") << 1 << 0 << 0 << false;
        QTest::newRow("other section only")
            << QByteArray("[other]\ncomPort=9\n") << 1 << 0 << 0 << false;
    }
    void iniKeys()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, port);
        QFETCH(int, handshaking);
        QFETCH(int, stopBits);
        QFETCH(bool, firstRun);
        TestTree tree;
        if (!ini.isEmpty())
            tree.writeFile(u"language/mysetup.ini"_s, ini);
        const auto ws = tree.start();
        QCOMPARE(ws->link.ports.portNumber, port);
        QCOMPARE(ws->link.ports.handshaking, handshaking);
        QCOMPARE(ws->link.ports.stopBits, stopBits);
        QCOMPARE(ws->settings.firstRun, firstRun);
        // The port in use is always written back, so a rejected value like 70000 is replaced by 1
        // in the file.
        QCOMPARE(iniValue(tree, u"comPort"_s), QString::number(port));
        // An IsFirstRun=1 that was read is rewritten as "0" so the next start is not a first run;
        // any other value, such as "yes" or no key, is left as it was.
        QCOMPARE(iniValue(tree, u"IsFirstRun"_s),
                 firstRun ? u"0"_s
                          : QString(ini.contains("IsFirstRun=yes") ? u"yes"_s : QString()));
    }

    // BackupCount and VerifyAfterWrite decide what is deleted and what is
    // checked: a value that is not theirs keeps every backup and verifies
    // every write, and is said once, naming the setting and the value.
    void settingsThatGuardTheData_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // keep is backupCount() with nullopt mapped to -1.
        QTest::addColumn<int>("keep"); // -1: the file does not say
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("not set") << QByteArray() << -1 << true << QStringList();
        QTest::newRow("numbers") << QByteArray("BackupCount=5\nVerifyAfterWrite=0\n") << 5 << false
                                 << QStringList();
        QTest::newRow("every set, verified")
            << QByteArray("BackupCount=0\nVerifyAfterWrite=1\n") << 0 << true << QStringList();
        // The quotes and blanks are stripped and the fraction is rounded: 7.5 gives 8.
        QTest::newRow("blanks and a half")
            << QByteArray("BackupCount=\" 7.5 \"\n") << 8 << true << QStringList();
        // Unlike comPort, BackupCount has no 16-bit limit.
        QTest::newRow("beyond 16 bits")
            << QByteArray("BackupCount=250000\n") << 250000 << true << QStringList();
        // A word makes BackupCount 0, which keeps every backup, and VerifyAfterWrite true; each
        // one gives its own notice.
        QTest::newRow("words")
            << QByteArray("BackupCount=fifty\nVerifyAfterWrite=off\n") << 0 << true
            << QStringList{
                   u"The setting BackupCount=fifty is not a number: every backup is kept. Write "
                   "a number of backups to keep (0 keeps every one) in the settings file."_s,
                   u"The setting VerifyAfterWrite=off is neither 0 nor 1: every write is "
                   "verified."_s};
    }
    void settingsThatGuardTheData()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, keep);
        QFETCH(bool, verify);
        QFETCH(QStringList, notices);
        TestTree tree;
        tree.writeFile(u"language/mysetup.ini"_s, "[language]\n" + ini);
        const auto ws = tree.start();
        QStringList said;
        // Connected after start, so only notices raised by reading the two settings are collected.
        connect(ws.get(), &Session::statusNotice, this, [&](const QString &text) { said << text; });
        // Read twice so that a notice said on every read, instead of once, would show up as a
        // duplicate.
        for (int use = 0; use < 2; ++use) {
            QCOMPARE(ws->settings.ini.backupCount().value_or(-1), keep);
            QCOMPARE(ws->settings.ini.verifyAfterWrite(), verify);
        }
        QCOMPARE(said, notices);
        // In the interface language; a new value is said again.
        ws->settings.language = Language::Chinese;
        // Rewriting the file after start must be seen by the next backupCount() call, so the
        // settings are re-read rather than cached from startup.
        tree.writeFile(u"language/mysetup.ini"_s, "[language]\nBackupCount=x\n");
        QCOMPARE(ws->settings.ini.backupCount().value_or(-1), 0);
        QVERIFY(said.last().startsWith(u"设置 BackupCount=x 不是数字"_s));
    }

    // The file keeps its usual layout and other keys survive.
    void iniFileLayout()
    {
        // A file holding only IsFirstRun and an unknown key must come back with the keys startup
        // writes added and the unknown key kept.
        TestTree tree;
        tree.writeFile(u"language/mysetup.ini"_s, "[language]\nIsFirstRun=1\nExtra=kept\n");
        tree.start();
        const QByteArray text = tree.readFile(u"language/mysetup.ini"_s);
        QVERIFY2(text.startsWith("[language]"), text.constData());
        QVERIFY(text.contains("IsFirstRun=0"));
        QVERIFY(text.contains("comPort=1"));
        QVERIFY(text.contains("CurrentLanguage=1"));
        QVERIFY(text.contains("Extra=kept"));
    }

    void processValues()
    {
        TestTree tree;
        const auto ws = tree.start();
        QCOMPARE(ws->modelName(), u"QJ615"_s);
        QCOMPARE(ws->profile.modelName, u"QJ615"_s);
        QCOMPARE(ws->profile.bandText, u"25.6150 - 28.3050 MHz"_s);
        QCOMPARE(ws->profile.limits.lower, 25.615);
        QCOMPARE(ws->profile.limits.upper, 28.305);
        // The built-in defaults choose CB while the band text stays HF until a
        // default file is applied (there is none in this tree).
        QCOMPARE(ws->document.data().settings.Band, 0);
        QCOMPARE(ws->batchWriteVisible, false);
        // A fresh start raises no link notices.
        QCOMPARE(ws->link.notices.count(), 0);
        // In the system's separators, as every folder the program shows.
        QCOMPARE(ws->settings.folders.program, QDir::toNativeSeparators(tree.programFolder()));
        QCOMPARE(ws->settings.folders.base, QDir::toNativeSeparators(tree.baseFolder()));
    }

    // The base folder is the parent of the program folder, except where that parent would be the
    // root or nothing: then the program folder itself is the base, and a drive root keeps its
    // trailing slash.
    void baseFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("base");
        QTest::newRow("release folder") << u"/opt/qj6150/Z100"_s << u"/opt/qj6150"_s;
        QTest::newRow("folder in the root") << u"/Z100"_s << u"/Z100"_s;
        QTest::newRow("no separator") << u"Z100"_s << u"Z100"_s;
        QTest::newRow("drive root") << u"C:/Z100"_s << u"C:/"_s;
    }
    void baseFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, base);
        QCOMPARE(baseFolderOf(QDir::toNativeSeparators(program)), QDir::toNativeSeparators(base));
    }

    // The title joins the model, the band text in brackets and the file name with a [*] modified
    // marker.
    void title()
    {
        TestTree tree;
        auto ws = tree.start();
        QCOMPARE(ws->mainTitle(), u"QJ6150[25.6150 - 28.3050 MHz][File Name:(not saved)[*]]"_s);
        // Band 0 changes the band text to 26.9650 - 27.4050 MHz, and the language switch changes
        // the file label.
        ws->profile.setBandFromNumber(0);
        ws->settings.language = Language::Chinese;
        QCOMPARE(ws->mainTitle(), u"QJ6150[26.9650 - 27.4050 MHz][文件名:（未保存）[*]]"_s);
        // Only the file name appears in the title, never its folder.
        ws->document.setFile(u"/home/user/radio/my.dat"_s, false);
        QCOMPARE(ws->mainTitle(), u"QJ6150[26.9650 - 27.4050 MHz][文件名:my.dat[*]]"_s);
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
