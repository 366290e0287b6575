/*
 * Starts the desktop program. It sets the translation folder and the application's identity,
 * parses the command line, starts the session from the program's folder and may start simulated
 * radios on the session's link. It then shows the main window and runs the event loop.
 * --demo-radios is checked before --demo-radio, so when both are given only the group starts, and
 * the --demo-fault values are applied only to that group. When a simulator fails to start, its
 * error is printed to stderr and the window opens anyway.
 */
#include "core/i18n/catalogues.h"
#include "core/radio/simulator/demoradio.h"
#include "core/radio/simulator/demoradios.h"
#include "core/session/session.h"
#include "core/session/startup.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/messageboxprompts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The QApplication must exist before applicationDirPath is read and before the parser
    // processes the arguments.
    QApplication app(argc, argv);
    // The texts of the language shown come from the catalogues beside the program.
    Catalogues::setFolder(QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s));
    QApplication::setApplicationName(u"QJ6150"_s);
    QApplication::setOrganizationName(u"QJ6150"_s);
    QApplication::setApplicationVersion(u"1.0.0"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"QJ6150 radio programming software"_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demoRadio(
        u"demo-radio"_s, u"Start a simulated radio, listed as COM200 in the port dialog."_s);
    parser.addOption(demoRadio);
    const QCommandLineOption demoRadios(
        u"demo-radios"_s, u"Start N simulated radios, listed as COM200 upward."_s, u"N"_s);
    const QCommandLineOption demoFault(u"demo-fault"_s,
                                       u"COMn=KIND: a demo radio fails (silent, stop:N, model, "
                                       u"firmware, drop, cable) or is followed "
                                       "by N more (swap:N)."_s,
                                       u"COMn=KIND"_s);
    parser.addOptions({demoRadios, demoFault});
    // process() acts on --help and --version and on unknown options by printing and ending the
    // program, so the code below runs only with valid arguments.
    parser.process(app);

    StartOptions options;
    options.programFolder = QApplication::applicationDirPath();
    options.programFileName = QFileInfo(QApplication::applicationFilePath()).fileName();
    // The session is started from the program's folder and file name; the icon below is then read
    // from the program folder recorded in the session's settings.
    const auto workspace = startSession(options);
    QApplication::setWindowIcon(QIcon(QPixmap(
        QDir(workspace->settings.folders.program).filePath(u"PIC/qj6150-48.png"_s), "PNG")));

    // The demo radio answers at the speed of a real 9600-baud cable, holding the
    // factory configuration until something is written to it.
    DemoRadio demo(workspace->link);
    // Both simulators are built on the session's link whatever the options say, and they live
    // until main returns; the options only decide which one is started.
    DemoRadios group(workspace->link);
    if (parser.isSet(demoRadios)) {
        QString error;
        // The count is parsed with toInt, so a value that is not a number arrives as 0. Whether
        // that can start is up to start, which fills in error.
        if (!group.start(parser.value(demoRadios).toInt(), true, &error))
            QTextStream(stderr) << "The demo radios cannot start: " << error << '\n';
        // Each --demo-fault value is applied in turn. A spec that fails is reported and the
        // remaining specs are still applied.
        for (const QString &spec : parser.values(demoFault)) {
            if (!group.applyFault(spec, &error))
                QTextStream(stderr) << error << '\n';
        }
    } else if (parser.isSet(demoRadio)) {
        QString error;
        if (!demo.startWithFactoryConfiguration(true, &error))
            QTextStream(stderr) << "The demo radio cannot start: " << error << '\n';
    }

    // The lambda reads the language from the session's settings each time it is called, so a
    // language changed after start-up is used by the prompts shown later.
    MessageBoxPrompts prompts([&session = *workspace] { return session.settings.language; });
    MainWindow window(*workspace, prompts);
    // The parent is set once the window exists, because the window itself is built with these
    // prompts.
    prompts.setParentWidget(&window);
    window.show();
    // The start-up benchmark measures the time to a shown window and ends here.
    if (qEnvironmentVariableIsSet("QJ_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    // When QJ_EXIT_WHEN_SHOWN is set, the zero-delay quit queued above runs once the loop starts,
    // so exec returns soon after the window is shown.
    return QApplication::exec();
}
