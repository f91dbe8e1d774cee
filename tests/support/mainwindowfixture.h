#pragma once
// The main program over a fresh program folder (ProgramFixture with the
// program's AlmanorApp) and its main window, as every test of the main
// window builds them: no modal window blocks (the window runner records
// their object names and lets a test act in them); the window opened by the
// start's own steps without the splash (Startup::open: the settings with
// their colour scheme and the recent persons read from the temporary store
// and folder, the start database loaded).
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <memory>

#include "almanor/app/almanorapp.h"
#include "almanor/app/startup.h"
#include "almanor/mainwindow/mainwindow.h"
#include "tests/support/programfixture.h"

struct MainWindowFixture : ProgramFixture<AlmanorApp> {
    Startup startup{app};
    std::unique_ptr<MainWindow> window;
    QStringList modals;                    // object names of the modal windows shown, in turn
    std::function<void(QDialog&)> onModal; // what the test does in a modal window

    MainWindowFixture()
    {
        // The window opens in its normal state unless a test stores
        // otherwise (a start without StartPanel).
        env.store->writeText(kAlmanorSection, QStringLiteral("StartPanel"), QStringLiteral("False"));
        app.runner().setModalHandler([this](QDialog& d) {
            modals << d.objectName();
            if (onModal)
                onModal(d);
        });
    }
    // The main window as the program's start makes it, the start database loaded.
    MainWindow& open()
    {
        startup.open();
        window = startup.takeMainWindow();
        return *window;
    }
    // The main window as a start makes it, over the settings as the test
    // set them (nothing read from the store); the start database not loaded.
    MainWindow& make()
    {
        window = Startup::makeMainWindow(app);
        return *window;
    }
    MainWindow& w() const { return *window; }

    template <typename T = QWidget> T* get(const QString& name) const
    {
        T* widget = window->findChild<T*>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    QAction* act(const char* name) const { return window->action(QString::fromUtf8(name)); }
    // The record view's box Text4(i) and the alphabet's counter Label3(i).
    QString text4(int i) const { return get<QLineEdit>(QStringLiteral("Text4(%1)").arg(i))->text(); }
    QString label3(int i) const { return get<QLabel>(QStringLiteral("Label3(%1)").arg(i))->text(); }
};
