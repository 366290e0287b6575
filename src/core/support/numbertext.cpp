#include "core/support/numbertext.h"

#include <QLocale>
#include <cfenv>
#include <cmath>
#include <limits>

namespace NumberText {

bool isNumeric(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A text without any digit, such as "", "-" or ".", is not a number.
    return digits;
}

std::optional<double> toDouble(QStringView text)
{
    if (!isNumeric(text))
        return std::nullopt;
    QString t = text.trimmed().toString();
    // QLocale::c() rejects "5." and ".5" with a sign in some versions; give it a full form.
    if (t.endsWith(u'.'))
        t.append(u'0');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint16> toInt16(QStringView text)
{
    const auto value = toDouble(text);
    if (!value)
        return std::nullopt;
    // Rounding comes before the range check, so "32767.4" gives 32767, while "32767.5" rounds to
    // 32768 and is refused.
    const double rounded = roundHalfEven(*value);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

QString fixed(double value, int decimals)
{
    // -0.0 compares equal to 0.0, so this assignment turns a negative zero into a positive one.
    if (value == 0.0)
        value = 0.0; // no "-0.0000"
    return QString::number(value, 'f', decimals);
}

QString shortest(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double roundHalfEven(double value)
{
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

} // namespace NumberText
