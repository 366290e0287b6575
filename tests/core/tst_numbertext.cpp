/*
 * Checks NumberText's parsing and formatting and shows that no comma-decimal locale reaches it.
 * Parsing accepts only plain decimal text: an optional sign, at most one point and surrounding
 * blanks. Integer conversion rounds ties to the even neighbour and refuses values outside qint16.
 * The fixed and shortest formatters are checked, and the locale test repeats the checks with the C
 * and Qt locales set to German. It also runs the frequency rules, the band-limit parser and a
 * settings load under that locale.
 */
#include "core/data/frequencyplan.h"
#include "core/session/session.h"
#include "core/support/numbertext.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QTest>
#include <clocale>

using namespace Qt::StringLiterals;

class TstNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives both the verdict and the value; non-numeric rows carry 0.0 only to fill the
    // column. The rejected forms are a point alone, empty text, a comma, an exponent, a second
    // point, hex letters and an inner blank.
    void numeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << u"27"_s << true << 27.0;
        QTest::newRow("decimal") << u"27.065"_s << true << 27.065;
        QTest::newRow("blanks") << u"  270650  "_s << true << 270650.0;
        QTest::newRow("leading point") << u".5"_s << true << 0.5;
        QTest::newRow("trailing point") << u"5."_s << true << 5.0;
        QTest::newRow("sign") << u"-3"_s << true << -3.0;
        QTest::newRow("plus") << u"+3"_s << true << 3.0;
        QTest::newRow("point alone") << u"."_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("comma") << u"27,065"_s << false << 0.0;
        QTest::newRow("exponent") << u"1e5"_s << false << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("hex digits") << u"FFFFFF00"_s << false << 0.0;
        QTest::newRow("inner blank") << u"27 065"_s << false << 0.0;
    }
    void numeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QCOMPARE(NumberText::isNumeric(text), numeric);
        QCOMPARE(NumberText::toDouble(text).has_value(), numeric);
        if (numeric)
            QCOMPARE(*NumberText::toDouble(text), value);
    }

    void int16()
    {
        QCOMPARE(NumberText::toInt16(u"3"_s), std::optional<qint16>(3));
        // 2.5 becomes 2 and 3.5 becomes 4, so ties go to the even neighbour rather than always up.
        QCOMPARE(NumberText::toInt16(u"2.5"_s), std::optional<qint16>(2));
        QCOMPARE(NumberText::toInt16(u"3.5"_s), std::optional<qint16>(4));
        QCOMPARE(NumberText::toInt16(u"-32768"_s), std::optional<qint16>(-32768));
        // -32768 is the lowest qint16 and fits, but 32768 is one past the highest and gives
        // nullopt instead of wrapping.
        QCOMPARE(NumberText::toInt16(u"32768"_s), std::nullopt);
    }

    void formats()
    {
        QCOMPARE(NumberText::fixed(27.065, 5), u"27.06500"_s);
        // Negative zero is printed without a minus sign, padded to the four decimals asked for.
        QCOMPARE(NumberText::fixed(-0.0, 4), u"0.0000"_s);
        QCOMPARE(NumberText::shortest(26.965), u"26.965"_s);
        // shortest drops a fractional part that is zero, so 150.0 prints as 150.
        QCOMPARE(NumberText::shortest(150.0), u"150"_s);
        QCOMPARE(NumberText::roundHalfEven(2.5), 2.0);
        QCOMPARE(NumberText::roundHalfEven(3.5), 4.0);
    }

    // A user whose locale writes decimals with a comma still gets "." everywhere.
    void commaLocaleChangesNothing()
    {
        // setlocale with a null name only queries. The returned text is copied because a later
        // setlocale call may overwrite the buffer it points to.
        const QByteArray previous = std::setlocale(LC_ALL, nullptr);
        // The German C locale may not be installed, in which case setlocale returns null and only
        // Qt's default locale is switched.
        const bool haveComma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The guard restores both locales when the function leaves, also when a failing QCOMPARE
        // returns early, so later tests run under the previous locale.
        const auto restore = qScopeGuard([&] {
            std::setlocale(LC_ALL, previous.constData());
            QLocale::setDefault(QLocale::c());
        });
        if (haveComma)
            QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), u","_s);
        else
            qWarning("de_DE.UTF-8 is not installed; only Qt's default locale is German here");
        // Qt's default locale is German whether or not the C locale could be set.
        QCOMPARE(QLocale().decimalPoint(), u","_s);

        QCOMPARE(*NumberText::toDouble(u"27.065"_s), 27.065);
        QVERIFY(!NumberText::isNumeric(u"27,065"_s));
        QCOMPARE(NumberText::fixed(27.065, 5), u"27.06500"_s);
        QCOMPARE(NumberText::shortest(26.965), u"26.965"_s);

        // ScriptedPrompts records any question the rules put to the user. The rules get the band
        // edges 26.965 and 27.405 MHz.
        ScriptedPrompts prompts;
        const FrequencyPlan::Rules rules({26.965, 27.405}, prompts, Language::English);
        QCOMPARE(rules.FormatFrequencyEntry(u"27.065"_s), u"27.0650"_s);
        // The stored digits 26965000 are divided by a million and shown with five decimals, as
        // 26.96500.
        QCOMPARE(rules.StoredToDisplay(u"26965000"_s), u"26.96500"_s);
        QCOMPARE(FrequencyPlan::ParseBandLimits(u"26.9650 - 27.4050 MHz"_s).upper, 27.405);
        // No prompt was raised, so none of the conversions above needed to ask the user anything.
        QVERIFY(prompts.prompts().empty());

        TestTree tree;
        // A settings file is written before the session starts so that its integer entry and the
        // profile's decimal limit are read under the German locale.
        tree.writeFile(u"language/mysetup.ini"_s, "[language]\ncomPort=4\n");
        const auto ws = tree.start(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(ws->link.ports.portNumber, 4);
        // The profile's upper limit still reads as 28.305 under the German locale.
        QCOMPARE(ws->profile.limits.upper, 28.305);
    }
};

QTEST_GUILESS_MAIN(TstNumberText)
#include "tst_numbertext.moc"
