#include "core/data/groups.h"

#include "core/data/bandgroup.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Groups {

namespace {
const std::array<QString, 7> &cbNames()
{
    static const std::array<QString, 7> names{u"EU"_s, u"CE"_s, u"UK"_s, u"PL"_s,
                                              u"I2"_s, u"DE"_s, u"IN"_s};
    return names;
}
} // namespace

QString GroupNameOf(int band, int number)
{
    if (band == Model::kCbBand)
        return number >= 1 && number <= 7 ? cbNames()[std::size_t(number - 1)] : QString();
    if (number >= 2 && number <= 7)
        return QString(QChar(u'A' + (number - 1)));
    return u"A"_s;
}

int GroupNumberOf(int band, QStringView name)
{
    // Only groups 1..7 have names of their own.
    for (int number = 1; number <= 7; ++number) {
        if (GroupNameOf(band, number) == name)
            return number;
    }
    return 0;
}

} // namespace Groups
