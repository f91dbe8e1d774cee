/*
 * Registers the history commands in the menu and keeps their state in step with the history and
 * the view. Each handler holds its own copy of the services and the window data, so it can run
 * long after registration. Undo and redo act on History directly and then refresh the view through
 * showAfter(), while the other three open a modal window. Two signal connections at the end switch
 * commands on and off and rename undo and redo.
 */
#include "almanor/historywindows/historymenu.h"

#include <memory>

#include "almanor/database/history.h"
#include "almanor/database/persontable.h"
#include "almanor/historywindows/changeswindow.h"
#include "almanor/historywindows/historyservices.h"
#include "almanor/historywindows/personhistorywindow.h"
#include "almanor/historywindows/trashwindow.h"
#include "almanor/search/navigation.h"
#include "common/windowhelpers.h"

namespace {

// After an undo or a redo the view shows a person it brought back or
// changed, or nobody when it took the person away.
void showAfter(const HistoryServices& s, const CommandWindow& w, const History::Outcome& o)
{
    if (!o.done)
        return;
    // The position is looked up in the table as it stands after the step. If the step removed the
    // person, the position is not found and the view is emptied, provided the window supplied a
    // function for that.
    if (s.table.contains(o.position))
        s.navigation.showPerson(o.position);
    else if (w.emptyRecordView)
        w.emptyRecordView();
}

} // namespace

void registerHistoryCommands(CommandRegistry& registry, const HistoryServices& services, const CommandWindow& window)
{
    // The copy is shared by the handlers, but HistoryServices holds references, so the objects
    // behind them must outlive the registered commands.
    const auto s = std::make_shared<const HistoryServices>(services);
    const CommandWindow w = window;
    const QString menu = QStringLiteral("menu_osobnosti");
    const QString group = QStringLiteral("history");
    const auto item = [&](const char* name, const QString& caption, int key, bool enabled, Command handler) {
        registry.addItem({.menu = menu,
                          .group = group,
                          .name = QString::fromUtf8(name),
                          .caption = caption,
                          .key = key,
                          .enabled = enabled,
                          .handler = std::move(handler)});
    };
    // Undo and redo start disabled with a plain caption; the History::changed handler below sets
    // both state and caption.
    item("mi_vratit", QStringLiteral("Vrátit zpět"), (Qt::CTRL | Qt::Key_Z).toCombined(), false, [s, w] {
        BusyPointer busy;
        showAfter(*s, w, s->history.undo());
    });
    item("mi_znovu", QStringLiteral("Znovu"), (Qt::CTRL | Qt::Key_Y).toCombined(), false, [s, w] {
        BusyPointer busy;
        showAfter(*s, w, s->history.redo());
    });
    item("mi_historieOsoby", QStringLiteral("&Historie osoby..."), 0, false, [s, w] {
        const int pos = s->navigation.current();
        // The position is checked again at the moment of the call, because the window reads the
        // person from the table at that position.
        if (!s->table.contains(pos) || s->navigation.shownName().isEmpty())
            return; // nobody shown
        PersonHistoryWindow window(*s, pos, w.window);
        centreOverParent(&window);
        w.showModal(window);
    });
    item("mi_historieZmen", QStringLiteral("Historie &změn..."), 0, true, [s, w] {
        ChangesWindow window(*s, w.window);
        centreOverParent(&window);
        w.showModal(window);
        // ChangesWindow only records its last undo, so the view is refreshed here after it closes.
        // The person and trash windows call showPerson themselves.
        showAfter(*s, w, window.lastUndo());
    });
    item("mi_kos", QStringLiteral("&Koš..."), 0, true, [s, w] {
        TrashWindow window(*s, w.window);
        centreOverParent(&window);
        w.showModal(window);
    });
    registry.addSeparator(menu, group, QStringLiteral("mi_sepHistorie"));

    // The commands follow the history: each names the step it takes.
    History* history = &s->history;
    CommandRegistry* r = &registry;
    // "Historie osoby..." while the view shows a person.
    Navigation* navigation = &s->navigation;
    QObject::connect(navigation, &Navigation::shownChanged, r, [r, navigation] {
        r->setEnabled(QStringLiteral("mi_historieOsoby"), !navigation->shownName().isEmpty());
    });
    // The registry is the context object, so Qt drops the connection when either it or the history
    // is destroyed, and the captured pointers are not used after that.
    QObject::connect(history, &History::changed, r, [r, history] {
        r->setEnabled(QStringLiteral("mi_vratit"), history->canUndo());
        r->setCaption(QStringLiteral("mi_vratit"), history->undoCaption());
        r->setEnabled(QStringLiteral("mi_znovu"), history->canRedo());
        r->setCaption(QStringLiteral("mi_znovu"), history->redoCaption());
    });
}
