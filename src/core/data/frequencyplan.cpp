/*
 * Converts frequencies between their stored, display and entry texts and checks typed values
 * against a group's plan. A value is first rounded to whole hertz; SnapToPlan then moves it to the
 * nearest raster point of the first segment that holds it. Rules bundles one plan with the prompt
 * service and language. It tells the user when a stored text is not a number and warns when an
 * entry falls outside the plan.
 */
#include "core/data/frequencyplan.h"

#include "core/data/bandgroup.h"
#include "core/data/fixedtext.h"
#include "core/data/radiogroups.h"
#include "core/i18n/messagetable.h"
#include "core/support/numbertext.h"
#include "core/support/promptservice.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FrequencyPlan {

QString cbBandText()
{
    return u"26.9650 - 27.4050 MHz"_s;
}

QString hfBandText()
{
    return u"25.6150 - 28.3050 MHz"_s;
}

QString BandTextOf(int band)
{
    return band == 0 ? cbBandText() : hfBandText();
}

int bandFlagOf(const QString &bandText)
{
    return bandText == cbBandText() ? 0 : 1;
}

BandLimits ParseBandLimits(const QString &bandText)
{
    const qsizetype dash = bandText.indexOf(u" - "_s);
    if (dash < 0)
        return {100.0, 500.0};
    BandLimits limits;
    // For "26.9650 - 27.4050 MHz" the dash is at 7, so the lower part is "26.9650"; the upper part
    // starts at 10 and runs 17 - 7 - 3 = 7 characters up to " MHz", giving "27.4050".
    limits.lower = NumberText::toDouble(QStringView(bandText).left(dash)).value_or(100.0);
    const qsizetype mhz = bandText.indexOf(u" MHz"_s, dash);
    const QStringView upper =
        mhz < 0 ? QStringView() : QStringView(bandText).sliced(dash + 3, mhz - dash - 3);
    limits.upper = NumberText::toDouble(upper).value_or(500.0);
    return limits;
}

QString FrequencyToStored(QString entry)
{
    if (entry.isEmpty())
        return entry;
    qsizetype point = entry.indexOf(u'.');
    if (point < 0)
        return entry;
    // Two integer digits always: "8.5" becomes "085".
    while (point < 2) {
        entry.prepend(u'0');
        ++point;
    }
    // "27.0650" becomes "27" + "0650" = "270650".
    return entry.left(2) + entry.mid(point + 1);
}

namespace {

qint64 toHertz(double mhz)
{
    // Rounding instead of truncation matters because 27.065 times a million may land just below
    // 27065000 and would otherwise lose a hertz.
    return static_cast<qint64>(NumberText::roundHalfEven(mhz * 1'000'000.0));
}

} // namespace

GroupPlan PlanOf(int band, int group)
{
    if (const RadioLimits::GroupLimits *limits = RadioLimits::groupOf(band, group))
        return GroupPlan(limits->plan.begin(), limits->plan.begin() + limits->segments);
    return {band == Model::kCbBand ? RadioLimits::kStandardPlan : RadioLimits::kHfPlan};
}

std::optional<qint64> SnapToPlan(qint64 hertz, const GroupPlan &plan)
{
    for (const PlanSegment &segment : plan) {
        // The first segment that holds the value wins; a segment without a positive step is
        // skipped.
        if (hertz < segment.lowerHz || hertz > segment.upperHz || segment.stepHz <= 0)
            continue;
        const qint64 r = (hertz - segment.lowerHz) % segment.stepHz;
        qint64 result = hertz - r;
        // With a 5000 Hz step from 26965000, 26967500 leaves r = 2500, not more than half, so it
        // goes down to 26965000; 26968000 leaves 3000 and goes up to 26970000.
        if (r > segment.stepHz / 2)
            result += segment.stepHz;
        // The cap keeps a round-up near the top from leaving the segment.
        return std::min(result, segment.upperHz);
    }
    return std::nullopt;
}

std::optional<qint64> storedHertz(const FixedText<8> &stored)
{
    const QString text = stored.cleaned();
    // A text such as "270650" passes and is padded to "27065000", that is 27065000 Hz.
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Two digits of whole megahertz and six of its fraction make the hertz, as
    // a write sends a shorter text padded with zeros.
    return text.leftJustified(8, u'0').toLongLong();
}

QString mhzText(qint64 hertz, int minDecimals)
{
    QString fraction = u"%1"_s.arg(hertz % 1'000'000, 6, 10, QChar(u'0'));
    // 27601250 gives the fraction "601250", chopped to "60125"; chopping stops once only
    // minDecimals digits remain.
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    return QString::number(hertz / 1'000'000) + u'.' + fraction;
}

QString planText(const GroupPlan &plan)
{
    QStringList parts;
    for (const PlanSegment &segment : plan)
        parts << mhzText(segment.lowerHz) + u"–"_s + mhzText(segment.upperHz) + u" MHz"_s;
    return parts.join(u", "_s);
}

Rules::Rules(const BandLimits &limits, PromptService &prompts, Language language)
    : Rules(GroupPlan{PlanSegment{toHertz(limits.lower), toHertz(limits.upper), kRasterHz}},
            prompts, language)
{
    // This replaces the lower limit the delegated constructor took from the plan, so the exact
    // band value is shown instead of one read back from rounded hertz.
    m_displayLower = limits.lower;
}

Rules::Rules(GroupPlan plan, PromptService &prompts, Language language)
    : m_plan(std::move(plan)), m_prompts(prompts), m_language(language)
{
    m_displayLower = m_plan.empty() ? 0.0 : double(m_plan.front().lowerHz) / 1'000'000.0;
}

QString Rules::StoredToDisplay(QStringView stored) const
{
    const QString text = FixedText<8>::cleanText(stored.toString());
    // An all-blank or all-F field means no frequency and gives an empty text without a message.
    if (text.trimmed().isEmpty() || text == u"FFFFFFFF"_s)
        return {};
    if (NumberText::isNumeric(text)) {
        // "270650" becomes "27.0650" and is shown as "27.06500".
        const QString withPoint = text.left(2) + u'.' + text.mid(2);
        if (const auto value = NumberText::toDouble(withPoint))
            return NumberText::fixed(*value, 5);
    }
    // This is also reached when a numeric text cannot be read as a number.
    m_prompts.tell(MessageTable::text(Message::StoredFrequencyNotNumber, m_language));
    return NumberText::shortest(m_displayLower);
}

std::optional<qint64> Rules::snapped(double mhz) const
{
    // Far outside any plan (and NaN) never reaches the conversion to hertz.
    if (!(mhz > 0.0 && mhz < 1000.0))
        return std::nullopt;
    return SnapToPlan(toHertz(mhz), m_plan);
}

QString Rules::FormatFrequencyEntry(QStringView value) const
{
    const auto number = NumberText::toDouble(value);
    // The value is snapped in whole hertz: 27.60125 gives 27601250, whose remainder by 100 is 50,
    // so it gets five decimals, while 27065000 gives "27.0650".
    const auto hertz = number ? snapped(*number) : std::nullopt;
    // A snap to 0 Hz counts as outside the plan, as does a text NumberText cannot read.
    if (!hertz || *hertz == 0) {
        warnOutOfRange();
        return {};
    }
    // Four decimals as always; the UK plan's 10 Hz digit needs a fifth.
    return NumberText::fixed(double(*hertz) / 1'000'000.0, *hertz % 100 == 0 ? 4 : 5);
}

void Rules::warnOutOfRange() const
{
    m_prompts.ask(Prompt{MessageTable::text(Message::FrequencyOutOfRange, m_language),
                         PromptButtons::Ok,
                         PromptIcon::Exclamation,
                         {}});
}

} // namespace FrequencyPlan
