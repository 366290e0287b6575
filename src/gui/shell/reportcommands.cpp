/*
 * Carries out print, print preview and PDF export of the session's report through a ReportOutput,
 * which a factory function in the print module creates the first time any command needs it.
 * output() remembers the outcome through m_tried, including a failure, so the module is looked for
 * only once, and each later command then just tells the user that printing is unavailable. html
 * and title rebuild the report from the session's document and language on every call.
 */
#include "gui/shell/reportcommands.h"

#include "core/exchange/reportcontent.h"
#include "core/i18n/messagetable.h"
#include "core/session/exportfile.h"
#include "core/session/session.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

using CreateReportOutput = ReportOutput *(*)();

const UiText &noPrinting()
{
    static const UiText text =
        QJ_TR("ReportCommands", "Printing is not available: the print module is missing.");
    return text;
}

const UiText &noPrinter()
{
    static const UiText text =
        QJ_TR("ReportCommands", "No printer can be used on this computer. Use File \u2192 Export "
                                "PDF... and print the PDF.");
    return text;
}

const UiText &pdfFilter()
{
    static const UiText text = QJ_TR("ReportCommands", "PDF File (*.pdf)");
    return text;
}

const UiText kPdfExported = QJ_TR("ReportCommands", "The report was exported as PDF.");

} // namespace

ReportCommands::ReportCommands(Session &session, PromptService &prompts, QWidget &window,
                               QString moduleFolder)
    : m_session(session), m_prompts(prompts), m_window(window),
      m_moduleFolder(std::move(moduleFolder))
{
}

ReportCommands::~ReportCommands() = default;

// The first call resolves the module, and every later call returns the cached pointer, even when
// it is null. setOutput sets m_tried, so the module is then never loaded.
ReportOutput *ReportCommands::output()
{
    if (m_tried)
        return m_output.get();
    m_tried = true;
    // An empty folder means the folder of the running program.
    const QString folder =
        m_moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_moduleFolder;
    // The module stays loaded for the rest of the run.
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kModuleName)));
    // resolve loads the library itself. When the file cannot be loaded or the symbol is absent, it
    // returns null and errorString says why.
    const auto create =
        reinterpret_cast<CreateReportOutput>(module.resolve("qj6150CreateReportOutput"));
    if (!create) {
        qCWarning(lcApp).noquote() << "no print module:" << module.errorString();
        return nullptr;
    }
    // m_output owns the created output from here on.
    m_output.reset(create());
    return m_output.get();
}

QString ReportCommands::html() const
{
    return ReportContent::html(m_session.document.data(), m_session.reportHeading(),
                               m_session.settings.language);
}

QString ReportCommands::title() const
{
    return ReportContent::title(m_session.settings.language);
}

void ReportCommands::print()
{
    ReportOutput *out = output();
    // Two distinct messages are shown: the module is missing, or the module is present but there
    // is no printer.
    if (!out)
        m_prompts.tell(m_session.settings.text(noPrinting()));
    else if (!out->canPrint())
        m_prompts.tell(m_session.settings.text(noPrinter()));
    else
        out->print(&m_window, html(), title());
}

void ReportCommands::preview()
{
    ReportOutput *out = output();
    if (!out)
        m_prompts.tell(m_session.settings.text(noPrinting()));
    else if (!out->canPrint())
        m_prompts.tell(m_session.settings.text(noPrinter()));
    else
        out->preview(&m_window, html(), title());
}

void ReportCommands::exportPdf()
{
    ReportOutput *out = output();
    // canPrint is not checked here, since a PDF can be made without a printer.
    if (!out) {
        m_prompts.tell(m_session.settings.text(noPrinting()));
        return;
    }
    // The name, a refused target and the replace question, as every export.
    const auto path =
        ExportFile::choose(m_session, m_prompts, m_session.settings.text(pdfFilter()), u".pdf"_s);
    if (!path)
        return;
    // Fetched once, this text serves both failure paths below.
    const QString fileError = MessageTable::text(Message::FileError, m_session.settings.language);
    // Made in memory, then written whole or not at all by the checked writer.
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !out->writePdf(html(), title(), buffer)) {
        qCWarning(lcApp).noquote() << "PDF not made:" << *path;
        m_prompts.tell(fileError);
        return;
    }
    // The writer's failure text becomes the informative text of the message.
    if (const auto failure = SafeFile::write(*path, buffer.data())) {
        qCWarning(lcApp).noquote() << "PDF not written:" << failure->text();
        m_prompts.ask({fileError, PromptButtons::Ok, PromptIcon::None, failure->text()});
        return;
    }
    // On success, the exported file's path is shown under the message.
    m_prompts.ask(
        {m_session.settings.text(kPdfExported), PromptButtons::Ok, PromptIcon::None, *path});
}
