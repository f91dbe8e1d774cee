#pragma once
// The main program built at its start: its services (Services) and what its
// windows add to them, the thumbnails decoded off the GUI thread with their
// cache, the mosaic's memory and the window runner. Made once by the start
// of the program (tests make one over a temporary folder with scripted
// dialogs); each window gets the few services it needs from it.
#include <QString>

#include "app/services.h"
#include "common/windowrunner.h"
#include "lists/listcontext.h"
#include "mainwindow/mainwindowservices.h"
#include "overview/overviewservices.h"
#include "photos/mosaicmemory.h"
#include "photos/photoservices.h"
#include "photos/thumbnailloader.h"
#include "search/searchservices.h"
#include "settings/settingsservices.h"

class AlmanorApp : public Services {
public:
    AlmanorApp(const QString& programFolder, Dialogs& dialogs, SettingsStore& store);

    ThumbnailLoader& thumbnails() { return m_thumbnails; }
    MosaicMemory& mosaic() { return m_mosaic; }
    WindowRunner& runner() { return m_runner; }
    // What the main window works with.
    MainWindowServices mainWindow();
    // What the windows of each folder work with.
    SearchServices search();
    PhotoServices photoWindows();
    ListContext lists();
    OverviewServices overview();
    SettingsServices settingsWindows();

private:
    ThumbnailLoader m_thumbnails;
    MosaicMemory m_mosaic;
    WindowRunner m_runner;
};
