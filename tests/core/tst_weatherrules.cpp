/*
 * Checks WeatherRules, which turns typed weather frequencies into values clamped to 150–170 on a 5
 * kHz or 6.25 kHz raster and stores them with the channel switches into RadioSettings. It also
 * lists the channels in use for choosing the current one and gives the cell texts for a channel.
 * Every test starts from defaultChannels and compares WeatherChannel values written as {in use,
 * frequency, extra switch, bandwidth}.
 */
#include "core/data/radiosettings.h"
#include "core/rules/options/weatherrules.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sets every channel unused at 155.0 with extra switch 0 and bandwidth 1, then puts channel 1 in
// use. The current channel is stored as 1, which the list test reads as channel 2, so stored
// values count from 0.
RadioSettings defaultChannels()
{
    RadioSettings s;
    for (WeatherChannel &w : s.WeatherChannels)
        w = WeatherChannel{0, 155.0, 0, 1};
    s.weather(1).InUse = 1;
    s.OptionFeatures.CurrentWeatherChannel() = 1;
    return s;
}

} // namespace

class TstWeatherRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedFrequency_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        // The rows pin the results. 162.553 and the halfway 162.5525 both give 162.55, and
        // 169.99999 gives 169.995 rather than 170. Values outside the band are clamped to 150 or
        // 170, and text that is not one number gives an empty result.
        QTest::newRow("off the raster") << u"162.553"_s << u"162.55"_s;
        QTest::newRow("6.25 kHz raster") << u"162.45625"_s << u"162.45625"_s;
        QTest::newRow("half-way between rasters") << u"162.5525"_s << u"162.55"_s;
        QTest::newRow("just below the top") << u"169.99999"_s << u"169.995"_s;
        QTest::newRow("5 kHz raster") << u"155.005"_s << u"155.005"_s;
        QTest::newRow("below the band") << u"140"_s << u"150"_s;
        QTest::newRow("above the band") << u"180"_s << u"170"_s;
        QTest::newRow("lowest") << u"150"_s << u"150"_s;
        QTest::newRow("highest") << u"170"_s << u"170"_s;
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("a point") << u"."_s << u""_s;
        QTest::newRow("two points") << u"162.5.5"_s << u""_s;
    }
    void typedFrequency()
    {
        QFETCH(QString, typed);
        QTEST(WeatherRules::acceptedFrequency(typed), "accepted");
    }

    void raster()
    {
        // 162.00625 lies on the 6.25 kHz step and is kept, while 162.0099, on neither step, comes
        // out as 162.005.
        QCOMPARE(WeatherRules::onRaster(162.45625), 162.45625);
        QCOMPARE(WeatherRules::onRaster(162.553), 162.55);
        QCOMPARE(WeatherRules::onRaster(162.00625), 162.00625);
        QCOMPARE(WeatherRules::onRaster(162.0099), 162.005);
    }

    void committingAFrequency()
    {
        RadioSettings s = defaultChannels();
        s.weather(3).Bandwidth = 0;
        s.weather(3).ExtraSwitch = 1;
        // A channel taken into use gets extra switch 0 and bandwidth 1, whatever it held before.
        WeatherRules::storeFrequency(s, 3, u"162.553"_s);
        QCOMPARE(s.weather(3), (WeatherChannel{1, 162.55, 0, 1}));

        // A channel already in use keeps its switches.
        s.weather(3).Bandwidth = 0;
        s.weather(3).ExtraSwitch = 1;
        // 140 is below the band and is stored as 150.
        WeatherRules::storeFrequency(s, 3, u"140"_s);
        QCOMPARE(s.weather(3), (WeatherChannel{1, 150.0, 1, 0}));

        // No number empties a channel in use and keeps the rest.
        WeatherRules::storeFrequency(s, 3, QString());
        QCOMPARE(s.weather(3), (WeatherChannel{0, 150.0, 1, 0}));
        // An empty text leaves a channel that is not in use exactly as it was.
        WeatherRules::storeFrequency(s, 4, QString());
        QCOMPARE(s.weather(4), (WeatherChannel{0, 155.0, 0, 1}));

        // Channels 0 and 33 are refused by storeFrequency and storeBandwidth alike, so these calls
        // change nothing at all.
        const RadioSettings before = s;
        WeatherRules::storeFrequency(s, 0, u"160"_s);
        WeatherRules::storeFrequency(s, 33, u"160"_s);
        WeatherRules::storeBandwidth(s, 33, 0);
        QVERIFY(s == before);

        // Bandwidth is stored even on a channel not in use.
        WeatherRules::storeBandwidth(s, 5, 0);
        QCOMPARE(s.weather(5).Bandwidth, 0);
    }

    void currentChannelList()
    {
        RadioSettings s = defaultChannels();
        // Only channel 1 is in use at first.
        QCOMPARE(WeatherRules::channelsInUse(s), QStringList{u"1"_s});
        // The stored current channel (2) is not in use: the list shows its first entry.
        QCOMPARE(WeatherRules::currentChannelEntry(WeatherRules::channelsInUse(s), s), 0);

        // Channels are listed in number order, 5 before 12 though 12 was set first, and InUse 2 is
        // left out.
        s.weather(12).InUse = 1;
        s.weather(5).InUse = 1;
        s.weather(7).InUse = 2; // only 1 counts as in use
        const QStringList list = WeatherRules::channelsInUse(s);
        QCOMPARE(list, (QStringList{u"1"_s, u"5"_s, u"12"_s}));
        // Stored 11 is channel 12, the third entry, so the entry index is 2; an empty list gives
        // -1.
        s.OptionFeatures.CurrentWeatherChannel() = 11;
        QCOMPARE(WeatherRules::currentChannelEntry(list, s), 2);
        QCOMPARE(WeatherRules::currentChannelEntry({}, s), -1);

        // Storing "5" keeps 4, the number less one; a text that is not a number stores 0.
        WeatherRules::storeCurrentChannel(s, u"5"_s);
        QCOMPARE(s.OptionFeatures.CurrentWeatherChannel(), 4);
        WeatherRules::storeCurrentChannel(s, u"x"_s);
        QCOMPARE(s.OptionFeatures.CurrentWeatherChannel(), 0);
    }

    void cellTexts()
    {
        using WeatherRules::bandwidthCellText;
        using WeatherRules::frequencyCellText;
        // Frequencies show five decimals and at least three integer digits, so 5.5 shows as
        // 005.50000. A channel not in use shows nothing.
        QCOMPARE(frequencyCellText({1, 155.0, 0, 1}), u"155.00000"_s);
        QCOMPARE(frequencyCellText({1, 162.45625, 0, 1}), u"162.45625"_s);
        QCOMPARE(frequencyCellText({1, 5.5, 0, 1}), u"005.50000"_s);
        QCOMPARE(frequencyCellText({0, 155.0, 0, 1}), QString());
        // In these rows only bandwidth 1 reads Wide; 0 and 7 both read Narrow, in the chosen
        // language.
        QCOMPARE(bandwidthCellText({1, 155.0, 0, 1}, Language::English), u"Wide"_s);
        QCOMPARE(bandwidthCellText({1, 155.0, 0, 0}, Language::Chinese), u"窄带"_s);
        QCOMPARE(bandwidthCellText({1, 155.0, 0, 7}, Language::English), u"Narrow"_s);
        QCOMPARE(bandwidthCellText({0, 155.0, 0, 1}, Language::English), QString());
    }
};

QTEST_GUILESS_MAIN(TstWeatherRules)
#include "tst_weatherrules.moc"
