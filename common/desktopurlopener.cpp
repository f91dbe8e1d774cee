/*
 * Passes each URL to QDesktopServices and returns its success flag unchanged.
 */
#include "common/desktopurlopener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
