#pragma once

#include "gui/shell/reportoutput.h"

#include <QPageSize>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The report laid out by Qt's rich text on a printer or a PDF writer: tables
// whose heading rows repeat on each page, and a page number at the foot of
// every page.
// Whether there is a printer is the system's business (reportprinter_unix.cpp,
// reportprinter_win.cpp).
class ReportPrinter : public ReportOutput
{
public:
    bool canPrint() const override;
    void print(QWidget *parent, const QString &html, const QString &title) override;
    void preview(QWidget *parent, const QString &html, const QString &title) override;
    bool writePdf(const QString &html, const QString &title, QIODevice &out) override;

    // The PDF on a page size of the caller's choice.
    static bool writePdf(const QString &html, const QString &title, QIODevice &out,
                         QPageSize::PageSizeId pageSize);
    // A4, or Letter where the system's locale measures in inches.
    static QPageSize::PageSizeId localPageSize();

    static std::unique_ptr<QTextDocument> document(const QString &html);
    static void render(const QString &html, QPagedPaintDevice &device);
};
