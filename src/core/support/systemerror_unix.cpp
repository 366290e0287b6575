/*
 * Gives the C library's wording of an errno; the Windows code is ignored.
 */
#include "core/support/systemerror.h"

#include <QtGlobal>

namespace SystemError {

QString text(int errnoValue, unsigned long)
{
    return qt_error_string(errnoValue);
}

} // namespace SystemError
