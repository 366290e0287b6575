#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Where the program keeps what it writes: the settings ini and the daily logs.
// A run tree its user can write (a portable install, the build tree) keeps
// both inside itself: <base>/language/mysetup.ini and the program folder. A
// run tree that cannot be written (/opt, a read-only copy) or that a package
// installed (it carries kInstalledMarker, whoever runs the program, root
// included) sends them to the user's own folders instead. When those cannot
// be made either, nothing is kept: the settings are read (from the run tree's
// ini, when it has one) but not written, no log is written, and notice() says
// so in one line. Version.ini, Init/ and PIC/ are always read from the run
// tree and are not this class's business.
class StateLocation
{
public:
    // The per-user folders: settings (configuration) and logs (state data).
    struct UserFolders
    {
        QString config;
        QString data;
    };

    using WritableProbe = std::function<bool(const QString &folder)>;

    // The file an installed tree carries in its base folder. The tree then
    // belongs to the package manager: nothing is ever written into it.
    static constexpr auto kInstalledMarker = "installed-tree";
    static bool isInstalledTree(const QString &baseFolder);

    // The folders the desktop program gets from QStandardPaths as
    // AppConfigLocation and AppLocalDataLocation. They are built from the
    // generic locations with the program's names, so the command-line
    // companion, whose application name differs, shares them.
    static UserFolders userFolders();

    // True when `folder` is an existing folder the current user may create files in.
    static bool isWritableFolder(const QString &folder);

    static StateLocation resolve(const QString &baseFolder, const QString &programFolder,
                                 const UserFolders &user = userFolders(),
                                 const WritableProbe &writable = &isWritableFolder);

    bool perUser() const { return m_perUser; }
    // The ini read; written only when settingsWritable(). Empty when there is none.
    QString settingsPath() const { return m_settingsPath; }
    bool settingsWritable() const { return m_settingsWritable; }
    // Empty when no log is kept.
    QString logFolder() const { return m_logFolder; }

    // For per-user state: creates the settings and logs folders and, when the
    // user has no settings ini yet, copies the run tree's one (when it has
    // one) so shipped settings carry over. Nothing to do for a writable run
    // tree. A folder that cannot be made is given up (see notice()); false
    // when something could not be made.
    bool prepare();

    // One line for the log: where the settings and the logs go, and why.
    QString description() const;
    // One line for the user when settings or logs are not kept: what, and
    // each place tried with the system's reason. Empty when both are kept.
    QString notice() const;

    // Largest settings ini copied into the user's folder; a bigger one is not ours.
    static constexpr qint64 kMaxSettingsBytes = 1 << 20;

private:
    bool copyRunTreeSettings() const;
    void giveUpSettings(const QString &reason);

    bool m_perUser = false;
    bool m_settingsWritable = true;
    QString m_settingsPath;
    QString m_logFolder;
    QString m_runTreeSettingsPath; // the run tree's own ini, copied for a per-user start
    QString m_runTree;             // the base folder
    QString m_runTreeReason;       // why it is not used ("is installed"); empty when it is
    bool m_settingsLost = false;
    bool m_logsLost = false;
    QStringList m_tried; // the places that failed, with the reason
};
