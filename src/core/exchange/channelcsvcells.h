#pragma once

#include "core/data/configuration.h"
#include "core/data/frequencyplan.h"
#include "core/i18n/uitext.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The cells of a channel list: the columns of both layouts, the words of the
// enumerated columns, and numbers and frequencies as text and back.
namespace ChannelCsv {

// What a column of either layout carries.
enum class Field {
    Band,
    Group,
    Channel,
    Frequency,
    ToneType,
    Ctcss,
    Dcs,
    Rep,
    Public,
    Busy,
    HiCut,
    Roger,
    Power,
    // the generic layout's own
    Duplex,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    Offset,
    RxDtcsCode,
    CrossMode,
    Unused,
};

struct Heading
{
    QString name; // as other programs read and write it
    Field field;
    bool required = false;
    // Our own layout's heading in the language shown (the export writes it, the
    // import takes it in any language); empty for the generic layout, whose
    // headings are keys that other programs look for.
    UiText caption = {};
};

const std::vector<Heading> &qjHeadings();
// The generic layout as written, its newer release (with RxDtcsCode,
// CrossMode and Power; the older one lacks them). On reading, columns marked
// Unused and columns not listed are ignored.
const std::vector<Heading> &chirpHeadings();

// The shift REP "+" and "-" apply between receive and transmit frequency.
constexpr qint64 kRepeaterShiftHz = 100'000;

// Watts as the radio's three levels: the first step whose limit the watts do
// not exceed. Level names are the words of kPower.
struct PowerStep
{
    qint64 upToMilliwatts;
    int level;
};
extern const std::vector<PowerStep> kPowerSteps; // the last step has no limit
// The watts a generic-layout export gives each level, in the form that
// layout's programmer writes and reads ("4.0W"): the usual 1, 2 and 4 W of a
// CB set's three levels, each read back as its level through kPowerSteps.
extern const QStringList kPowerWatts;
// A Power cell: a level name (Low, Mid, Med, Medium, High, any case, perhaps
// followed by more text as in "Low 1W") or watts ("4.0W", "5 W", "0.5w").
std::optional<int> powerLevel(QStringView text, bool comma);

// The words of the enumerated columns, in stored-value order.
extern const QStringList kBands;
extern const QStringList kToneTypes;
extern const QStringList kRep;
extern const QStringList kOnOff;
extern const QStringList kPower;
extern const QStringList kRoger;

// A decimal text as an integer count of 10^-decimals units: "26.965" with 6
// decimals is 26965000. Further digits round half up, unless `exact` asks
// for them to be zero. A decimal comma is taken where `comma` allows it.
std::optional<qint64> parseDecimal(QStringView text, int decimals, bool comma, bool exact);
// A whole number of up to four digits.
std::optional<int> parseCount(QStringView text);
// Stored frequencies and plans as texts.
using FrequencyPlan::mhzText;
using FrequencyPlan::planText;
using FrequencyPlan::storedHertz;
// The entry text typing gives for a plan frequency: four decimals, five
// where the 10 Hz digit is needed.
QString entryText(qint64 hertz);
// A cell as a message quotes it: line breaks and other control characters
// as blanks, and no longer than a message can sensibly show.
QString shown(QString text);
QString groupName(int band, int group);
// Index of `word` in `list`, compared without regard to letter case.
int indexIn(const QStringList &list, QStringView word);
// A group's channels in channel number order.
std::vector<const ChannelEntry *> entriesByNumber(const Configuration &config, int band, int group);
// The listed word of a stored value; the number itself when the list lacks
// it, so that a file shows the value instead of hiding it.
QString wordOf(const QStringList &list, int value);
QString frequencyCell(const ChannelEntry &entry, int minDecimals);

} // namespace ChannelCsv
