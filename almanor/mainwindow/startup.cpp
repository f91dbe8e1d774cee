/*
 * Puts up the splash first, then loads settings and data behind it, and lets a one-shot timer
 * bring the main window forward.
 */
#include "mainwindow/startup.h"

#include <QApplication>

#include "common/windowcolours.h"
#include "mainwindow/almanorapp.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/splash.h"

Startup::Startup(AlmanorApp& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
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

Startup::~Startup()
{
    delete m_splash.data();
}

void Startup::run()
{
    m_splash = new SplashWindow;
    m_splash->show();
    // Paints the splash now; the loading below keeps the event loop from doing it.
    QApplication::processEvents();

    m_app.settings().load(m_app.settingsStore());
    WindowColours::setScheme(m_app.settings().colourScheme());
    m_app.recent().read();

    m_main = std::make_unique<MainWindow>(m_app);
    m_main->setSplash(m_splash);
    m_main->applyLoadState();

    // Started before the load, so loading time counts towards the interval: a load of 1500 ms
    // leaves 2500 of the 4000.
    m_splashTimer.start(splashInterval);
    m_main->loadStartDatabase();
}
