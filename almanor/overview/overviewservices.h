#pragma once
// What the timeline and the statistics work with: the person table, the
// session (the active database), the navigation (the result set) and the
// dialogs.
class DatabaseSession;
class Dialogs;
class Navigation;
class PersonTable;

struct OverviewServices {
    const PersonTable& table;
    const DatabaseSession& session;
    Navigation& navigation;
    Dialogs& dialogs;
};
