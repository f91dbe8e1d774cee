// almanor: the encyclopedia of personalities.
#include <QApplication>
#include <QCoreApplication>

#include "almanor/app/almanorapp.h"
#include "almanor/settings/settings.h"
#include "common/datafolder.h"
#include "common/qtdialogs.h"
#include "common/screenfit.h"
#include "common/settingsstore.h"
#include "common/toolkittranslation.h"
#include "common/windowhelpers.h"

#include "almanor/app/startup.h"
#include "almanor/mainwindow/mainwindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almanor"));
    // The toolkit's own dialogs (the photo and colour choosers) and the
    // context menus of text boxes speak Czech too.
    installToolkitTranslation(app);
    installWindowAccessibility();
    // Every window opens no larger than the screen it opens on.
    installWindowFitting();

    QtDialogs dialogs(QStringLiteral("Almanor"));
    SettingsStore store(kAlmanorApplication);
    // The program folder when it holds the databases and may be written;
    // installed for the whole system, the user's own data folder.
    const DataFolderChoice folder = chooseDataFolder(QCoreApplication::applicationDirPath());
    if (!folder.problem.isEmpty())
        static_cast<Dialogs&>(dialogs).message(folder.problem, MsgButtons::Ok, MsgIcon::Exclamation);
    AlmanorApp program(folder.folder, dialogs, store);

    Startup startup(program, folder);
    startup.run();
    QObject::connect(startup.mainWindow(), &MainWindow::programEnds, &app, &QApplication::quit);
    return app.exec();
}
