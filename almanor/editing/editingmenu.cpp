/*
 * Registers the editing commands of the main window: storing into the transfer box,
 * find-and-replace and the list of broken links. The handlers run after this function has
 * returned, so they hold their own copies of the services and of the window access. The two
 * windows are built afresh for a command, run modally and are destroyed when the handler returns.
 * Storing into the transfer box is one handler shared by a menu item and a toolbar button.
 */
#include "almanor/editing/editingmenu.h"

#include <memory>

#include "almanor/database/persontable.h"
#include "almanor/editing/brokenlinkswindow.h"
#include "almanor/editing/editorservices.h"
#include "almanor/editing/replacewindow.h"
#include "almanor/editing/transferbox.h"
#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/windowhelpers.h"

void registerEditingCommands(CommandRegistry& registry, const EditorServices& services, const CommandWindow& window,
                             const Command& editShownPerson)
{
    // EditorServices is a bundle of references: the shared copy outlives the caller's struct, but
    // the objects it refers to must live as long as the registered handlers.
    const auto s = std::make_shared<const EditorServices>(services);
    const CommandWindow w = window;
    const Command transferBox = [s] {
        // Storing into the empty box asks nothing, so it says that it worked.
        const bool wasEmpty = trimBlanks(s->table.transferBox().Name).isEmpty();
        // wasEmpty has to be read before the store, which fills the box. A store over earlier
        // content, or one that does not succeed, shows no message from here.
        if (storeInTransferBox(s->table, s->navigation, s->dialogs) && wasEmpty)
            s->dialogs.message(transferBoxStoredText(s->table.transferBox().Name), MsgButtons::Ok,
                               MsgIcon::Information);
    };
    registry.addItem({.menu = QStringLiteral("menu_soubor"),
                      .group = QStringLiteral("transfer"),
                      .name = QStringLiteral("miTrezor"),
                      .caption = QStringLiteral("Uložit data do schránky"),
                      .handler = transferBox});
    registry.addSeparator(QStringLiteral("menu_special"), QStringLiteral("replace"), QStringLiteral("mi_sep7"));
    registry.addItem({.menu = QStringLiteral("menu_special"),
                      .group = QStringLiteral("replace"),
                      .name = QStringLiteral("mi_nahradit"),
                      .caption = QStringLiteral("Přepsat - Nahradit "),
                      .handler = [s, w] {
                          ReplaceWindow replace(*s, w.window);
                          centreOverParent(&replace);
                          w.showModal(replace);
                      }});
    registry.addItem({.menu = QStringLiteral("menu_special"),
                      .group = QStringLiteral("replace"),
                      .name = QStringLiteral("mi_odkazy"),
                      .caption = QStringLiteral("Porušené odkazy..."),
                      .handler = [s, w, editShownPerson] {
                          // editShownPerson is empty unless the caller gave one; it is handed on
                          // as it came.
                          BrokenLinksWindow links(*s, editShownPerson, w.window);
                          centreOverParent(&links);
                          w.showModal(links);
                      }});
    registry.addToolbarButton({.group = QStringLiteral("transfer"),
                               .key = QStringLiteral("taska"),
                               .tip = QStringLiteral("Uložit data do přchodné schránky"),
                               .enabled = false,
                               .handler = transferBox,
                               .command = QStringLiteral("miTrezor")});
}
