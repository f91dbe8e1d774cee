// almanor: the encyclopedia of personalities.
#include <QApplication>
#include <QCoreApplication>

#include "common/qtdialogs.h"
#include "common/settingsstore.h"
#include "database/appstate.h"
#include "settings/settings.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almanor"));

    QtDialogs dialogs(QStringLiteral("Almanor"));
    SettingsStore store(kAlmanorApplication);
    AppState state(QCoreApplication::applicationDirPath(), dialogs, store);

    Startup startup(state);
    startup.run();
    QObject::connect(startup.mainWindow(), &MainWindow::programEnds, &app, &QApplication::quit);
    return app.exec();
}
