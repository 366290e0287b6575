#pragma once

#include "data/configurationdocument.h"
#include "data/frequencyplan.h"
#include "link/linksession.h"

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

Q_SIGNALS:
    // The main window's title and captions should be rebuilt.
    void titleChanged();
};
