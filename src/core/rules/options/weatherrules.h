#pragma once

#include "core/i18n/language.h"

#include <QStringList>

struct RadioSettings;
struct WeatherChannel;

// The weather channels' rules: frequencies are kept within 150..170 MHz on the
// 5 kHz or 6.25 kHz raster, and one channel in use is the current one.
namespace WeatherRules {

constexpr int kChannels = 32;
constexpr double kLowestMHz = 150.0;
constexpr double kHighestMHz = 170.0;

bool isInUse(const WeatherChannel &channel);

// The accepted frequency of a typed text as a decimal text ("162.55"), clamped
// to the band and put on the raster; empty when the text is not a number.
QString acceptedFrequency(const QString &text);

// A frequency on the 5 kHz or the 6.25 kHz raster stays as it is; any other is
// moved down to the 5 kHz raster.
double onRaster(double frequencyMHz);

// The numbers of the channels in use, ascending ("1", "5", ...).
QStringList channelsInUse(const RadioSettings &settings);

// The entry that shows the stored current channel; the first entry when that
// channel is not in the list; -1 for an empty list.
int currentChannelEntry(const QStringList &entries, const RadioSettings &settings);

// Stores the current channel from a list entry (an entry that is not a
// number counts as channel 1).
void storeCurrentChannel(RadioSettings &settings, const QString &entry);

// Commits a typed frequency to channel 1..32: a number makes the channel in
// use (a channel new to use starts Wide); a text that is not a number empties
// a channel in use.
void storeFrequency(RadioSettings &settings, int channel, const QString &typed);

void storeBandwidth(RadioSettings &settings, int channel, int entry);

// Cell texts of a channel: "000.00000" and the bandwidth name, both empty when
// the channel is not in use.
QString frequencyCellText(const WeatherChannel &channel);
QString bandwidthCellText(const WeatherChannel &channel, Language language);

} // namespace WeatherRules
