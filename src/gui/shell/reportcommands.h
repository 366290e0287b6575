#pragma once

#include "gui/shell/reportoutput.h"

#include <QString>
#include <memory>

class PromptService;
class QWidget;
class Session;

// File -> Print, Print Preview and Export PDF: the session's report handed to
// the print module, which is loaded on the first of them.
class ReportCommands
{
public:
    // `moduleFolder` holds the print module; empty for the program's folder.
    ReportCommands(Session &session, PromptService &prompts, QWidget &window,
                   QString moduleFolder = {});
    ~ReportCommands();

    // Where the module is looked for; only before the first command.
    void setModuleFolder(const QString &folder) { m_moduleFolder = folder; }
    // An output to use instead of the module's (a system without a printer).
    void setOutput(std::unique_ptr<ReportOutput> output)
    {
        m_output = std::move(output);
        m_tried = true;
    }

    void print();
    void preview();
    // Asks for a file name, then writes the PDF whole or not at all.
    void exportPdf();

    static constexpr auto kModuleName = "qj6150print";

private:
    ReportOutput *output();
    QString html() const;
    QString title() const;

    Session &m_session;
    PromptService &m_prompts;
    QWidget &m_window;
    QString m_moduleFolder;
    bool m_tried = false;
    std::unique_ptr<ReportOutput> m_output;
};
