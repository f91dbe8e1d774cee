#pragma once
// What the main window and its finding work with: the person table and its
// session, the navigation, the search engine, the settings with their store,
// the program folder, the progress of long work, the recent persons, the
// dialogs, the window runner, the printouts and the index of the links. The program builds them once and hands
// them over together.
#include "almanor/search/usersearch.h"

class DatabaseSession;
class Dialogs;
class LinkIndex;
class Navigation;
class PersonTable;
class Printouts;
class ProgramFolder;
class Progress;
class RecentPersons;
class SearchEngine;
class SettingsStore;
class WindowRunner;
struct Settings;

struct MainWindowServices {
    PersonTable& table;
    DatabaseSession& session;
    Navigation& navigation;
    SearchEngine& engine;
    Settings& settings;
    SettingsStore& settingsStore;
    const ProgramFolder& folder;
    Progress& progress;
    RecentPersons& recent;
    Dialogs& dialogs;
    WindowRunner& runner;
    Printouts& printouts;
    const LinkIndex& links;

    // The searches the user makes, with the settings and the session.
    UserSearch userSearch() const { return UserSearch(engine, navigation, settings, session); }
};
