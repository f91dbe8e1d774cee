#pragma once
// The searches the user makes in the main program. Each request is filled
// from the settings and the session: the shortening retry under the setting
// Chyba, the loose rule under VolneHledani where what the user typed is
// compared loosely (the name box, the substring searches), the letter's
// stretch of a name search unless the table has unsaved changes. The engine
// runs it; the navigation records it and installs its outcome. A value of
// references, made where a search is made (Services::userSearch).
#include <QString>

#include "almanor/search/searchengine.h"

class DatabaseSession;
class Navigation;
struct Settings;

// The rule of what the user types (the name box, its suggestions, the find
// box, the substring searches): Loose while the setting VolneHledani is on.
NameRule typedNameRule(const Settings& settings);

class UserSearch {
public:
    UserSearch(SearchEngine& engine, Navigation& navigation, const Settings& settings, const DatabaseSession& session);

    SearchEngine& engine() const { return m_engine; }
    Navigation& navigation() const { return m_navigation; }
    const DatabaseSession& session() const { return m_session; }

    // The request as the settings and the session make it: the retry, the
    // scope, and the loose search of a name search by rule, of the
    // substring searches by the setting.
    SearchRequest filled(SearchRequest request, NameRule rule = NameRule::Beginning) const;
    // Runs the request so filled; the navigation installs it.
    SearchOutcome run(const SearchRequest& request, NameRule rule = NameRule::Beginning);
    // The navigation's search (its mode, query and parameter) made again.
    SearchOutcome runAgain();
    // The name search of the name box, a link, Back and the recent persons:
    // mode 1 from the first entry, the name as given.
    SearchOutcome::End searchName(const QString& name, NameRule rule = NameRule::Beginning);

private:
    SearchEngine& m_engine;
    Navigation& m_navigation;
    const Settings& m_settings;
    const DatabaseSession& m_session;
};
