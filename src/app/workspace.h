#pragma once

#include "app/portsettings.h"
#include "data/configuration.h"
#include "editors/channels/frequencyplan.h"
#include "i18n/language.h"
#include "i18n/noticequeue.h"
#include "i18n/textpair.h"
#include "link/comports.h"
#include "link/serialportsource.h"
#include "link/transferkind.h"
#include "link/versionmanager.h"
#include "support/dailylog.h"
#include "support/inifile.h"

#include <QObject>
#include <QString>
#include <memory>

// Everything the program holds for the whole run: the edited configuration and
// its file staging copy, the interface language, the band, the port and the
// folders. The start procedure creates it; windows and commands get it by
// reference, so a test can build as many as it needs.
class Workspace : public QObject
{
    Q_OBJECT

public:
    static constexpr auto kSettingsSection = "language";

    explicit Workspace(QObject *parent = nullptr);
    ~Workspace() override;

    // Folders: the program's own and its parent, where the settings and the
    // version file live.
    QString ProgramFolder;
    QString BaseFolder;
    QString ProgramFileName; // the executable's own file name, for starting other releases
    IniFile settingsIni;
    DailyLog dailyLog;

    Language LanguageIndex = Language::English;
    Language SystemLanguage = Language::English;
    Language AppliedLanguageIndex = Language::English;

    PortSettings Ports;
    bool IsFirstRun = false;
    bool BatchWriteVisible = false;

    QString ModelName;
    QString ActiveModelName;
    QString ActiveVersionText;
    QString BandText;
    BandLimits Limits;

    // 0 during start-up; 12 once the main window has loaded.
    int GroupCount = 0;

    QString CurrentFilePath;
    bool Untitled = true;

    NoticeQueue Notices;
    VersionManager Versions;

    TransferKind Transfer = TransferKind::Idle;

    // Where the serial ports come from, and the built-in demo radio's device
    // while it runs (listed as COM200).
    std::shared_ptr<SerialPortSource> PortSource = std::make_shared<SystemSerialPortSource>();
    QString DemoRadioDevice;

    std::vector<ComPorts::Entry> comPorts() const
    {
        return ComPorts::list(settingsIni, *PortSource, DemoRadioDevice);
    }
    QString deviceForPort(int number) const
    {
        return ComPorts::deviceFor(number, settingsIni, *PortSource, DemoRadioDevice);
    }

    // Set while the channel window is open; other parts refresh its rows only then.
    bool ChannelWindowOpen = false;

    Configuration WorkingData;
    Configuration FileImage;

    QString text(const TextPair &pair) const { return pair.text(LanguageIndex); }

    // Sets the band text and the limits read from it.
    void setBandText(const QString &bandText);
    // Sets the band text of `band` (0 CB, anything else HF).
    void setBandFromNumber(int band) { setBandText(FrequencyPlan::BandTextOf(band)); }
    double BandLower() const { return Limits.lower; }
    double BandUpper() const { return Limits.upper; }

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

    // Writes a key of section "language" in the settings ini.
    bool writeSetting(const QString &key, const QString &value) const;
    QString readSetting(const QString &key) const;

Q_SIGNALS:
    // The main window's title and captions should be rebuilt.
    void titleChanged();
    // A grid row of the shown band and group changed outside the channel window.
    void channelRowChanged(int row);
    // A group's work channel was corrected while the channel window is open:
    // the window rebuilds its work-channel list.
    void workChannelsChanged(int band, int group);
};
