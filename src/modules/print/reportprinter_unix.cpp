#include "modules/print/reportprinter.h"

// Qt's own print dialog prints through CUPS, or into a PDF file when there
// is no printer.
bool ReportPrinter::canPrint() const
{
    return true;
}
