/*
 * Adds two items to the main menu, one for the news import and one for converting data of older
 * versions, and decides anew whether each is enabled when a menu opens. Both start disabled, so
 * their state depends on the two opening callbacks. Choosing the import runs runNewsImport, which
 * hands importNews the windows it may show as callbacks; the conversion calls convertOlderVersions
 * directly.
 */
#include "almanor/news/newsmenu.h"

#include <QApplication>
#include <QDialog>

#include "almanor/database/databasesession.h"
#include "almanor/database/newsimport.h"
#include "almanor/database/oldversion.h"
#include "almanor/news/newsmergedialog.h"
#include "almanor/news/newssummarywindow.h"
#include "common/windowrunner.h"

namespace {

// s belongs to the handler that called, and the callbacks built here hold it by reference, so they
// may be used only while this call runs.
void runNewsImport(const NewsImportServices& s, const CommandWindow& w)
{
    // The normal arrow over the windows the import shows, the busy pointer
    // around the rest.
    const auto modal = [w](QDialog& dialog) {
        // Qt stacks override cursors: the arrow covers a busy pointer set earlier, and the restore
        // uncovers it again. The two calls must stay paired around the dialog.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        w.showModal(dialog);
        QApplication::restoreOverrideCursor();
    };
    NewsImportWindows windows;
    windows.summary = [w, modal](const NewsSummary& summary) {
        NewsSummaryWindow window(summary, w.window);
        modal(window);
        return !window.cancelled();
    };
    // Returns nothing: the dialog leaves the user's answer in merge.
    windows.merge = [&s, w, modal](MergeState& merge, const NewsRecord& news) {
        NewsMergeDialog dialog(s.table, merge, news, w.window);
        modal(dialog);
    };
    windows.busyPointer = &WindowRunner::busyPointer;
    importNews(s, windows);
}

} // namespace

void registerNewsCommands(CommandRegistry& registry, const NewsImportServices& services, const CommandWindow& window)
{
    // One copy of the services shared by every callback below, so that none refers to the caller's
    // argument after this function returns. The registry is held by plain pointer instead.
    const auto s = std::make_shared<const NewsImportServices>(services);
    const CommandWindow w = window;
    CommandRegistry* r = &registry;
    registry.addMenu(QStringLiteral("menu_soubor"), QStringLiteral("news"), QStringLiteral("menu_prevod"),
                     QStringLiteral("Převod dat a novinky    "));
    registry.addItem({.menu = QStringLiteral("menu_prevod"),
                      .name = QStringLiteral("mi_novinky"),
                      .caption = QStringLiteral("Nahrát novinky"),
                      .enabled = false,
                      .handler = [s, w] { runNewsImport(*s, w); }});
    registry.addItem({.menu = QStringLiteral("menu_prevod"),
                      .name = QStringLiteral("mi_prevod"),
                      .caption = QStringLiteral("Převod dat za starší verze "),
                      .enabled = false,
                      .handler = [s] { convertOlderVersions(s->session, s->folder, s->dialogs); }});
    // The import item sits in the submenu, but its state is set one level higher, when the parent
    // menu opens.
    registry.onMenuOpening(QStringLiteral("menu_soubor"),
                           [r, s] { r->setEnabled(QStringLiteral("mi_novinky"), s->session.newsFileExists()); });
    registry.onMenuOpening(QStringLiteral("menu_prevod"),
                           [r, s] { r->setEnabled(QStringLiteral("mi_prevod"), s->session.oldVersionExists()); });
}
