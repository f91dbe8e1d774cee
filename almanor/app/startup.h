#pragma once
// The start of the main program: the splash window, the settings, the main
// window with the start database, and the main window shown at the first
// tick of the splash timer. A start on another data folder than the last
// start's says so once.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "almanor/mainwindow/splash.h"
#include "common/datafolder.h"

class AlmanorApp;
class MainWindow;

class Startup : public QObject {
    Q_OBJECT
public:
    // folder: how the program's data folder was chosen; a start without a
    // chosen folder (folder.folder empty) neither tells nor remembers one.
    explicit Startup(AlmanorApp& app, DataFolderChoice folder = {}, QObject* parent = nullptr);
    ~Startup() override;

    // How long the splash window stands before the main window shows.
    void setSplashInterval(int ms) { m_splashInterval = ms; }

    // Shows the splash, takes the steps of a start (the settings, the main
    // window, the start database) and starts the splash timer.
    void run();
    // The steps of a start without the splash: the settings with their
    // colours, the message about another data folder, the recent persons,
    // the main window in the state it was left in and the start database
    // loaded. Tests open the program so.
    MainWindow& open();

    // The main window over app with the commands of every folder and its
    // own, as a start makes it.
    static std::unique_ptr<MainWindow> makeMainWindow(AlmanorApp& app);

    MainWindow* mainWindow() const { return m_main.get(); }
    // The main window, from now on the caller's.
    std::unique_ptr<MainWindow> takeMainWindow();
    SplashWindow* splash() const { return m_splash.data(); }

Q_SIGNALS:
    void mainWindowShown();

private:
    // The steps of a start up to the load of the start database.
    void openMainWindow();
    // Tells when the data come from another folder than at the last start,
    // and remembers this start's folder.
    void tellDataFolderChange();

    AlmanorApp& m_app;
    const DataFolderChoice m_folder;
    std::unique_ptr<MainWindow> m_main;
    QPointer<SplashWindow> m_splash; // closed by the main window at its first activation
    QTimer m_splashTimer;
    int m_splashInterval = 4000; // ms
};
