#pragma once
// What the search's commands and windows work with: the person table and
// its session, the navigation, the engine, the jubilees, the progress of a
// scan, the recent persons, the settings with their store, the dialogs and
// the printouts.
// The program builds them once and hands them over together.
#include "almanor/search/usersearch.h"

class DatabaseSession;
class Dialogs;
class JubileeIndex;
class Navigation;
class PersonTable;
class Printouts;
class Progress;
class RecentPersons;
class SearchEngine;
class SettingsStore;
struct Settings;

struct SearchServices {
    PersonTable& table;
    DatabaseSession& session;
    Navigation& navigation;
    SearchEngine& engine;
    JubileeIndex& jubilees;
    Progress& progress;
    RecentPersons& recent;
    Settings& settings;
    SettingsStore& settingsStore;
    Dialogs& dialogs;
    Printouts& printouts;

    // The searches the user makes, with the settings and the session.
    UserSearch userSearch() const { return UserSearch(engine, navigation, settings, session); }
};
