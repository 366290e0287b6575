#pragma once

#include "core/data/configurationdocument.h"
#include "core/data/frequencyplan.h"
#include "core/exchange/reportcontent.h"
#include "core/radio/linksession.h"

#include <QObject>
#include <QString>

class PromptService;

// The whole run: the session (folders, settings ini, language, port, band) and
// the document being edited. The start procedure creates it; windows and
// commands get it by reference, so a test can build as many as it needs. The
// core below gets the session part or the document, never the Workspace.
class Workspace : public QObject, public LinkSession
{
    Q_OBJECT

public:
    explicit Workspace(QObject *parent = nullptr);
    ~Workspace() override;

    Language SystemLanguage = Language::English;
    Language AppliedLanguageIndex = Language::English;

    bool IsFirstRun = false;
    bool BatchWriteVisible = false;

    QString ModelName = QStringLiteral("QJ615");

    ConfigurationDocument Document;

    // "QJ6150[<band>][File Name:<file>]" in the interface language.
    QString mainTitle() const;
    // The file name part of the current data file path.
    QString currentFileName() const;

    FrequencyPlan::Rules frequencyRules(PromptService &prompts) const
    {
        return {Limits, prompts, LanguageIndex};
    }
    // The rules of one group's channel plan, for typed frequencies.
    FrequencyPlan::Rules frequencyRules(PromptService &prompts, int band, int group) const
    {
        return {FrequencyPlan::PlanOf(band, group), prompts, LanguageIndex};
    }

    // Makes the band text follow the edited data's band (after an undo, a
    // read or an open) and tells the title.
    void followDocumentBand();
    // Shows `band` (0 CB, 1 HF) in the channel views. The band shown is view
    // state: no undo step, but the views of the band and the title follow.
    void showBand(int band);

    // The report's heading: the file, model and band, and today's date.
    ReportContent::Heading reportHeading() const;

Q_SIGNALS:
    // The main window's title and captions should be rebuilt.
    void titleChanged();
};
