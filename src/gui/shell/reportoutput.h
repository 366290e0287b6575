#pragma once

#include <QString>

class QIODevice;
class QWidget;

// Printing a report, as the print module provides it: the program loads that
// module on first use, so Qt Print Support stays out of start-up.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;

    // Whether there is a printer to print on (a Windows build whose Qt lacks
    // the printer support has none); PDFs are made either way.
    virtual bool canPrint() const { return true; }

    // The system's print dialog, then the print; returns at once (the dialog
    // is window-modal and deletes itself).
    virtual void print(QWidget *parent, const QString &html, const QString &title) = 0;
    // The print preview, with its own print button; returns at once likewise.
    virtual void preview(QWidget *parent, const QString &html, const QString &title) = 0;
    // The report as PDF into `out`, on A4 or, where the locale measures in
    // inches, Letter; false when the device refuses the bytes.
    virtual bool writePdf(const QString &html, const QString &title, QIODevice &out) = 0;
};
