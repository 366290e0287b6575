/*
 * Starts the windowed program: it sets the application's identity, builds the workspace from the
 * executable's folder, loads the window icon from that folder's PIC directory, then shows the main
 * window with message-box prompts and runs the event loop.
 */
#include "app/mainwindow.h"
#include "app/messageboxprompts.h"
#include "app/startup.h"
#include "app/workspace.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QJ6150"));
    QApplication::setOrganizationName(QStringLiteral("QJ6150"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    StartOptions options;
    options.programFolder = QApplication::applicationDirPath();
    const auto workspace = startWorkspace(options);
    QApplication::setWindowIcon(QIcon(QPixmap(
        QDir(workspace->ProgramFolder).filePath(QStringLiteral("PIC/qj6150-48.png")), "PNG")));

    // The lambda reads the workspace's language each time it is called, so a later change of
    // language is seen by the prompts.
    MessageBoxPrompts prompts([&ws = *workspace] { return ws.LanguageIndex; });
    MainWindow window(*workspace, prompts);
    // The window's constructor needs the prompts, so their parent widget can only be given once
    // the window exists.
    prompts.setParentWidget(&window);
    window.show();
    // The start-up benchmark measures the time to a shown window and ends here.
    if (qEnvironmentVariableIsSet("QJ_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
