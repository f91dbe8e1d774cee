/*
 * Registers the timeline and statistics commands in the main window's menus and carries them out.
 * Registration copies the services and the window handle into the handlers, which may run long
 * after it has returned. Each handler builds its window afresh, centres it over the parent and
 * shows it modally.
 */
#include "almanor/overview/overviewmenu.h"

#include <memory>

#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "almanor/overview/overviewservices.h"
#include "almanor/overview/statisticswindow.h"
#include "almanor/overview/timelinewindow.h"
#include "almanor/search/navigation.h"
#include "common/dialogs.h"
#include "common/windowhelpers.h"

namespace {

// The menu item's state is refreshed when its menu opens, so the result count is tested again here
// before a window is built on an empty result.
void timeline(const OverviewServices& s, const CommandWindow& w)
{
    if (s.navigation.resultCount() < 1) {
        s.dialogs.message(QStringLiteral("Časová osa ukazuje osoby nalezené posledním hledáním. Nejprve "
                                         "některé osoby vyhledejte."),
                          MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    std::unique_ptr<TimelineWindow> window;
    {
        // The inner block ends the pointer object's life once the window is built, so it does not
        // last through the modal display.
        BusyPointer busy;
        window = std::make_unique<TimelineWindow>(s.table, s.navigation, w.window);
    }
    centreOverParent(window.get());
    // The window belongs to this function and is destroyed on return, so nothing may keep a
    // pointer to it.
    w.showModal(*window);
}

void statistics(const OverviewServices& s, const CommandWindow& w)
{
    std::unique_ptr<StatisticsWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<StatisticsWindow>(s.table, s.session.active(), s.dialogs, w.window);
    }
    centreOverParent(window.get());
    w.showModal(*window);
}

} // namespace

void registerOverviewCommands(CommandRegistry& registry, const OverviewServices& services, const CommandWindow& window)
{
    // The copy holds references, not the objects themselves: table, session, navigation and
    // dialogs must outlive the handlers.
    const auto s = std::make_shared<const OverviewServices>(services);
    const CommandWindow w = window;
    // The lifespan timeline of the last result set (enabled while there is one).
    registry.addSeparator(QStringLiteral("menu_vyhledat"), QStringLiteral("overview"), QStringLiteral("mi_sepOsa"));
    registry.addItem({.menu = QStringLiteral("menu_vyhledat"),
                      .group = QStringLiteral("overview"),
                      .name = QStringLiteral("miCasovaOsa"),
                      .caption = QStringLiteral("Č&asová osa..."),
                      .enabled = false,
                      .handler = [s, w] { timeline(*s, w); }});
    // The callback keeps the registry's address, so the registry must stay in place as long as the
    // callback can run.
    CommandRegistry* r = &registry;
    registry.onMenuOpening(QStringLiteral("menu_vyhledat"),
                           [r, s] { r->setEnabled(QStringLiteral("miCasovaOsa"), s->navigation.resultCount() >= 1); });
    // The make-up of the active database as charts.
    registry.addItem({.menu = QStringLiteral("menu_napoveda"),
                      .group = QStringLiteral("statistics"),
                      .name = QStringLiteral("miStatistika"),
                      .caption = QStringLiteral("&Statistika databáze..."),
                      .handler = [s, w] { statistics(*s, w); }});
}
