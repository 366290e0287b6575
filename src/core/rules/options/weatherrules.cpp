/*
 * Reads and writes RadioSettings' weather channels for the weather window. A typed frequency is
 * clamped and put on a raster before it is stored, while an unreadable one takes the channel out
 * of use. The grid cells show only channels in use, and the current channel is stored as its
 * number minus one.
 */
#include "core/rules/options/weatherrules.h"

#include "core/data/radiosettings.h"
#include "core/rules/options/weathercaptions.h"
#include "core/support/numbertext.h"

#include <cmath>

namespace WeatherRules {

namespace {

bool isChannel(int channel)
{
    return channel >= 1 && channel <= kChannels;
}

// "000.00000": five decimals and at least three integer digits.
QString paddedMHz(double mhz)
{
    // The sign is set aside so that the padding zeros come after it: -1.5 gives "-001.50000".
    QString text = NumberText::fixed(std::abs(mhz), 5);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && point < 3)
        text.prepend(QString(3 - point, u'0'));
    return mhz < 0 ? u'-' + text : text;
}

} // namespace

bool isInUse(const WeatherChannel &channel)
{
    return channel.InUse == 1;
}

QString acceptedFrequency(const QString &text)
{
    const auto mhz = NumberText::toDouble(text);
    if (!mhz)
        return {};
    // Out-of-range values are clamped, not refused; only a text that is not a number gives the
    // empty result.
    if (*mhz < kLowestMHz)
        return NumberText::shortest(kLowestMHz);
    if (*mhz > kHighestMHz)
        return NumberText::shortest(kHighestMHz);
    return NumberText::shortest(onRaster(*mhz));
}

double onRaster(double frequencyMHz)
{
    // In units of 10 Hz: 500 is the 5 kHz raster, 625 the 6.25 kHz one.
    const auto units = qint64(NumberText::roundHalfEven(frequencyMHz * 100000));
    if (units % 500 == 0 || units % 625 == 0)
        return frequencyMHz;
    return double(units - units % 500) / 100000;
}

QStringList channelsInUse(const RadioSettings &settings)
{
    QStringList numbers;
    for (int k = 1; k <= kChannels; ++k) {
        if (isInUse(settings.weather(k)))
            numbers << QString::number(k);
    }
    return numbers;
}

int currentChannelEntry(const QStringList &entries, const RadioSettings &settings)
{
    if (entries.isEmpty())
        return -1;
    const int current = settings.OptionFeatures.CurrentWeatherChannel() + 1;
    // A current channel missing from the list falls back to the first entry rather than -1.
    return std::max<qsizetype>(entries.indexOf(QString::number(current)), 0);
}

void storeCurrentChannel(RadioSettings &settings, const QString &entry)
{
    bool ok = false;
    const int number = entry.toInt(&ok);
    // A text that is not a number stores 0, as if channel 1 had been chosen.
    settings.OptionFeatures.CurrentWeatherChannel() = qint16((ok ? number : 1) - 1);
}

void storeFrequency(RadioSettings &settings, int channel, const QString &typed)
{
    if (!isChannel(channel))
        return;
    WeatherChannel &w = settings.weather(channel);
    const QString accepted = acceptedFrequency(typed);
    if (accepted.isEmpty()) {
        if (isInUse(w))
            w.InUse = 0;
        return;
    }
    // A channel newly put in use starts with ExtraSwitch 0 and Bandwidth 1. A channel already in
    // use keeps those values and takes only the frequency.
    if (!isInUse(w)) {
        w.InUse = 1;
        w.ExtraSwitch = 0;
        w.Bandwidth = 1;
    }
    w.FrequencyMHz = NumberText::toDouble(accepted).value_or(kLowestMHz);
}

void storeBandwidth(RadioSettings &settings, int channel, int entry)
{
    if (isChannel(channel))
        settings.weather(channel).Bandwidth = qint16(entry);
}

QString frequencyCellText(const WeatherChannel &channel)
{
    return isInUse(channel) ? paddedMHz(channel.FrequencyMHz) : QString();
}

QString bandwidthCellText(const WeatherChannel &channel, Language language)
{
    if (!isInUse(channel))
        return {};
    return WeatherCaptions::bandwidthName(channel.Bandwidth == 1 ? 1 : 0).text(language);
}

} // namespace WeatherRules
