#pragma once

#include <QString>
#include <functional>

// Where the program keeps what it writes: the settings ini and the daily logs.
// A run tree its user can write (a portable install, the build tree) keeps
// both inside itself: <base>/language/mysetup.ini and the program folder. A
// run tree that cannot be written (/usr, /opt, a package) sends them to the
// user's own folders instead. Version.ini, Init/ and PIC/ are always read from
// the run tree and are not this class's business.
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
    QString settingsPath() const { return m_settingsPath; }
    QString logFolder() const { return m_logFolder; }

    // For per-user state: creates the logs folder and, when the user has no
    // settings ini yet, copies the run tree's one (when it has one) so shipped
    // settings carry over. Nothing to do for a writable run tree. False when a
    // folder or the copy could not be made; the program then starts without them.
    bool prepare() const;

    // One line for the log: where the settings and the logs go, and why.
    QString description() const;

    // Largest settings ini copied into the user's folder; a bigger one is not ours.
    static constexpr qint64 kMaxSettingsBytes = 1 << 20;

private:
    bool m_perUser = false;
    QString m_settingsPath;
    QString m_logFolder;
    QString m_runTreeSettingsPath; // the run tree's own ini, copied for a per-user start
};
