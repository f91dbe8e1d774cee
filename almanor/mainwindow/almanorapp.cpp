/*
 * Adds to the program's services the context handed to the list windows.
 */
#include "mainwindow/almanorapp.h"

AlmanorApp::AlmanorApp(const QString& programFolder, Dialogs& dialogs, SettingsStore& store)
    : Services(programFolder, dialogs, store)
{
}

ListContext AlmanorApp::lists()
{
    return ListContext{dialogs(), folder().dataFolder()};
}
