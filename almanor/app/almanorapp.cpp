/*
 * Puts together, on each call, the bundle of services that one group of windows works with. The
 * parts come from the accessors of Services, plus the thumbnail loader, mosaic memory and window
 * runner held here. The bundles are filled by position, so the order of the values must follow the
 * declaration of each bundle.
 */
#include "almanor/app/almanorapp.h"

AlmanorApp::AlmanorApp(const QString& programFolder, Dialogs& dialogs, SettingsStore& store)
    : Services(programFolder, dialogs, store)
{
}

MainWindowServices AlmanorApp::mainWindow()
{
    return MainWindowServices{table(),    session(), navigation(), engine(), settings(),  settingsStore(), folder(),
                              progress(), recent(),  dialogs(),    m_runner, printouts(), links()};
}

SearchServices AlmanorApp::search()
{
    return SearchServices{table(),  session(),  navigation(),    engine(),  jubilees(), progress(),
                          recent(), settings(), settingsStore(), dialogs(), printouts()};
}

PhotoServices AlmanorApp::photoWindows()
{
    return PhotoServices{table(), folder(), navigation(), dialogs(), m_thumbnails, m_mosaic};
}

// The data folder is asked for again on each call, so a new context starts from the folder's
// present answer.
ListContext AlmanorApp::lists()
{
    return ListContext{dialogs(), folder().dataFolder(), printouts()};
}

OverviewServices AlmanorApp::overview()
{
    return OverviewServices{table(), session(), navigation(), dialogs()};
}

SettingsServices AlmanorApp::settingsWindows()
{
    return SettingsServices{settings(), folder(), dialogs()};
}

HistoryServices AlmanorApp::historyWindows()
{
    return HistoryServices{history(), table(), session(), navigation(), settings(), dialogs(), folder()};
}
