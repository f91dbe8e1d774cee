#include "mainwindow/startup.h"

#include <QApplication>

#include "common/windowcolours.h"
#include "database/appstate.h"
#include "database/recentpersons.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/splash.h"

Startup::Startup(AppState& state, QObject* parent)
    : QObject(parent)
    , m_state(state)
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
    QApplication::processEvents();

    m_state.settings.load(m_state.settingsStore);
    WindowColours::setScheme(m_state.settings.colourScheme());
    m_state.RecentPersons = ReadRecentPersons(m_state.memoryFilePath());

    m_main = std::make_unique<MainWindow>(m_state);
    m_main->setSplash(m_splash);
    m_main->applyLoadState();

    m_splashTimer.start(splashInterval);
    m_main->LoadStartDatabase();
}
