#include "editing/persondeletion.h"

#include "common/dialogs.h"
#include "common/personrecord.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/databasesession.h"
#include "editing/photostore.h"
#include "search/navigation.h"
#include "search/searchengine.h"

PersonDeletion::PersonDeletion(AppState& state, Hooks hooks)
    : m_state(state)
    , m_hooks(std::move(hooks))
{
}

QString PersonDeletion::question(const PersonRecord& p)
{
    return QStringLiteral("Opravdu chcete vymazat položku:  ") + trimBlanks(p.Name) + QStringLiteral(",  narození : ")
        + trimBlanks(p.BirthDate) + QStringLiteral("        ") + u'\n' + u'\n'
        + QStringLiteral("P o z o r , tato akce je již nevratná! Mám pokračovat? ");
}

void PersonDeletion::busy(bool on) const
{
    if (m_hooks.busyPointer)
        m_hooks.busyPointer(on);
}

PersonDeletion::End PersonDeletion::ask()
{
    AppState& s = m_state;
    if (s.CurrentIndex < 1 || s.CurrentIndex > s.table.count())
        return End::NoPerson;
    const MsgAnswer a = s.dialogs.message(question(s.table.at(s.CurrentIndex)), MsgButtons::YesNo, MsgIcon::Critical,
                                          QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return End::Declined;
    return vymazat();
}

PersonDeletion::End PersonDeletion::vymazat()
{
    AppState& s = m_state;
    const int pos = s.CurrentIndex;
    if (pos < 1 || pos > s.table.count())
        return End::NoPerson;
    busy(true);
    DatabaseSession& session = DatabaseSession::of(s);
    const bool wasChanged = s.DatabaseChanged;
    const QString query = s.SearchQuery;

    // The person leaves the table (the counts and the letter index follow)
    // and the table is saved at once, whatever the setting Auto says.
    session.markChanged();
    const PersonRecord removed = s.table.remove(pos);
    if (!session.save()) {
        // The file keeps the person, so the table does too.
        s.table.insert(pos, removed);
        s.DatabaseChanged = wasChanged;
        s.setSaveCommandsEnabled(wasChanged);
        s.CurrentIndex = pos;
        busy(false);
        s.dialogs.message(QStringLiteral("Databázi se nepodařilo uložit, a proto osoba „") + trimBlanks(removed.Name)
                              + QStringLiteral("“ vymazána nebyla. Nic nebylo smazáno."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return End::SaveFailed;
    }
    // The save took the shown name as the search text; the last search
    // runs again below with its own.
    s.SearchQuery = query;

    // The photo goes once the file no longer names it, and only when no
    // other person of either database does and the transfer box does not
    // hold it.
    if (const QString photo = trimBlanks(removed.PhotoFile); !photo.isEmpty())
        PhotoStore::of(s).release(photo);
    if (m_hooks.hidePhoto)
        m_hooks.hidePhoto();

    dropFromResults(pos);
    followLastSearch();
    busy(false);
    return End::Deleted;
}

void PersonDeletion::dropFromResults(int pos)
{
    AppState& s = m_state;
    const int count = qBound(0, s.ResultCount, static_cast<int>(s.ResultList.size()) - 1);
    const int shown = s.ResultPosition;
    int kept = 0;
    int keptBefore = 0;
    for (int k = 1; k <= count; ++k) {
        int entry = s.ResultList[k];
        if (entry == pos)
            continue; // the deleted person
        if (entry > pos)
            --entry; // moved up with the table
        if (entry < 1 || entry > s.table.count())
            continue; // never a position past the persons
        s.ResultList[++kept] = entry;
        if (k < shown)
            ++keptBefore;
    }
    s.ResultCount = kept;
    // The person after the one shown takes its place; past the end, the one before.
    s.ResultPosition = kept ? qMin(keptBefore + 1, kept) : 0;
}

void PersonDeletion::followLastSearch()
{
    AppState& s = m_state;
    SearchEngine& engine = SearchEngine::of(s);
    bool shown = false;
    if (s.ResultCount > 0 && s.SearchMode != SearchModes::LetterPanel) {
        // The last search again: the text searches by SubstringSearch, the
        // others (the special filters 40 to 44 too) by RunSearch.
        shown = engine.search().end == SearchOutcome::End::Shown;
    } else if (s.ResultCount > 0) {
        // The list of a letter: on to the next person, or back from the last.
        SearchDisplay& display = engine.display();
        engine.ResetNavigation();
        NavButtons buttons;
        const InstallPanels panels = installResultButtons(buttons, s.ResultCount);
        if (s.ResultCount > 1)
            s.ResultPosition = goToPosition(buttons, QString::number(s.ResultPosition), s.ResultCount);
        display.setNavButtons(buttons);
        if (panels.navigationBar)
            display.showNavigationBar();
        if (panels.goToPanel)
            display.showGoToPanel();
        display.setCountText(QString::number(s.ResultCount));
        engine.GoToResult();
        shown = true;
    }
    if (!shown) {
        // Nothing left to show: the deleted person must not stay in view.
        engine.ResetNavigation();
        if (m_hooks.cisty)
            m_hooks.cisty();
        s.CurrentIndex = 0;
        s.ResultCount = 0;
        s.ResultPosition = 0;
    }
}
