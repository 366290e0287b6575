#include "core/support/samefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Whether two names reach one file, as commands check their outputs.
class TstSameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // f and its copy c, a symbolic link l and a hard link h to f, a folder sub
    // and a link s to it, and a link d to a name g that is not there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir dir(m_dir.path());
        QFile file(dir.filePath(u"f"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        QVERIFY(QFile::copy(dir.filePath(u"f"_s), dir.filePath(u"c"_s)));
        QVERIFY(dir.mkdir(u"sub"_s));
        const auto path = [&](const char *name) {
            return QFile::encodeName(dir.filePath(name));
        };
        QVERIFY(::symlink("f", path("l").constData()) == 0);
        QVERIFY(::link(path("f").constData(), path("h").constData()) == 0);
        QVERIFY(::symlink("sub", path("s").constData()) == 0);
        QVERIFY(::symlink("g", path("d").constData()) == 0);
    }

    void same_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("one name") << u"f"_s << u"f"_s << true;
        QTest::newRow("another spelling") << u"sub/../f"_s << u"f"_s << true;
        QTest::newRow("symbolic link") << u"l"_s << u"f"_s << true;
        QTest::newRow("hard link") << u"h"_s << u"f"_s << true;
        QTest::newRow("a copy") << u"c"_s << u"f"_s << false;
        QTest::newRow("not there, one place") << u"sub/../n"_s << u"n"_s << true;
        QTest::newRow("not there, two names") << u"n"_s << u"m"_s << false;
        QTest::newRow("not there, through a linked folder") << u"s/n"_s << u"sub/n"_s << true;
        QTest::newRow("link to nowhere and the name it reaches") << u"d"_s << u"g"_s << true;
        QTest::newRow("one there, one not") << u"f"_s << u"sub/f"_s << false;
    }
    void same()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        const QDir dir(m_dir.path());
        QCOMPARE(SameFile::same(dir.filePath(a), dir.filePath(b)), same);
        QCOMPARE(SameFile::same(dir.filePath(b), dir.filePath(a)), same);
        QCOMPARE(
            SameFile::inputAt(dir.filePath(a), {dir.filePath(u"elsewhere"_s), dir.filePath(b)}),
            same ? dir.filePath(b) : QString());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TstSameFile)
#include "tst_samefile.moc"
