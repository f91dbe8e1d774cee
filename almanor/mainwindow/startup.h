#pragma once
// The start of the main program: the splash window, the settings, the main
// window with the start database, and the main window shown at the first
// tick of the splash timer.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class AlmanorApp;
class MainWindow;
#include "mainwindow/splash.h"

class Startup : public QObject {
    Q_OBJECT
public:
    explicit Startup(AlmanorApp& app, QObject* parent = nullptr);
    ~Startup() override;

    int splashInterval = 4000; // ms

    // Shows the splash, reads the settings, loads the main window and the
    // start database and starts the splash timer.
    void run();

    MainWindow* mainWindow() const { return m_main.get(); }
    SplashWindow* splash() const { return m_splash.data(); }

Q_SIGNALS:
    void mainWindowShown();

private:
    AlmanorApp& m_app;
    std::unique_ptr<MainWindow> m_main;
    QPointer<SplashWindow> m_splash; // closed by the main window at its first activation
    QTimer m_splashTimer;
};
