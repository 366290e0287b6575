/*
 * Builds the display texts of the CTCSS tones and DCS codes that channels refer to by index. Each
 * list is built on the first call, and every later call returns that same cached list.
 */
#include "core/data/tonecodes.h"

#include <array>

namespace ToneCodes {

const QStringList &ctcssTones()
{
    // Tenths of a hertz.
    static constexpr std::array<int, 38> kTenths{
        670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035,
        1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622,
        1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
    // The function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const QStringList list = [] {
        QStringList texts;
        for (int tenths : kTenths)
            texts << QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
        return texts;
    }();
    return list;
}

const QStringList &dcsCodes()
{
    // The codes are octal numbers, written as such after the "D".
    static constexpr std::array<int, 104> kCodes{
        023,  025,  026,  031,  032,  036,  043,  047,  051,  053,  054,  065,  071,  072,  073,
        074,  0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162,
        0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255,
        0261, 0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351,
        0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455,
        0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624,
        0627, 0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754};
    static const QStringList list = [] {
        QStringList texts;
        for (int code : kCodes)
            texts << u'D' + QStringLiteral("%1").arg(code, 3, 8, QLatin1Char('0')) + u'N';
        return texts;
    }();
    return list;
}

} // namespace ToneCodes
