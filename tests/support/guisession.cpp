/*
 * Starts a program session and its main window on a fresh TestTree, with per-user settings in
 * their own temporary directory; the destructor drops the window before the other members.
 */
#include "support/guisession.h"

#include "core/session/session.h"

#include <QCoreApplication>
#include <QSettings>

GuiSession::GuiSession(const QLocale &locale)
{
    QCoreApplication::setOrganizationName(QStringLiteral("QJ6150"));
    QCoreApplication::setApplicationName(QStringLiteral("QJ6150"));
    // Both formats are pointed at the temporary directory before the session starts, so nothing it
    // reads or writes touches the real user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_userSettings.path());
    tree.installReleaseData();
    ws = tree.start(locale);
    window = std::make_unique<MainWindow>(*ws, prompts);
}

GuiSession::~GuiSession()
{
    // The window goes first: its editors refer to the workspace.
    window.reset();
}
