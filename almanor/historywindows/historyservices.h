#pragma once
// What the commands and windows of the history work with: the history of the
// active database, the person table and its session, the navigation (the
// person shown, who an undo brings back), the settings (Auto, the trash's
// days), the dialogs and the program folder. The program builds them once and
// hands them over together.
class DatabaseSession;
class Dialogs;
class History;
class Navigation;
class PersonTable;
class ProgramFolder;
struct Settings;

struct HistoryServices {
    History& history;
    PersonTable& table;
    DatabaseSession& session;
    Navigation& navigation;
    const Settings& settings;
    Dialogs& dialogs;
    const ProgramFolder& folder;
};
