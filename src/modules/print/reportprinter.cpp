#include "modules/print/reportprinter.h"

#include <QIODevice>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

namespace {

void setUp(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
    printer.setPageSize(QPageSize(ReportPrinter::localPageSize()));
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

QPageSize::PageSizeId ReportPrinter::localPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

std::unique_ptr<QTextDocument> ReportPrinter::document(const QString &html)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont font = doc->defaultFont();
    // Latin letters and digits from a font whose glyphs map back to their
    // characters in the PDF's text layer; a CJK font laid out with its own
    // digit forms leaves headings without their numbers there.
    // WenQuanYi Zen Hei first for Chinese: Noto Sans CJK shares its glyphs with
    // the Kangxi radicals, and the PDF's text layer then names the radicals.
    // On Windows: Segoe UI, and Microsoft YaHei or SimSun for Chinese.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Zen Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Segoe UI"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
    font.setPointSizeF(8);
    doc->setDefaultFont(font);
    doc->setHtml(html);
    return doc;
}

void ReportPrinter::render(const QString &html, QPagedPaintDevice &device)
{
    // Without a page size of its own the document is paginated on the
    // device's page and numbered at the foot of each page.
    document(html)->print(&device);
}

void ReportPrinter::print(QWidget *parent, const QString &html, const QString &title)
{
    // The printer is the dialog's for as long as the dialog lives.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUp(*printer, title);
    auto *dialog = new QPrintDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The connection holds the printer: it goes with the dialog.
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [html, printer] { render(html, *printer); });
    dialog->open();
}

void ReportPrinter::preview(QWidget *parent, const QString &html, const QString &title)
{
    auto *dialog = new QPrintPreviewDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    setUp(*dialog->printer(), title);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [html](QPrinter *target) { render(html, *target); });
    dialog->open();
}

bool ReportPrinter::writePdf(const QString &html, const QString &title, QIODevice &out)
{
    return writePdf(html, title, out, localPageSize());
}

bool ReportPrinter::writePdf(const QString &html, const QString &title, QIODevice &out,
                             QPageSize::PageSizeId pageSize)
{
    if (!out.isWritable())
        return false;
    {
        QPdfWriter writer(&out);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QJ6150"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(pageSize));
        writer.setPageOrientation(QPageLayout::Portrait);
        render(html, writer);
    } // the writer finishes the file when it goes
    return true;
}
