#pragma once
// What the record editor, the deletion of a person and the find-and-replace
// work with: the person table and its session, the navigation and the search
// engine, the photo store, the recent persons, the editor's run, the
// settings, the dialogs, the program folder and the index of the links. The program builds them once
// and hands them over together.
class DatabaseSession;
class Dialogs;
class EditorRun;
class LinkIndex;
class Navigation;
class PersonTable;
class PhotoStore;
class ProgramFolder;
class RecentPersons;
class SearchEngine;
struct Settings;

struct EditorServices {
    PersonTable& table;
    DatabaseSession& session;
    Navigation& navigation;
    SearchEngine& engine;
    PhotoStore& photos;
    RecentPersons& recent;
    EditorRun& run;
    const Settings& settings;
    Dialogs& dialogs;
    const ProgramFolder& folder;
    const LinkIndex& links;
};
