/*
 * Registers menu items whose handlers run later, on a click, so each handler captures what it
 * needs by value. The web opener is fetched anew at each use, and the two windows are built for
 * one showing and destroyed after it.
 */
#include "almanor/settings/settingsmenu.h"

#include <memory>

#include "almanor/database/programfolder.h"
#include "almanor/settings/aboutwindow.h"
#include "almanor/settings/databaseinfowindow.h"
#include "almanor/settings/settingsservices.h"
#include "almanor/settings/weblinks.h"
#include "common/urlopener.h"
#include "common/windowhelpers.h"

void registerSettingsCommands(CommandRegistry& registry, const SettingsServices& services,
                              std::function<UrlOpener&()> opener, const CommandWindow& window)
{
    // The handlers share this copy and do not depend on the caller's struct. Its members are
    // references, though, so the settings, the folder and the dialogs must outlive the handlers.
    const auto s = std::make_shared<const SettingsServices>(services);
    const CommandWindow w = window;
    registry.addMenu(QStringLiteral("menu_napoveda"), QStringLiteral("links"), QStringLiteral("menu_odkazy"),
                     QStringLiteral("Odkazy na Internetu"));
    static const char* const links[] = {"Kosmonautika", "Nobelovy ceny", "Osobnosti - životopisy   ",
                                        "České filmové nebe            ", "Filmová databáze"};
    // Names and webLinkUrl count from 1, the captions from 0: n = 3 shows links[2]. The bound must
    // match the length of the array.
    for (int n = 1; n <= 5; ++n)
        registry.addItem({.menu = QStringLiteral("menu_odkazy"),
                          .name = QStringLiteral("mi_odkaz(%1)").arg(n),
                          .caption = QString::fromUtf8(links[n - 1]),
                          .handler = [s, opener, n] { openWebAddress(opener(), s->dialogs, webLinkUrl(n)); }});
    registry.addItem({.menu = QStringLiteral("menu_napoveda"),
                      .group = QStringLiteral("links"),
                      .name = QStringLiteral("mi_info"),
                      .caption = QStringLiteral("Info panel..."),
                      .handler = [s, w] {
                          // Declared outside the inner block, so the window outlives BusyPointer,
                          // which is destroyed before the window is shown.
                          std::unique_ptr<DatabaseInfoWindow> info;
                          {
                              BusyPointer busy; // while the files are read; the window shows the arrow again
                              info = std::make_unique<DatabaseInfoWindow>(s->folder.path(), w.window);
                          }
                          w.showModal(*info);
                      }});
    registry.addItem({.menu = QStringLiteral("menu_napoveda"),
                      .group = QStringLiteral("about"),
                      .name = QStringLiteral("mi_oprogramu"),
                      .caption = QStringLiteral("&O programu Almanor..."),
                      .handler = [s, opener, w] {
                          // The window lives on this handler's stack, so showModal must not return
                          // before it is closed.
                          AboutWindow about(s->settings, s->dialogs, opener(), w.window);
                          w.showModal(about);
                      }});
}
