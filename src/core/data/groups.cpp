#include "core/data/groups.h"

#include "core/data/radiogroups.h"

using namespace Qt::StringLiterals;

namespace Groups {

namespace {
// Numbers that have a name: the radio's groups, and in HF the files' group 7,
// which goes on with the letters as "G".
int namedGroups(int band)
{
    return band == Model::kCbBand ? RadioGroups::kCbGroups : RadioGroups::kHfGroups + 1;
}
} // namespace

QString GroupNameOf(int band, int number)
{
    const std::u16string_view name = RadioGroups::nameOf(band, number);
    if (!name.empty())
        return QString::fromUtf16(name.data(), qsizetype(name.size()));
    if (band == Model::kCbBand)
        return QString();
    if (number >= 2 && number <= namedGroups(band))
        return QString(QChar(u'A' + (number - 1)));
    return u"A"_s;
}

int GroupNumberOf(int band, QStringView name)
{
    for (int number = 1; number <= namedGroups(band); ++number) {
        if (GroupNameOf(band, number) == name)
            return number;
    }
    return 0;
}

} // namespace Groups
