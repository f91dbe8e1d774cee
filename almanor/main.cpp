// almanor: the encyclopedia of personalities.
#include <QApplication>
#include <QCoreApplication>

#include "appstate.h"
#include "dialogs.h"
#include "settings.h"
#include "settingsstore.h"

#ifdef ALMANOR_HAS_MAINWINDOW
#include "mainwindow.h"
#include "startup.h"
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almanor"));

    QtDialogs dialogs(QStringLiteral("Almanor"));
    SettingsStore store(kAlmanorApplication);
    AppState state(QCoreApplication::applicationDirPath(), dialogs, store);

#ifdef ALMANOR_HAS_MAINWINDOW
    Startup startup(state);
    // Commands of the other subsystems join the main window here, through
    // startup.readRecentPersons and startup.attachMainWindow.
    startup.run();
    QObject::connect(startup.mainWindow(), &MainWindow::programEnds, &app, &QApplication::quit);
    return app.exec();
#else
    return 0;
#endif
}
