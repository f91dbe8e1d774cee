#include "editing/editingmenu.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/windowhelpers.h"
#include "core/services.h"
#include "database/persontable.h"
#include "editing/replacewindow.h"
#include "editing/transferbox.h"

void registerEditingCommands(CommandRegistry& registry, Services& services, const CommandWindow& window)
{
    Services* s = &services;
    const CommandWindow w = window;
    const Command transferBox = [s] {
        // Storing into the empty box asks nothing, so it says that it worked.
        const bool wasEmpty = trimBlanks(s->table().transferBox().Name).isEmpty();
        if (storeInTransferBox(s->table(), s->navigation(), s->dialogs()) && wasEmpty)
            s->dialogs().message(transferBoxStoredText(s->table().transferBox().Name), MsgButtons::Ok,
                                 MsgIcon::Information);
    };
    registry.addItem({.place = 1090,
                      .menu = QStringLiteral("menu_soubor"),
                      .name = QStringLiteral("miTrezor"),
                      .caption = QStringLiteral("Uložit data do schránky"),
                      .handler = transferBox});
    registry.addSeparator(2250, QStringLiteral("menu_special"), QStringLiteral("mi_sep7"));
    registry.addItem({.place = 2260,
                      .menu = QStringLiteral("menu_special"),
                      .name = QStringLiteral("mi_nahradit"),
                      .caption = QStringLiteral("Přepsat - Nahradit "),
                      .handler = [s, w] {
                          ReplaceWindow replace(s->editing(), w.window);
                          centreOverParent(&replace);
                          w.showModal(replace);
                      }});
    registry.addToolbarButton({.place = 50,
                               .key = QStringLiteral("taska"),
                               .tip = QStringLiteral("Uložit data do přchodné schránky"),
                               .enabled = false,
                               .handler = transferBox});
}
