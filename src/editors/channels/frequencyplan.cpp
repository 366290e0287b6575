/*
 * Converts radio frequencies between the stored digit field, the shown text and the typed entry,
 * and keeps them inside a band on a 5 kHz raster. The free functions give the band texts and read
 * limits out of them. Rules holds one band's limits with a prompt service and a language, so its
 * checks can warn the user. FormatFrequencyEntry passes a typed value to CheckFrequency, which
 * rejects out-of-band values and hands the rest to SnapToRaster.
 */
#include "editors/channels/frequencyplan.h"

#include "data/fixedtext.h"
#include "i18n/messagetable.h"
#include "support/numbertext.h"
#include "support/promptservice.h"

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
    // The lower limit is the text before " - " and the upper one the text between it and " MHz".
    // For "26.9650 - 27.4050 MHz" the dash is at 7 and " MHz" at 17, so the upper slice starts at
    // 10, runs 7 characters and reads "27.4050".
    const qsizetype dash = bandText.indexOf(u" - "_s);
    if (dash < 0)
        return {100.0, 500.0};
    BandLimits limits;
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
    // The two digits before the point are followed by every digit after it, so "27.0650" (point at
    // 2) gives "27" + "0650" = "270650".
    return entry.left(2) + entry.mid(point + 1);
}

double SnapToRaster(double mhz, const BandLimits &limits)
{
    const auto hertz = [](double value) {
        return static_cast<qint64>(NumberText::roundHalfEven(value * 1'000'000.0));
    };
    // Both values are rounded to whole hertz first, so the remainder is exact and not a
    // floating-point fraction.
    const qint64 base = hertz(limits.lower);
    const qint64 d = hertz(mhz);
    qint64 r = (d - base) % kRasterHz;
    if (r < 0) // below the band's first point: same raster, counted the other way
        r += kRasterHz;
    qint64 result = d;
    // With lower 25.615 and 27.0677 MHz, the offset is 1,452,700 Hz and the remainder is 2700.
    // That is above 2500, so the value moves up to 27,070,000 Hz. A remainder of exactly 2500
    // moves down.
    if (r > 0 && r <= kRasterHz / 2)
        result = d - r;
    else if (r > kRasterHz / 2)
        result = d - r + kRasterHz;
    return double(result) / 1'000'000.0;
}

QString Rules::StoredToDisplay(QStringView stored) const
{
    const QString text = FixedText<8>::cleanText(stored.toString());
    // A blank field or one of all F's means no frequency is set.
    if (text.trimmed().isEmpty() || text == u"FFFFFFFF"_s)
        return {};
    if (NumberText::isNumeric(text)) {
        // The point goes after the first two digits and five decimals are shown: "270650" becomes
        // "27.0650" and then "27.06500".
        const QString withPoint = text.left(2) + u'.' + text.mid(2);
        if (const auto value = NumberText::toDouble(withPoint))
            return NumberText::fixed(*value, 5);
    }
    m_prompts.tell(u"Not IsNumeric"_s);
    return NumberText::shortest(m_limits.lower);
}

double Rules::CheckFrequency(double mhz) const
{
    // A comparison with NaN is always false, so only the isnan test sends NaN to the warning.
    if (mhz < m_limits.lower || mhz > m_limits.upper || std::isnan(mhz)) {
        warnOutOfRange();
        return 0.0;
    }
    return SnapToRaster(mhz, m_limits);
}

QString Rules::FormatFrequencyEntry(QStringView value) const
{
    double checked = 0.0;
    if (const auto number = NumberText::toDouble(value)) {
        checked = CheckFrequency(*number);
    } else {
        warnOutOfRange();
    }
    // A rejected value is 0.0, which formats as "0.0000" and reads back as zero, so the caller
    // gets "" and not a zero frequency.
    const QString text = NumberText::fixed(checked, 4);
    if (NumberText::toDouble(text).value_or(0.0) == 0.0)
        return {};
    return text;
}

void Rules::warnOutOfRange() const
{
    // The message comes in the interface language with one OK button; the answer is not used.
    m_prompts.ask(Prompt{MessageTable::text(Message::FrequencyOutOfRange, m_language),
                         PromptButtons::Ok,
                         PromptIcon::Exclamation,
                         {}});
}

} // namespace FrequencyPlan
