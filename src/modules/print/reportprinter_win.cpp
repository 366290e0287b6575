#include "modules/print/reportprinter.h"

#include <QPrinterInfo>

// Windows' print dialog needs a printer Windows knows, and Qt's printer
// support (its windowsprintersupport plugin) to reach it.
bool ReportPrinter::canPrint() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
