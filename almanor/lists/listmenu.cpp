/*
 * Registers the commands that open the reference list windows, four in a menu and one on the
 * toolbar. Their handlers lead to referenceList, which creates the chosen window, shows it modally
 * and destroys it on return.
 */
#include "almanor/lists/listmenu.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <memory>

#include "almanor/lists/referencelists.h"

namespace {

void referenceList(ReferenceListWindow which, bool busy, const ListContext& context, const CommandWindow& w)
{
    // Override cursors form a stack, so this push needs one pop. The check after creation pops it,
    // or does nothing if the window's restorePointer already has.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<QDialog> window = createReferenceListWindow(which, context, w.window);
    // Busy while the window reads its lists; normal again when it shows.
    if (const QCursor* c = QApplication::overrideCursor(); busy && c && c->shape() == Qt::WaitCursor)
        QApplication::restoreOverrideCursor();
    if (window)
        w.showModal(*window);
}

} // namespace

void registerListCommands(CommandRegistry& registry, const ListContext& context, const CommandWindow& window)
{
    const CommandWindow w = window;
    // Captured by value because the handlers run after this function has returned. ListContext
    // holds references, so its Dialogs and Printouts must still outlive the registered commands.
    const auto command = [context, w](ReferenceListWindow which, bool busy) -> Command {
        return [context, w, which, busy] { referenceList(which, busy, context, w); };
    };
    // References are enough here: item is called only within this function, and the stored handler
    // has its own copies.
    const auto item = [&registry, &command](const char* name, const char* caption, ReferenceListWindow which) {
        registry.addItem({.menu = QStringLiteral("menu_osobnosti"),
                          .name = QString::fromUtf8(name),
                          .caption = QString::fromUtf8(caption),
                          .handler = command(which, false)});
    };
    registry.addMenu(QString(), QStringLiteral("persons"), QStringLiteral("menu_osobnosti"),
                     QStringLiteral("Osobnos&ti"));
    item("miPanovnici", "&Panovníci našich zemí...", ReferenceListWindow::Rulers);
    item("miNobel", "&Nositelé Nobelovy ceny...", ReferenceListWindow::Nobel);
    item("miTajemník", "&Generální tajemníci a prezidenti...", ReferenceListWindow::Leaders);
    item("miPapež", "&Seznam papežů...", ReferenceListWindow::Popes);
    // The toolbar's button shows the busy pointer while the lists are read.
    registry.addToolbarButton({.group = QStringLiteral("lists"),
                               .key = QStringLiteral("kral"),
                               .tip = QStringLiteral("Panovníci Českých zemí"),
                               .handler = command(ReferenceListWindow::Rulers, true)});
}
