#pragma once
// Web addresses go to the desktop through this interface, so that a test
// never starts a browser: the programs use DesktopUrlOpener, the tests a
// recording one.
#include <QUrl>

class Dialogs;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Asks the desktop to open the address with its default handler; false
    // when the desktop could not.
    virtual bool open(const QUrl& url) = 0;
};

// Whether an address is a web address (http or https with a host): the only
// kind the programs hand to the desktop.
bool isWebAddress(const QUrl& url);

// Opens a web address in the default browser. Anything else is not opened,
// and an address that cannot be opened gets a Czech message; true when the
// desktop took it.
bool openWebAddress(UrlOpener& opener, Dialogs& dialogs, const QUrl& url);
