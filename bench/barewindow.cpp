// The reference of the start-up benchmark: a bare Qt main window, shown and
// ended the same way as the application.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(967, 700);
    window.show();
    if (qEnvironmentVariableIsSet("QJ_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
