#include "core/rules/tones/toneoutput.h"
#include "gui/shell/reportoutput.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLibrary>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The modules the Windows program loads on demand, as it loads them from its
// folder: the sound card through waveOut (or, without a device, tones that
// pass in silence, said once), and the report as PDF, which needs no printer.
class TstWindowsModules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soundModulePlaysOrSaysWhyNot()
    {
        const auto create = reinterpret_cast<ToneOutput *(*)()>(
            resolve(u"qj6150audio"_s, "qj6150CreateToneOutput"));
        QVERIFY(create);
        const std::unique_ptr<ToneOutput> output(create());
        if (!output->canSound())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"play silently"_s));
        output->startTone(1000, 30);
        output->startTone(1200, 20); // said once
        output->silence();
        output->silence();
    }

    void pdfIsMadeWithoutAPrinter()
    {
        const auto create = reinterpret_cast<ReportOutput *(*)()>(
            resolve(u"qj6150print"_s, "qj6150CreateReportOutput"));
        QVERIFY(create);
        const std::unique_ptr<ReportOutput> printer(create());
        QBuffer pdf;
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        const QString html = u"<h1>QJ6150</h1><table><thead><tr><th>CH</th><th>频率</th></tr>"
                             "</thead><tr><td>1</td><td>26.965</td></tr></table>"_s;
        QVERIFY(printer->writePdf(html, u"Report"_s, pdf));
        QVERIFY(pdf.data().startsWith("%PDF-"));
        QVERIFY(pdf.data().contains("/Type /Page"));
    }

private:
    // A function of a module in the program folder, found as the program finds it.
    static QFunctionPointer resolve(const QString &module, const char *function)
    {
        QLibrary library(QDir(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR")).filePath(module));
        const QFunctionPointer found = library.resolve(function);
        if (!found)
            qWarning() << library.errorString();
        return found;
    }
};

QTEST_MAIN(TstWindowsModules)
#include "tst_windowsmodules.moc"
