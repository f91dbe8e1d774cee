/*
 * Ties the two photo windows to the main window's menu and toolbar. registerPhotoCommands makes
 * one handler for each window and gives it to both a menu item and a toolbar button, so either way
 * in does the same. A handler builds its window from the shared services under a busy pointer and
 * then shows it modally. The mosaic's handler goes on after the window closes and shows the chosen
 * person through the shared navigation.
 */
#include "almanor/photos/photomenu.h"

#include <memory>

#include "almanor/photos/mosaicwindow.h"
#include "almanor/photos/photolistwindow.h"
#include "almanor/photos/photoservices.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/windowhelpers.h"

namespace {

void photoList(const PhotoServices& s, const CommandWindow& w)
{
    // Declared outside the block so that the window outlives the busy pointer, which is gone
    // before the modal window takes input.
    std::unique_ptr<PhotoListWindow> window;
    {
        BusyPointer busy; // while the folder is read
        window = std::make_unique<PhotoListWindow>(s.folder, s.thumbnails, w.window);
        centreOverParent(window.get());
    }
    w.showModal(*window);
}

void photoMosaic(const PhotoServices& s, const CommandWindow& w)
{
    Navigation& navigation = s.navigation;
    std::unique_ptr<MosaicWindow> window;
    {
        BusyPointer busy;
        window =
            std::make_unique<MosaicWindow>(s.table, s.folder, s.mosaic, s.thumbnails, navigation, s.dialogs, w.window);
        if (w.maximized())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        else
            centreOverParent(window.get());
    }
    w.showModal(*window);
    // The position is copied out first, since the next line destroys the window that holds it.
    const int chosen = window->chosenPosition();
    window.reset();
    if (navigation.query().isEmpty())
        return;
    // HledejPodleObrazku: the person of the tile, by its position (never a
    // namesake found by the name), then the menus and the toolbar again.
    navigation.setMode(SearchMode::NameBeginning);
    navigation.setPosition(1);
    // A query of blanks only, such as two spaces, passes the isEmpty test above and ends here with
    // the message, after the mode and the position have been set.
    if (trimBlanks(navigation.query()).isEmpty()) {
        s.dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    navigation.showPerson(chosen);
    w.closeResultPanel();
}

} // namespace

void registerPhotoCommands(CommandRegistry& registry, const PhotoServices& services, const CommandWindow& window)
{
    // Copying PhotoServices copies its references, not the services, so the table, the folder and
    // the others must live as long as the handlers can run. Both handlers share this one copy.
    const auto s = std::make_shared<const PhotoServices>(services);
    const CommandWindow w = window;
    const Command list = [s, w] { photoList(*s, w); };
    const Command mosaicCommand = [s, w] { photoMosaic(*s, w); };
    registry.addMenu(QString(), QStringLiteral("pictures"), QStringLiteral("menu_obrazky"), QStringLiteral("&Obrázky"));
    registry.addItem({.menu = QStringLiteral("menu_obrazky"),
                      .group = QStringLiteral("browse"),
                      .name = QStringLiteral("mi_fotky"),
                      .caption = QStringLiteral("&Seznam všech fotek...           "),
                      .handler = list});
    registry.addItem({.menu = QStringLiteral("menu_obrazky"),
                      .group = QStringLiteral("browse"),
                      .name = QStringLiteral("mi_mozaika"),
                      .caption = QStringLiteral("Mozaika obrázků"),
                      .handler = mosaicCommand});
    registry.addToolbarButton({.group = QStringLiteral("photos"),
                               .key = QStringLiteral("foto"),
                               .tip = QStringLiteral("Zobrazit všechny fotky"),
                               .handler = list,
                               .command = QStringLiteral("mi_fotky")});
    registry.addToolbarButton({.group = QStringLiteral("photos"),
                               .key = QStringLiteral("sachy"),
                               .tip = QStringLiteral("Mozaika obrázků "),
                               .handler = mosaicCommand,
                               .command = QStringLiteral("mi_mozaika")});
}
