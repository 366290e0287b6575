/*
 * Tests FrequencyPlan's conversions: from typed text to an entry snapped to a plan's raster, then
 * to the fixed eight-character stored text, and back to the text shown in the grid. Rules are
 * built from bare band limits or from a group's plan, together with a prompts object and a
 * language. Any warning goes to ScriptedPrompts, so tests can check its text, icon and buttons.
 * Further tests cover the per-group national plans, parsing the band text into limits, and the
 * band text each band number maps to.
 */
#include "core/data/fixedtext.h"
#include "core/data/frequencyplan.h"
#include "core/i18n/messagetable.h"
#include "core/support/scriptedprompts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace FrequencyPlan;

namespace {
// Bare CB and HF limits in MHz, for tests that need whole-band checks rather than a group's
// national plan.
const BandLimits kCb{26.965, 27.405};
const BandLimits kHf{25.615, 28.305};
// The English out-of-range warning, expected whenever an entry is refused.
const QString kOutOfRange = u"Frequency is out of range."_s;
} // namespace

class TstFrequencyPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A typed value through the whole chain: entry, stored text, display, message.
    void typedEntries_data()
    {
        QTest::addColumn<bool>("hf");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("message");
        // An empty entry, stored and display text marks a refused input, which must raise exactly
        // this row's message.
        QTest::newRow("27.065") << false << u"27.065"_s << u"27.0650"_s << u"270650  "_s
                                << u"27.06500"_s << QString();
        // 26.9675 lies exactly halfway between the 5 kHz points 26.965 and 26.970 and rounds down;
        // 26.9676 goes up to 26.970.
        QTest::newRow("half step rounds down")
            << false << u"26.9675"_s << u"26.9650"_s << u"269650  "_s << u"26.96500"_s << QString();
        QTest::newRow("just past half step")
            << false << u"26.9676"_s << u"26.9700"_s << u"269700  "_s << u"26.97000"_s << QString();
        QTest::newRow("lower limit")
            << false << u"26.965"_s << u"26.9650"_s << u"269650  "_s << u"26.96500"_s << QString();
        QTest::newRow("upper limit")
            << false << u"27.405"_s << u"27.4050"_s << u"274050  "_s << u"27.40500"_s << QString();
        QTest::newRow("above band")
            << false << u"27.4051"_s << QString() << QString() << QString() << kOutOfRange;
        QTest::newRow("below band")
            << false << u"26.9"_s << QString() << QString() << QString() << kOutOfRange;
        // A lone point and letters are refused with the same out-of-range warning, not with a
        // separate parse message.
        QTest::newRow("a single point")
            << false << u"."_s << QString() << QString() << QString() << kOutOfRange;
        QTest::newRow("letters") << false << u"abc"_s << QString() << QString() << QString()
                                 << kOutOfRange;
        QTest::newRow("HF 28") << true << u"28"_s << u"28.0000"_s << u"280000  "_s << u"28.00000"_s
                               << QString();
        QTest::newRow("HF 25.616")
            << true << u"25.616"_s << u"25.6150"_s << u"256150  "_s << u"25.61500"_s << QString();
        QTest::newRow("HF 25.6176")
            << true << u"25.6176"_s << u"25.6200"_s << u"256200  "_s << u"25.62000"_s << QString();
        // Blanks around the typed text are ignored.
        QTest::newRow("HF surrounding blanks")
            << true << u" 28.3 "_s << u"28.3000"_s << u"283000  "_s << u"28.30000"_s << QString();
    }
    void typedEntries()
    {
        QFETCH(bool, hf);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QFETCH(QString, display);
        QFETCH(QString, message);

        ScriptedPrompts prompts;
        const Rules rules(hf ? kHf : kCb, prompts, Language::English);
        QCOMPARE(rules.FormatFrequencyEntry(typed), entry);
        // Stored and display forms are checked only for accepted entries. FixedText<8> pads the
        // stored text, so "270650" becomes "270650  ".
        if (!entry.isEmpty()) {
            FixedText<8> field;
            field.setText(FrequencyToStored(entry));
            QCOMPARE(field.text(), stored);
            QCOMPARE(rules.StoredToDisplay(field.text()), display);
        }
        // A refused entry raises exactly one prompt, an exclamation with only an Ok button; an
        // accepted entry raises none.
        QCOMPARE(prompts.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(prompts.prompts().front().icon, PromptIcon::Exclamation);
            QCOMPARE(prompts.prompts().front().buttons, PromptButtons::Ok);
        }
    }

    // Each group's national plan: the ends of every segment, the gaps between
    // them and the raster inside them.
    void groupPlans_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry"); // "" for a warning
        // Turns Latin-1 literals into a data row, so the long table stays short.
        const auto add = [](const char *name, int band, int group, const char *typed,
                            const char *entry) {
            QTest::newRow(name) << band << group << QString::fromLatin1(typed)
                                << QString::fromLatin1(entry);
        };
        add("EU lowest", 0, 1, "26.965", "26.9650");
        add("EU below", 0, 1, "26.960", "");
        add("EU has no UK channels", 0, 1, "27.60125", "");
        add("CE highest", 0, 2, "27.405", "27.4050");
        add("IN above", 0, 7, "27.41", "");
        add("DE channel 41", 0, 6, "26.565", "26.5650");
        add("DE channel 80", 0, 6, "26.955", "26.9550");
        // DE accepts frequencies in the gap between its own 41 to 80 segment and the common plan.
        add("DE between its plans", 0, 6, "26.960", "26.9600");
        add("DE snaps to its raster", 0, 6, "26.5676", "26.5700");
        add("DE below", 0, 6, "26.5649", "");
        add("DE above", 0, 6, "27.4051", "");
        add("PL channel 1", 0, 4, "26.960", "26.9600");
        add("PL takes the common plan", 0, 4, "27.405", "27.4050");
        add("PL below", 0, 4, "26.955", "");
        add("UK channel 1", 0, 3, "27.60125", "27.60125");
        add("UK channel 40", 0, 3, "27.99125", "27.99125");
        // The UK raster runs in 10 kHz steps from 27.60125. 27.606 lies 4.75 kHz above that point
        // and snaps down; 27.607 lies 5.75 kHz above and snaps up to 27.61125.
        add("UK snaps to its 10 kHz raster", 0, 3, "27.606", "27.60125");
        add("UK snaps upwards", 0, 3, "27.607", "27.61125");
        add("UK takes the common plan", 0, 3, "27.065", "27.0650");
        add("UK between its plans", 0, 3, "27.5", "");
        add("UK just below its own plan", 0, 3, "27.6012", "");
        add("UK above", 0, 3, "27.99126", "");
        add("HF lowest", 1, 1, "25.615", "25.6150");
        add("HF any group, highest", 1, 6, "28.305", "28.3050");
        // HF groups carry no UK segment, so 27.60125 snaps to the HF raster and gives 27.6000.
        add("HF has no CB national plan", 1, 3, "27.60125", "27.6000");
        add("HF above", 1, 2, "28.3051", "");
        // CB group 9 uses only the common plan, so the DE-only 26.565 is refused.
        add("hidden CB group: the common plan", 0, 9, "26.5650", "");
    }
    void groupPlans()
    {
        QFETCH(int, band);
        QFETCH(int, group);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        ScriptedPrompts prompts;
        const Rules rules(PlanOf(band, group), prompts, Language::English);
        QCOMPARE(rules.FormatFrequencyEntry(typed), entry);
        QCOMPARE(prompts.texts(), entry.isEmpty() ? QStringList{kOutOfRange} : QStringList());
    }

    // Every raster point of every plan is taken back exactly as typed.
    void everyPlanFrequencyIsKept()
    {
        for (int band = 0; band <= 1; ++band) {
            for (int group = 1; group <= 12; ++group) {
                ScriptedPrompts prompts;
                const Rules rules(PlanOf(band, group), prompts, Language::English);
                for (const PlanSegment &segment : PlanOf(band, group)) {
                    // Walks each segment in hertz by its own step, including both ends.
                    for (qint64 hz = segment.lowerHz; hz <= segment.upperHz; hz += segment.stepHz) {
                        // Five decimals carry the 1250 Hz offsets exactly, for example 27601250 Hz
                        // becomes "27.60125".
                        const QString typed = QString::number(double(hz) / 1e6, 'f', 5);
                        const QString entry = rules.FormatFrequencyEntry(typed);
                        // Padding the stored text with zeros to eight digits must give back the
                        // exact hertz value.
                        QCOMPARE(FrequencyToStored(entry).leftJustified(8, u'0'),
                                 QString::number(hz));
                    }
                }
                QVERIFY(prompts.texts().isEmpty());
            }
        }
    }

    void warningFollowsTheLanguage()
    {
        ScriptedPrompts prompts;
        // 30 MHz is outside CB, so the warning comes in the language the rules were given.
        Rules(kCb, prompts, Language::Chinese).FormatFrequencyEntry(u"30"_s);
        QCOMPARE(prompts.texts(), QStringList{u"频率超出范围。"_s});
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("notNumeric");
        QTest::newRow("eight-digit hertz") << u"26965000"_s << u"26.96500"_s << false;
        QTest::newRow("typed form") << u"270650  "_s << u"27.06500"_s << false;
        // "FFFFFFFF", empty and blank stored fields all give an empty display without any prompt.
        QTest::newRow("eight F") << u"FFFFFFFF"_s << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("blank field") << u"        "_s << QString() << false;
        // Letters mixed into digits raise a prompt, and the display falls back to 26.965, the
        // lower CB limit.
        QTest::newRow("letters") << u"27AB5000"_s << u"26.965"_s << true;
    }
    void storedTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, display);
        QFETCH(bool, notNumeric);
        ScriptedPrompts prompts;
        QCOMPARE(Rules(kCb, prompts, Language::Chinese).StoredToDisplay(stored), display);
        // Told in the interface language, in words.
        const QString told =
            MessageTable::text(Message::StoredFrequencyNotNumber, Language::Chinese);
        QCOMPARE(prompts.texts(), notNumeric ? QStringList{told} : QStringList());
    }

    void toStored_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no point") << u"27"_s << u"27"_s;
        // A single integer digit gets a leading zero, so "8.5000" becomes "085000".
        QTest::newRow("one integer digit") << u"8.5000"_s << u"085000"_s;
        // Removing the point from six decimals gives the full eight-digit hertz text.
        QTest::newRow("defaults' six decimals") << u"28.015000"_s << u"28015000"_s;
    }
    void toStored()
    {
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QCOMPARE(FrequencyToStored(entry), stored);
    }

    void bandLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("CB") << u"26.9650 - 27.4050 MHz"_s << 26.965 << 27.405;
        QTest::newRow("HF") << u"25.6150 - 28.3050 MHz"_s << 25.615 << 28.305;
        // Each limit falls back on its own: a bad lower part still keeps the parsed upper, and a
        // missing "MHz" still keeps the lower.
        QTest::newRow("no dash") << u"26.9650 27.4050 MHz"_s << 100.0 << 500.0;
        QTest::newRow("empty") << QString() << 100.0 << 500.0;
        QTest::newRow("bad lower") << u"x - 27.4050 MHz"_s << 100.0 << 27.405;
        QTest::newRow("no MHz") << u"26.9650 - 27.4050"_s << 26.965 << 500.0;
    }
    void bandLimits()
    {
        QFETCH(QString, text);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QCOMPARE(ParseBandLimits(text), (BandLimits{lower, upper}));
    }

    void bandTexts()
    {
        QCOMPARE(BandTextOf(0), u"26.9650 - 27.4050 MHz"_s);
        QCOMPARE(BandTextOf(1), u"25.6150 - 28.3050 MHz"_s);
        // Every band number other than 0, including 255, gives the HF text.
        QCOMPARE(BandTextOf(255), u"25.6150 - 28.3050 MHz"_s);
    }
};

QTEST_GUILESS_MAIN(TstFrequencyPlan)
#include "tst_frequencyplan.moc"
