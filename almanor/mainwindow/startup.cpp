/*
 * Runs the start in a fixed order: splash, settings, colours, the data folder message, main
 * window, start database. A single-shot timer started before the database loads then shows the
 * main window and emits mainWindowShown().
 */
#include "mainwindow/startup.h"

#include <QApplication>

#include "common/dialogs.h"
#include "common/settingsstore.h"
#include "common/windowcolours.h"
#include "mainwindow/almanorapp.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/splash.h"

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
            if (m_splash)
                m_splash->close();
        });
        Q_EMIT mainWindowShown();
    });
}

// The splash has no parent, so it is deleted here; the QPointer is null if it has already gone.
Startup::~Startup()
{
    delete m_splash.data();
}

void Startup::run()
{
    m_splash = new SplashWindow;
    m_splash->show();
    // Lets the splash paint before the work below occupies the event loop.
    QApplication::processEvents();

    m_app.settings().load(m_app.settingsStore());
    WindowColours::setScheme(m_app.settings().colourScheme());
    tellDataFolderChange();
    m_app.recent().read();

    m_main = std::make_unique<MainWindow>(m_app);
    m_main->setSplash(m_splash);
    m_main->applyLoadState();

    // Started before the load, so that loading time counts towards the interval; the timeout is
    // handled only once events are processed.
    m_splashTimer.start(splashInterval);
    m_main->loadStartDatabase();
}

void Startup::tellDataFolderChange()
{
    if (m_folder.folder.isEmpty())
        return;
    Settings& settings = m_app.settings();
    // Needs the loaded settings, and must come before lastDataFolder is overwritten below.
    const QString message = dataFolderChangeMessage(settings.lastDataFolder, m_folder);
    if (!message.isEmpty())
        m_app.dialogs().message(message, MsgButtons::Ok, MsgIcon::Information);
    if (settings.lastDataFolder != m_folder.folder) {
        settings.lastDataFolder = m_folder.folder;
        settings.save(m_app.settingsStore(), QStringLiteral("SlozkaDat"));
        m_app.settingsStore().sync();
    }
}
