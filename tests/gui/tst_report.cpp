#include "core/exchange/reportcontent.h"
#include "core/session/session.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/reportcommands.h"
#include "modules/print/reportprinter.h"
#include "support/guisession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs one of poppler's tools to its end.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        qWarning() << program << "failed:" << tool.readAllStandardError();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The text of every page of a PDF file, as pdftotext lays it out; with
// `compatible`, ligatures ("ﬁ") are read back as their letters (NFKC).
QStringList pagesOf(const QString &pdf, bool compatible = true)
{
    const QRegularExpression pagesLine(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption);
    const int pages = pagesLine.match(runTool(u"pdfinfo"_s, {pdf})).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        const QString text =
            runTool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
        texts << (compatible ? text.normalized(QString::NormalizationForm_KC) : text);
    }
    return texts;
}

// The last line with text on a page.
QString footOf(const QString &page)
{
    const QStringList lines = page.split(u'\n', Qt::SkipEmptyParts);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return {};
}

QWidget *shownTopLevel(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}

} // namespace

// The printed report: laid out on A4 and Letter pages, numbered, with the
// table headings repeated, and the commands that print it.
class TstReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QFAIL("pdftotext and pdfinfo are needed (poppler-utils, see scripts/deps.sh)");
    }

    // The factory configuration has CB groups EU..IN (DE with 80 channels)
    // and HF groups A..F, all valid. Page 1 holds the heading and the first
    // group's table; every further group starts a page, DE runs over two; the
    // option features and the tone sets close the report.
    void factoryConfigurationAsPdf_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("pageSize");
        // title, group label, frequency heading, options, tone sets, file name label
        QTest::addColumn<QStringList>("texts");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        const QStringList en{u"QJ6150 configuration"_s, u"Band"_s,       u"Frequency"_s,
                             u"Optional Features"_s,    u"Roger Beep"_s, u"File Name"_s};
        const QStringList zh{u"QJ6150 配置"_s, u"组"_s,   u"频率"_s,
                             u"可选功能"_s,    u"RB音"_s, u"文件名"_s};
        QTest::newRow("English, A4") << english << int(QPageSize::A4) << en;
        QTest::newRow("Chinese, A4") << chinese << int(QPageSize::A4) << zh;
        QTest::newRow("English, Letter") << english << int(QPageSize::Letter) << en;
        QTest::newRow("Chinese, Letter") << chinese << int(QPageSize::Letter) << zh;
    }
    void factoryConfigurationAsPdf()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, pageSize);
        QFETCH(QStringList, texts);
        GuiSession s(locale);
        const Session &ws = *s.ws;
        const QString html =
            ReportContent::html(ws.document.data(), ws.reportHeading(), ws.settings.language);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"report.pdf"_s);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(ReportPrinter::writePdf(html, ReportContent::title(ws.settings.language), file,
                                        QPageSize::PageSizeId(pageSize)));
        file.close();
        const QStringList pages = pagesOf(pdf);
        QVERIFY(pages.size() >= 15);
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(footOf(pages[i]), QString::number(i + 1));

        const QString &title = texts[0];
        const QString &group = texts[1];
        const QString &frequency = texts[2];
        // Page 1: the heading, its numbers in the text layer, and the first channels.
        QVERIFY(pages[0].contains(title));
        QVERIFY(pages[0].contains(u"QJ615"_s));
        QVERIFY(pages[0].contains(u"25.6150 - 28.3050 MHz"_s));
        QVERIFY(pages[0].contains(u"CB EU, HF A"_s));
        QVERIFY(pages[0].contains(u"CB — "_s + group + u" EU"_s));
        QVERIFY(QRegularExpression(u"\\n *1 +26\\.96500 "_s).match(pages[0]).hasMatch());

        // Each group on a page of its own after the first, in order, with its table.
        int at = 0;
        for (const QString &name :
             {u"CB EU"_s, u"CB CE"_s, u"CB UK"_s, u"CB PL"_s, u"CB I2"_s, u"CB DE"_s, u"CB IN"_s,
              u"HF A"_s, u"HF B"_s, u"HF C"_s, u"HF D"_s, u"HF E"_s, u"HF F"_s}) {
            const QString heading = name.left(2) + u" — "_s + group + name.mid(2);
            while (at < pages.size() && !pages[at].contains(heading))
                ++at;
            QVERIFY2(at < pages.size(), qPrintable(heading));
            QVERIFY(pages[at].contains(frequency));
            QVERIFY(at == 0 || pages[at].count(u" — "_s) == 1);
        }
        // DE's channels 41..80 run onto the next page, under the heading row again.
        QVERIFY(pages.filter(QRegularExpression(u"\\n *80 +2\\d\\.\\d{5} "_s)).size() == 1);
        QVERIFY(pages.back().contains(texts[3]));
        QVERIFY(pages.back().contains(texts[4]));

        // The text layer holds the characters shown, not compatibility forms
        // such as the Kangxi radical "⽂" for "文".
        const QString raw = pagesOf(pdf, false).front();
        QVERIFY2(raw.contains(texts[5]), qPrintable(raw.left(80)));
    }

    // The tool bar's print button opens the preview; Export PDF writes the
    // file chosen, whole, and says so; without the print module each command
    // says so.
    void commands()
    {
        GuiSession s;
        MainWindow &w = *s.window;
        w.reports().setModuleFolder(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR"));
        w.toolButton(ToolButton::Print)->trigger();
        QWidget *preview = shownTopLevel("QPrintPreviewDialog");
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), u"QJ6150 configuration"_s);
        preview->close();

        w.action(MainCaptions::Entry::Print)->trigger();
        QWidget *print = shownTopLevel("QPrintDialog");
        QVERIFY(print);
        print->close();

        QTemporaryDir dir;
        s.prompts.queueFile(dir.filePath(u"archive"_s));
        w.action(MainCaptions::Entry::ExportPdf)->trigger();
        QCOMPARE(s.prompts.fileRequests().back().filter, u"PDF File (*.pdf)"_s);
        const QStringList pages = pagesOf(dir.filePath(u"archive.pdf"_s));
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.front().contains(u"QJ6150 configuration"_s));
        QCOMPARE(s.prompts.texts(), QStringList{u"The report was exported as PDF."_s});
        QCOMPARE(s.prompts.prompts().back().informativeText, dir.filePath(u"archive.pdf"_s));
        s.prompts.clear();

        // A folder in the way is no file to replace.
        QVERIFY(QDir(dir.path()).mkdir(u"taken.pdf"_s));
        s.prompts.queueFile(dir.filePath(u"taken.pdf"_s));
        w.action(MainCaptions::Entry::ExportPdf)->trigger();
        QCOMPARE(s.prompts.texts(), QStringList{u"file error."_s});

        QTemporaryDir empty;
        ReportCommands missing(*s.ws, s.prompts, w, empty.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no print module"_s));
        missing.preview();
        missing.exportPdf();
        QCOMPARE(s.prompts.texts().mid(1),
                 QStringList(2, u"Printing is not available: the print module is missing."_s));
    }

    // Where no printer can be reached (a Windows Qt without its printer
    // support), Print and Preview say so and point to the PDF, which is made.
    void noPrinterLeavesThePdf()
    {
        struct PdfOnly : ReportPrinter
        {
            bool canPrint() const override { return false; }
        };
        GuiSession s;
        MainWindow &w = *s.window;
        w.reports().setOutput(std::make_unique<PdfOnly>());
        w.action(MainCaptions::Entry::Print)->trigger();
        w.toolButton(ToolButton::Print)->trigger();
        QVERIFY(!shownTopLevel("QPrintDialog") && !shownTopLevel("QPrintPreviewDialog"));
        QCOMPARE(s.prompts.texts(),
                 QStringList(2, u"No printer can be used on this computer. Use File \u2192 "
                                "Export PDF... and print the PDF."_s));
        QTemporaryDir dir;
        s.prompts.queueFile(dir.filePath(u"report"_s));
        w.action(MainCaptions::Entry::ExportPdf)->trigger();
        QVERIFY(pagesOf(dir.filePath(u"report.pdf"_s)).front().contains(u"QJ6150"_s));
    }
};

QTEST_MAIN(TstReport)
#include "tst_report.moc"
