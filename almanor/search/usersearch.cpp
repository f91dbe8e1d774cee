/*
 * Runs the user's searches: run() fills the request from the settings and the session, has the
 * engine search and then hands request and outcome to the navigation. runAgain() and searchName()
 * both go through it.
 */
#include "almanor/search/usersearch.h"

#include "almanor/database/databasesession.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/settings.h"

NameRule typedNameRule(const Settings& settings)
{
    return settings.looseSearch ? NameRule::Loose : NameRule::Beginning;
}

UserSearch::UserSearch(SearchEngine& engine, Navigation& navigation, const Settings& settings,
                       const DatabaseSession& session)
    : m_engine(engine)
    , m_navigation(navigation)
    , m_settings(settings)
    , m_session(session)
{
}

SearchRequest UserSearch::filled(SearchRequest request, NameRule rule) const
{
    request.retry = m_settings.retryShortenedName;
    request.scope = m_session.unsaved() ? SearchScope::WholeTable : SearchScope::LetterStretch;
    // A substring search follows the setting and ignores rule; the other modes follow rule alone.
    // runAgain() passes no rule, so it repeats a name search by its beginning even while the
    // setting is on.
    request.loose =
        isSubstringSearchMode(request.mode) ? typedNameRule(m_settings) == NameRule::Loose : rule == NameRule::Loose;
    return request;
}

SearchOutcome UserSearch::run(const SearchRequest& request, NameRule rule)
{
    const SearchRequest made = filled(request, rule);
    const SearchOutcome outcome = m_engine.search(made);
    // The filled request is installed, not the caller's, so it matches the outcome.
    m_navigation.install(made, outcome);
    return outcome;
}

SearchOutcome UserSearch::runAgain()
{
    return run(m_navigation.request());
}

SearchOutcome::End UserSearch::searchName(const QString& name, NameRule rule)
{
    m_navigation.setPosition(1);
    SearchRequest request;
    request.mode = SearchMode::NameBeginning;
    request.query = name;
    request.parameter = m_navigation.parameter();
    return run(request, rule).end;
}
