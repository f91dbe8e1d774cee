/*
 * Puts the search commands into the registry and supplies the handlers they run. Some handlers
 * open a modal window, and a person chosen in the anniversaries or same-day window is then shown
 * in the main window; the others run a SearchCommands object in one SearchMode. Navigation is the
 * state they share: it holds the request, the results and the counter text, and its changed signal
 * switches the three result items on and off. Handlers keep their own copy of the services and the
 * window, because they run long after registerSearchCommands has returned.
 */
#include "almanor/searchwindows/searchmenu.h"

#include <QDialog>
#include <memory>
#include <optional>

#include "almanor/database/progress.h"
#include "almanor/database/recentpersons.h"
#include "almanor/printing/printouts.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/calendar.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchcommands.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/searchservices.h"
#include "almanor/searchwindows/anniversarieswindow.h"
#include "almanor/searchwindows/fulltextwindow.h"
#include "almanor/searchwindows/jubileeswindow.h"
#include "almanor/searchwindows/samedaywindow.h"
#include "almanor/settings/settings.h"
#include "common/textutil.h"
#include "common/windowhelpers.h"

namespace {

void anniversaries(const SearchServices& s, const CommandWindow& w)
{
    // The choice is copied out before the inner block destroys the window, so the main window
    // moves to the person only once the dialog is gone. Zero means that nobody was chosen.
    int chosen = 0;
    {
        AnniversariesWindow window(s.engine, s.navigation, s.settings, s.settingsStore, s.dialogs, s.printouts,
                                   w.window);
        centreOverParent(&window);
        w.showModal(window);
        chosen = window.chosenPosition();
    }
    // The person chosen is shown by its position, never a namesake.
    if (chosen)
        s.navigation.showPerson(chosen);
}

// Nothing is read back after this window closes, unlike the anniversaries, where the position
// chosen decides what the main window shows next.
void jubilees(const SearchServices& s, const CommandWindow& w)
{
    JubileesWindow window(s.table, s.jubilees, s.engine, s.printouts, w.window);
    centreOverParent(&window);
    w.showModal(window);
}

void sameDay(const SearchServices& s, const CommandWindow& w)
{
    // The list is declared outside the block so that it outlives the busy pointer. The pointer
    // lives only for the scan; declared beside the window, it would last through the whole modal
    // dialog.
    QList<int> found;
    {
        BusyPointer busy;
        found = sameDayPositions(s.table, s.progress);
    }
    SameDayWindow window(s.table, s.navigation, s.progress, s.printouts, found, w.window);
    window.setWindowTitle(QStringLiteral("Shodné datum narození a úmrtí"));
    centreOverParent(&window);
    w.showModal(window);
    // The mode is set before the choice is looked at, so both branches work under NameBeginning,
    // whatever mode was active before. Moved into one branch, it would leave the other on the old
    // filter.
    s.navigation.setMode(SearchMode::NameBeginning);
    // The person chosen is shown by its position; without a choice the
    // search only empties the query.
    if (const int chosen = window.chosenPosition())
        s.navigation.showPerson(chosen);
    else
        s.userSearch().runAgain();
}

// The setting looseSearch is read at each opening, so a change made in the settings takes effect
// the next time the window is opened.
void fullText(const SearchServices& s, const CommandWindow& w)
{
    FullTextWindow window(s.engine, s.navigation, s.settings.looseSearch, w.window);
    centreOverParent(&window);
    w.showModal(window);
}

void tipOfDay(const SearchServices& s)
{
    // The day and month come from the engine's own today(), so the tip follows the same date as
    // the engine. A result of zero leaves the main window as it is.
    if (const int pos = pickTipOfTheDay(s.engine, s.navigation, s.dialogs, dayMonthQuery(s.engine.today())))
        s.navigation.showPerson(pos);
}

// The result list of the last search, while the counter "Vybráno:" shows it.
bool resultListShown(const Navigation& navigation)
{
    // Both conditions must hold: results left in the navigation do not count once the counter text
    // is empty, and a counter text with zero results offers nothing to print.
    return !navigation.countText().isEmpty() && navigation.resultCount() > 0;
}

// The document is built anew for each command from the navigation's present request and results,
// so it matches the list at the moment of the click and nothing has to be refreshed after a
// search.
Printouts::Document resultListDocument(const SearchServices& s)
{
    return s.printouts.list(searchResultList(s.table, s.navigation.request(), s.navigation.results()),
                            QStringLiteral("Výsledek hledání"));
}

// The entry number starts at 1, as in the item names. The old query is emptied first, then the
// stored name is trimmed and put in capitals before it goes to searchName.
void recentPerson(const SearchServices& s, int entry)
{
    s.navigation.setQuery(QString());
    const QString name = s.recent.entry(entry);
    s.userSearch().searchName(trimBlanks(name).toUpper());
}

} // namespace

void registerSearchCommands(CommandRegistry& registry, const SearchServices& services, const CommandWindow& window)
{
    // One copy of the services is shared by the handlers, since the parameter may be gone when
    // they run. Navigation and Progress are QObjects, which cannot be copied, so the copy only
    // refers to them: they must outlive the handlers.
    const auto s = std::make_shared<const SearchServices>(services);
    const CommandWindow w = window;

    // The hourglass of a filter covers its scan, not the message that follows.
    auto scanBusy = std::make_shared<std::optional<BusyPointer>>();
    // The end of the scan clears the optional, which destroys the pointer. A later
    // busyPointer(false) then finds it empty and does nothing, so the two ways of ending may come
    // in either order. With the registry as context object, the connection ends when the registry
    // is destroyed.
    QObject::connect(&services.progress, &Progress::finished, &registry, [scanBusy] { scanBusy->reset(); });
    // A function that makes handlers: search(mode) runs at registration and returns the handler,
    // whose body runs at each click. The SearchCommands object is therefore new for every run, and
    // userSearch() is asked for at the click, not at start-up.
    const auto search = [s, w, scanBusy](SearchMode mode) {
        return [s, w, scanBusy, mode] {
            SearchCommands::Hooks hooks;
            // emplace destroys a pointer still held before it makes the next, so the optional
            // never holds more than one even if two scans start without an end between them.
            hooks.busyPointer = [scanBusy](bool on) {
                if (on)
                    scanBusy->emplace();
                else
                    scanBusy->reset();
            };
            hooks.closeResultPanel = w.closeResultPanel;
            SearchCommands(s->userSearch(), s->dialogs, hooks).run(mode);
        };
    };
    // Names and captions are UTF-8 literals with Czech letters, hence fromUtf8; fromLatin1 would
    // garble them. A key of 0 is the default for items without a shortcut.
    const auto item = [&registry](const char* menu, const char* group, const char* name, const char* caption,
                                  Command handler, int key = 0) {
        registry.addItem({.menu = QString::fromUtf8(menu),
                          .group = QString::fromUtf8(group),
                          .name = QString::fromUtf8(name),
                          .caption = QString::fromUtf8(caption),
                          .key = key,
                          .handler = std::move(handler)});
    };
    // Held in a variable because the menu item and the toolbar button both use it, so the two
    // cannot drift apart.
    const auto anniversariesCommand = [s, w] { anniversaries(*s, w); };
    const auto tipCommand = [s] { tipOfDay(*s); };

    // Sou&bor: the recent persons, shown when there are some.
    static const char* const recent[] = {"miHledej(1)", "miHledej(2)", "miHledej(3)", "miHledej(4)", "miHledej(5)",
                                         "miHledej(6)", "miHledej(7)", "miHledej(8)", "miHledej(9)", "miHledej(10)"};
    // Each handler captures its own n by value. The array counts from 0 and the entries from 1: n
    // = 1 takes recent[0], "miHledej(1)", and n = 10 takes recent[9], "miHledej(10)". The items
    // start hidden and without a caption.
    for (int n = 1; n <= 10; ++n)
        registry.addItem({.menu = QStringLiteral("menu_soubor"),
                          .group = QStringLiteral("recent"),
                          .name = QString::fromUtf8(recent[n - 1]),
                          .caption = QString(),
                          .visible = false,
                          .handler = [s, n] { recentPerson(*s, n); }});

    // The items below refer to this menu by its name "menu_vyhledat"; the literal must stay the
    // same in all of them.
    registry.addMenu(QString(), QStringLiteral("search"), QStringLiteral("menu_vyhledat"), QStringLiteral("&Vyhledat"));
    item("menu_vyhledat", "search", "mi_vyroci", "&Výročí dnešního dne...", anniversariesCommand);
    item("menu_vyhledat", "search", "miJubilanti", "&Jubilanty...", [s, w] { jubilees(*s, w); });
    registry.addSeparator(QStringLiteral("menu_vyhledat"), QStringLiteral("search"), QStringLiteral("mi_sep4"));
    // toCombined turns the key combination into the plain int that the key parameter takes: Ctrl
    // is 0x04000000 and U is 0x55, together 0x04000055.
    item("menu_vyhledat", "search", "jmeno_all", "&Hledat uprostřed jména           ", search(SearchMode::InName),
         (Qt::CTRL | Qt::Key_U).toCombined());
    item("menu_vyhledat", "search", "miHledejObor", "Hledat v &oboru", search(SearchMode::InActivity),
         (Qt::CTRL | Qt::Key_O).toCombined());
    item("menu_vyhledat", "search", "miHledejNarozeni", "Hledat podle data narození ", search(SearchMode::BirthDate));
    item("menu_vyhledat", "search", "miHledejUmrti", "Hledat podle data úmrtí", search(SearchMode::DeathDate));
    item("menu_vyhledat", "search", "miHledejPoznamku", "Hledat v &textu", search(SearchMode::InText),
         (Qt::CTRL | Qt::Key_T).toCombined());
    item(
        "menu_vyhledat", "search", "miHledejVsude", "Hledat vš&ude...", [s, w] { fullText(*s, w); },
        (Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined());
    registry.addSeparator(QStringLiteral("menu_vyhledat"), QStringLiteral("search"), QStringLiteral("mi_sep5"));
    item("menu_vyhledat", "search", "miSex(17)", "Zobrazit pouze  ženy", search(SearchMode::Women));
    item("menu_vyhledat", "search", "miSex(18)", "Zobrazit pouze muže", search(SearchMode::Men));
    item("menu_vyhledat", "search", "miShoda", "&Shodné datum narození a úmrtí", [s, w] { sameDay(*s, w); });
    item("menu_vyhledat", "search", "miNajdi(12)", "&Všechny žijící osoby", search(SearchMode::Living));
    item("menu_vyhledat", "search", "miNajdi(13)", "Všechny žijící &osoby starší než...",
         search(SearchMode::LivingOlder));
    item("menu_vyhledat", "search", "miNajdi(14)", "Všechny žijící osoby &mladší než...",
         search(SearchMode::LivingYounger));
    item("menu_vyhledat", "search", "miNajdi(15)", "Osoby, které se narodily v roce...    ",
         search(SearchMode::BornInYear));
    item("menu_vyhledat", "search", "miNajdi(16)", "Osoby, které zemřely v roce...     ",
         search(SearchMode::DiedInYear));
    registry.addSeparator(QStringLiteral("menu_vyhledat"), QStringLiteral("search"), QStringLiteral("mi_sep6"));
    // Unlike the main search menu, this one names a parent, menu_vyhledat. Its items carry the
    // group "filters", which they share with the two photo searches of menu_obrazky.
    registry.addMenu(QStringLiteral("menu_vyhledat"), QStringLiteral("search"), QStringLiteral("menu_special"),
                     QStringLiteral("Speciál edit  "));
    item("menu_special", "filters", "miNajdiSpec(40)", "Neúplné datum narození              ",
         search(SearchMode::IncompleteBirth));
    item("menu_special", "filters", "miNajdiSpec(41)", "Prázdné datum narození ", search(SearchMode::EmptyBirth));
    item("menu_special", "filters", "miNajdiSpec(42)", "Neúplné datum úmrtí", search(SearchMode::IncompleteDeath));
    item("menu_special", "filters", "miNajdiSpec(43)", "Prázdná poznámka", search(SearchMode::EmptyNote));
    item("menu_special", "filters", "miNajdiSpec(44)", "Krátká poznámka", search(SearchMode::ShortNote));

    // The result list of the last search: printed, saved as PDF and as CSV;
    // the items follow whether the counter "Vybráno:" shows a list.
    registry.addSeparator(QStringLiteral("menu_vyhledat"), QStringLiteral("result"), QStringLiteral("mi_sepVysledek"));
    // These items start disabled, as there is no result list before the first search; the
    // connection below enables them.
    const auto resultItem = [&registry](const char* name, const char* caption, Command handler) {
        registry.addItem({.menu = QStringLiteral("menu_vyhledat"),
                          .group = QStringLiteral("result"),
                          .name = QString::fromUtf8(name),
                          .caption = QString::fromUtf8(caption),
                          .enabled = false,
                          .handler = std::move(handler)});
    };
    // Printing and PDF share resultListDocument, so both give the same pages. The CSV skips that
    // document and takes the result positions directly.
    resultItem("miTiskVysledku", "Tisk výsledku hle&dání...", [s] { s->printouts.print(resultListDocument(*s)); });
    resultItem("miPdfVysledku", "Výsledek hledání jako &PDF...", [s] { s->printouts.savePdf(resultListDocument(*s)); });
    resultItem("miCsvVysledku", "Uložit seznam jako CSV...",
               [s] { s->printouts.saveCsv(s->navigation.results(), QStringLiteral("Výsledek hledání")); });
    // The names in the loop must match those given to resultItem above: an item left out of the
    // loop would stay disabled. The captured reference to the registry holds because the registry
    // is also the context object, so the connection cannot outlive it.
    QObject::connect(&services.navigation, &Navigation::changed, &registry, [&registry, s] {
        const bool shown = resultListShown(s->navigation);
        for (const char* name : {"miTiskVysledku", "miPdfVysledku", "miCsvVysledku"})
            registry.setEnabled(QString::fromLatin1(name), shown);
    });

    // &Obrázky: the persons with and without a photo.
    item("menu_obrazky", "filters", "miOsobnostiFoto", "&Osobnosti s fotem     ", search(SearchMode::Photo));
    item("menu_obrazky", "filters", "miOsobnostiNoneFota", "Osobnosti bez fota", search(SearchMode::NoPhoto));

    // The field command names the menu item that does the same thing. The tip button below leaves
    // it out, because no menu item is registered for the tip.
    registry.addToolbarButton({.group = QStringLiteral("calendar"),
                               .key = QStringLiteral("vyroci"),
                               .tip = QStringLiteral("Výročí dnešního dne"),
                               .handler = anniversariesCommand,
                               .command = QStringLiteral("mi_vyroci")});
    registry.addToolbarButton({.group = QStringLiteral("calendar"),
                               .key = QStringLiteral("tip"),
                               .tip = QStringLiteral("Tip pro dnešní den"),
                               .handler = tipCommand});
}
