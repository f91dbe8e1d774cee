/*
 * Takes one menu search from question to outcome. The input is asked for first and the resulting
 * request recorded in the navigation; if the input is ready, the search runs, with the busy
 * pointer on for filters, and a date search closes the result panel afterwards. An empty result
 * means that no search ran.
 */
#include "almanor/search/searchcommands.h"

#include "almanor/database/databasesession.h"
#include "almanor/search/navigation.h"

namespace {

using M = SearchMode;

// The filters, which scan every person under the busy pointer.
bool isFilter(SearchMode mode)
{
    switch (mode) {
    case M::Women:
    case M::Men:
    case M::Living:
    case M::LivingOlder:
    case M::LivingYounger:
    case M::BornInYear:
    case M::DiedInYear:
    case M::IncompleteBirth:
    case M::EmptyBirth:
    case M::IncompleteDeath:
    case M::EmptyNote:
    case M::ShortNote: return true;
    default: return false;
    }
}

} // namespace

SearchCommands::SearchCommands(UserSearch search, Dialogs& dialogs, Hooks hooks)
    : m_search(search)
    , m_dialogs(dialogs)
    , m_hooks(std::move(hooks))
{
}

std::optional<SearchOutcome> SearchCommands::run(SearchMode mode)
{
    // These two modes end here, before anything is asked or recorded.
    if (mode == M::NameBeginning || mode == M::LetterPanel)
        return std::nullopt;
    Navigation& navigation = m_search.navigation();
    SearchInput input(m_dialogs, m_search.session().active(), m_search.engine().today().year);
    const AskedSearch asked = input.ask(mode, navigation.request());
    // Recorded even when the input is not ready, so the navigation keeps the request although no
    // search follows.
    navigation.record(asked.request);
    if (!asked.ready)
        return std::nullopt;

    const bool dates = mode == M::BirthDate || mode == M::DeathDate;
    // The searches of a date and of the photos start from the first entry.
    if (dates || mode == M::Photo || mode == M::NoPhoto)
        navigation.setPosition(1);
    // Hooks may be left empty, and calling an empty std::function throws, so each is tested before
    // use.
    const bool busy = isFilter(mode) && m_hooks.busyPointer;
    if (busy)
        m_hooks.busyPointer(true);
    const SearchOutcome out = m_search.run(asked.request);
    if (busy)
        m_hooks.busyPointer(false);
    if (dates && m_hooks.closeResultPanel)
        m_hooks.closeResultPanel();
    return out;
}
