// Printing as a module of its own: the program loads it the first time a
// report is printed, previewed or made into PDF, so Qt Print Support and the
// print system's libraries are not loaded at start-up.
#include "modules/print/reportprinter.h"

extern "C" Q_DECL_EXPORT ReportOutput *qj6150CreateReportOutput()
{
    return new ReportPrinter;
}
