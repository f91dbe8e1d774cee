/*
 * Takes the program from nothing to a shown main window. The settings are read first, since the
 * colours, the message about the data folder and the window all draw on them. With the splash, the
 * window is built and loaded while still hidden, and a single-shot timer shows it; without the
 * splash, the caller gets the window unshown.
 */
#include "almanor/app/startup.h"

#include <QApplication>

#include "almanor/app/almanorapp.h"
#include "almanor/app/maincommands.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/splash.h"
#include "common/dialogs.h"
#include "common/settingsstore.h"
#include "common/windowcolours.h"

Startup::Startup(AlmanorApp& app, DataFolderChoice folder, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_folder(std::move(folder))
{
    m_splashTimer.setSingleShot(true);
    connect(&m_splashTimer, &QTimer::timeout, this, [this] {
        m_main->show();
        m_main->raise();
        m_main->activateWindow();
        // Where the desktop never activates the new window (focus stealing
        // prevention), the splash must not stay over it.
        QTimer::singleShot(1500, this, [this] {
            // The pointer is null by now if the splash was already deleted, as when the main
            // window was activated in time.
            if (m_splash)
                m_splash->close();
        });
        Q_EMIT mainWindowShown();
    });
}

Startup::~Startup()
{
    delete m_splash.data();
}

void Startup::run()
{
    m_splash = new SplashWindow;
    m_splash->show();
    // Lets the splash paint before the steps below keep the event loop busy.
    QApplication::processEvents();

    openMainWindow();
    m_main->setSplash(m_splash);

    // Started before the load, so loading counts towards the interval. The tick needs the event
    // loop to be delivered.
    m_splashTimer.start(m_splashInterval);
    m_main->loadStartDatabase();
}

std::unique_ptr<MainWindow> Startup::takeMainWindow()
{
    // Leaves m_main null, so mainWindow() returns null from here on.
    return std::move(m_main);
}

MainWindow& Startup::open()
{
    openMainWindow();
    m_main->loadStartDatabase();
    return *m_main;
}

void Startup::openMainWindow()
{
    m_app.settings().load(m_app.settingsStore());
    WindowColours::setScheme(m_app.settings().colourScheme());
    // Needs the loaded settings, because it compares this start's folder with lastDataFolder.
    tellDataFolderChange();
    m_app.recent().read();

    m_main = makeMainWindow(m_app);
    m_main->applyLoadState();
}

std::unique_ptr<MainWindow> Startup::makeMainWindow(AlmanorApp& app)
{
    return std::make_unique<MainWindow>(
        app.mainWindow(), [&app](MainWindow& main, CommandRegistry& registry, const CommandWindow& window) {
            new MainCommands(app, main, registry, window);
        });
}

void Startup::tellDataFolderChange()
{
    if (m_folder.folder.isEmpty())
        return;
    Settings& settings = m_app.settings();
    const QString message = dataFolderChangeMessage(settings.lastDataFolder, m_folder);
    if (!message.isEmpty())
        m_app.dialogs().message(message, MsgButtons::Ok, MsgIcon::Information);
    // Remembered even when there was nothing to tell. A start on the same folder writes nothing.
    if (settings.lastDataFolder != m_folder.folder) {
        settings.lastDataFolder = m_folder.folder;
        settings.save(m_app.settingsStore(), QStringLiteral("SlozkaDat"));
        m_app.settingsStore().sync();
    }
}
