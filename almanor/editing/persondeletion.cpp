#include "almanor/editing/persondeletion.h"

#include "almanor/database/databasesession.h"
#include "almanor/database/historystep.h"
#include "almanor/database/persontable.h"
#include "almanor/editing/photostore.h"
#include "almanor/links/linkcarry.h"
#include "almanor/links/linkindex.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/usersearch.h"
#include "common/dialogs.h"
#include "common/personrecord.h"
#include "common/textutil.h"

PersonDeletion::PersonDeletion(const EditorServices& services, Hooks hooks)
    : m_services(services)
    , m_hooks(std::move(hooks))
{
}

QString PersonDeletion::question(const PersonRecord& p)
{
    return QStringLiteral("Opravdu chcete vymazat položku:  ") + trimBlanks(p.Name) + QStringLiteral(",  narození : ")
        + trimBlanks(p.BirthDate) + QStringLiteral("        ") + u'\n' + u'\n'
        + QStringLiteral("P o z o r , tato akce je již nevratná! Mám pokračovat? ");
}

QString PersonDeletion::question(const PersonRecord& p, int linkingOnlyHere)
{
    if (linkingOnlyHere <= 0)
        return question(p);
    return question(p) + u'\n' + u'\n' + QStringLiteral("Na osobu ") + linkingPersonsText(linkingOnlyHere)
        + (linkingOnlyHere == 1 ? QStringLiteral("; její") : QStringLiteral("; jejich"))
        + QStringLiteral(" odkazy přestanou fungovat.");
}

void PersonDeletion::busy(bool on) const
{
    if (m_hooks.busyPointer)
        m_hooks.busyPointer(on);
}

PersonDeletion::End PersonDeletion::ask()
{
    const EditorServices& s = m_services;
    const int pos = s.navigation.current();
    if (!s.table.contains(pos))
        return End::NoPerson;
    // The links lead where a click's search finds: over the whole table
    // while it has unsaved changes.
    const int linking =
        s.links.holdersLinkingOnlyTo(pos, s.session.unsaved() ? SearchScope::WholeTable : SearchScope::LetterStretch);
    const MsgAnswer a = s.dialogs.message(question(s.table.at(pos), linking), MsgButtons::YesNo, MsgIcon::Critical,
                                          QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return End::Declined;
    return deleteCurrentPerson();
}

PersonDeletion::End PersonDeletion::deleteCurrentPerson()
{
    const EditorServices& s = m_services;
    Navigation& navigation = s.navigation;
    const int pos = navigation.current();
    if (!s.table.contains(pos))
        return End::NoPerson;
    busy(true);
    DatabaseSession& session = s.session;
    const bool wasChanged = session.unsaved();

    // The person leaves the table (the counts and the letter index follow)
    // and the table is saved at once, whatever the setting Auto says.
    session.markChanged();
    // One step of the history: the person goes into the trash.
    HistoryStep step(session.journal(), StepKind::Delete,
                     QStringLiteral("Vymazání „") + trimBlanks(s.table.at(pos).Name) + QStringLiteral("“"));
    const PersonRecord removed = s.table.remove(pos);
    step.end();
    if (!session.save()) {
        // The file keeps the person, so the table does too.
        step.withdraw();
        s.table.insert(pos, removed);
        session.setUnsaved(wasChanged);
        session.setCanSave(wasChanged);
        navigation.setCurrent(pos);
        busy(false);
        s.dialogs.message(QStringLiteral("Databázi se nepodařilo uložit, a proto osoba „") + trimBlanks(removed.Name)
                              + QStringLiteral("“ vymazána nebyla. Nic nebylo smazáno."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return End::SaveFailed;
    }
    // The photo goes once the file no longer names it, and only when no
    // other person of either database does and the transfer box does not
    // hold it.
    if (const QString photo = trimBlanks(removed.PhotoFile); !photo.isEmpty())
        s.photos.release(photo);
    if (m_hooks.hidePhoto)
        m_hooks.hidePhoto();

    navigation.dropPerson(pos);
    followLastSearch();
    busy(false);
    return End::Deleted;
}

void PersonDeletion::followLastSearch()
{
    const EditorServices& s = m_services;
    Navigation& navigation = s.navigation;
    bool shown = false;
    if (navigation.resultCount() > 0 && navigation.mode() != SearchMode::LetterPanel) {
        // The last search again: the text searches by their engine, the
        // others (the special filters 40 to 44 too) by the general one.
        shown = UserSearch(s.engine, navigation, s.settings, s.session).runAgain().end == SearchOutcome::End::Found;
    } else if (navigation.resultCount() > 0) {
        // The list of a letter: on to the next person, or back from the last.
        navigation.showResultsAgain();
        shown = true;
    }
    if (!shown) {
        // Nothing left to show: the deleted person must not stay in view.
        navigation.reset();
        if (m_hooks.emptyRecordView)
            m_hooks.emptyRecordView();
        navigation.clearResults();
    }
}
