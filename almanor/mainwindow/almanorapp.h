#pragma once
// The main program built at its start: its services (Services) and what its
// windows add to them, the thumbnails decoded off the GUI thread with their
// cache, the mosaic's memory and the window runner. Made once by the start
// of the program (tests make one over a temporary folder with scripted
// dialogs) and handed to the main window.
#include <QString>

#include "common/windowrunner.h"
#include "core/services.h"
#include "lists/listcontext.h"
#include "photos/mosaicmemory.h"
#include "photos/thumbnailloader.h"

class AlmanorApp : public Services {
public:
    AlmanorApp(const QString& programFolder, Dialogs& dialogs, SettingsStore& store);

    ThumbnailLoader& thumbnails() { return m_thumbnails; }
    MosaicMemory& mosaic() { return m_mosaic; }
    WindowRunner& runner() { return m_runner; }
    // What the windows of the reference lists work with.
    ListContext lists();

private:
    ThumbnailLoader m_thumbnails;
    MosaicMemory m_mosaic;
    WindowRunner m_runner;
};
