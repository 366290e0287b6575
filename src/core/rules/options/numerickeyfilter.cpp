/*
 * Keeps ASCII digits, the point and control codes below 32 or equal to 127, except the three
 * clipboard codes.
 */
#include "core/rules/options/numerickeyfilter.h"

namespace NumericKeyFilter {

bool passes(int code)
{
    if (code == kCtrlX || code == kCtrlV || code == kCtrlC)
        return false;
    if (code < 0 || code > 127)
        return false;
    if (code < 32 || code == 127)
        return true;
    return (code >= '0' && code <= '9') || code == '.';
}

} // namespace NumericKeyFilter
