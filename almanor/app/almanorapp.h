#pragma once
// The main program built at its start: its services (Services) and what its
// windows add to them, the thumbnails decoded off the GUI thread with their
// cache, the mosaic's memory and the window runner. Made once by the start
// of the program (tests make one over a temporary folder with scripted
// dialogs); each window gets the few services it needs from it.
#include <QString>

#include "almanor/app/services.h"
#include "almanor/historywindows/historyservices.h"
#include "almanor/lists/listcontext.h"
#include "almanor/mainwindow/mainwindowservices.h"
#include "almanor/overview/overviewservices.h"
#include "almanor/photos/mosaicmemory.h"
#include "almanor/photos/photoservices.h"
#include "almanor/photos/thumbnailloader.h"
#include "almanor/search/searchservices.h"
#include "almanor/settings/settingsservices.h"
#include "common/windowrunner.h"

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
    HistoryServices historyWindows();

private:
    ThumbnailLoader m_thumbnails;
    MosaicMemory m_mosaic;
    WindowRunner m_runner;
};
