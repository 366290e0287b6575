#pragma once

#include "core/data/configurationdocument.h"
#include "core/data/datacontext.h"
#include "core/data/datafiles.h"
#include "core/data/dataprofile.h"
#include "core/data/defaultdata.h"
#include "core/data/frequencyplan.h"
#include "core/data/programsettings.h"
#include "core/data/versionmanager.h"
#include "core/exchange/reportcontent.h"
#include "core/radio/ports/linksession.h"

#include <QObject>
#include <QString>

class PromptService;

// The whole run, as a few owned parts: the program's settings (ini, folders,
// language), the profile of the data being edited (model, band), the version
// pairing, the link's state and the document. The start procedure creates it;
// windows and commands get it by reference, so a test can build as many as it
// needs. The core below gets the part it needs, never the Session.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);
    ~Session() override;

    // The radio model this program programs.
    static QString modelName() { return QStringLiteral("QJ615"); }

    ProgramSettings settings;
    DataProfile profile;
    VersionManager versions;
    LinkSession link{settings, profile, versions};
    ConfigurationDocument document;
    // Write to Group of Radios is offered.
    bool batchWriteVisible = false;

    // What opening, saving and the defaults need.
    DataContext dataContext() { return {settings, profile, versions}; }
    // The data files and the defaults of the document.
    DataFiles dataFiles() { return DataFiles(document, dataContext()); }
    DefaultData defaults() { return DefaultData(document, dataContext()); }

    // "QJ6150[<band>][File Name:<file>[*]]" in the interface language; data
    // that belongs to no file is "(not saved)".
    QString mainTitle() const;
    // The file name part of the current data file path.
    QString currentFileName() const;
    // Where an export of the configuration goes unless the user says
    // otherwise: its own name with `suffix`, beside its data file, or in the
    // home folder while it has no file of its own (read, a backup, new).
    QString proposedExportPath(const QString &suffix) const;

    FrequencyPlan::Rules frequencyRules(PromptService &prompts) const
    {
        return {profile.limits, prompts, settings.language};
    }
    // The rules of one group's channel plan, for typed frequencies.
    FrequencyPlan::Rules frequencyRules(PromptService &prompts, int band, int group) const
    {
        return {FrequencyPlan::PlanOf(band, group), prompts, settings.language};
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
    // A short note for the status bar (a tone that cannot sound, channels a
    // change cleared, a setting that is not what its key takes), said without
    // a message box.
    void statusNotice(const QString &text);
};
