#pragma once
// The services of the main program, built once: the program folder, the
// settings, the progress of long work, the person table with its session,
// the recent persons, the navigation, the search engine, the index of the
// links, the jubilees, the photo store, the record editor's run and the
// printouts. Each is the one owner of its
// state; the program hands them to its windows and headless classes through
// their constructors, and nothing finds them by look-up. almanor-db and
// almanor-web build the same for a database they read; tests build them over
// a temporary folder with scripted dialogs.
#include <QString>

#include "almanor/database/databasesession.h"
#include "almanor/database/history.h"
#include "almanor/database/newsimport.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/database/progress.h"
#include "almanor/database/recentpersons.h"
#include "almanor/editing/editorrun.h"
#include "almanor/editing/editorservices.h"
#include "almanor/editing/photostore.h"
#include "almanor/links/linkindex.h"
#include "almanor/printing/printouts.h"
#include "almanor/search/jubilees.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/usersearch.h"
#include "almanor/settings/settings.h"
#include "common/dialogs.h"
#include "common/settingsstore.h"

class Services {
public:
    // Whether the databases' history is kept: by the program, almanor-db
    // and the tests; almanor-web only reads the database files.
    //
    // Kept: every change goes into the history, within the limits of the
    // settings. KeptWhole: the same, but nothing is dropped from it (no
    // shortening, no trash expiry) — a writer that cannot know the user's
    // limits (almanor-db) leaves that to the program. None: a reader.
    enum class HistoryUse { Kept, KeptWhole, None };
    Services(const QString& programFolder, Dialogs& dialogs, SettingsStore& store,
             HistoryUse history = HistoryUse::Kept);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    const ProgramFolder& folder() const { return m_folder; }
    Dialogs& dialogs() const { return m_dialogs; }
    SettingsStore& settingsStore() const { return m_store; }
    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }
    Progress& progress() { return m_progress; }
    PersonTable& table() { return m_table; }
    const PersonTable& table() const { return m_table; }
    LinkIndex& links() { return m_links; }
    const LinkIndex& links() const { return m_links; }
    DatabaseSession& session() { return m_session; }
    const DatabaseSession& session() const { return m_session; }
    RecentPersons& recent() { return m_recent; }
    Navigation& navigation() { return m_navigation; }
    SearchEngine& engine() { return m_engine; }
    JubileeIndex& jubilees() { return m_jubilees; }
    PhotoStore& photos() { return m_photos; }
    EditorRun& editorRun() { return m_editorRun; }
    // The print and the saving of what the windows show (the dates of the
    // engine's today).
    Printouts& printouts() { return m_printouts; }
    History& history() { return m_history; }

    // What the record editor, the deletion and the find-and-replace work with.
    EditorServices editing();
    // What the news import works with.
    NewsImportServices news();
    // The searches the user makes, with the settings and the session.
    UserSearch userSearch();

private:
    ProgramFolder m_folder;
    Dialogs& m_dialogs;
    SettingsStore& m_store;
    Settings m_settings;
    Progress m_progress;
    PersonTable m_table;
    // Built right after the table, so that it follows every change of the
    // table before anybody who asks it about the change.
    LinkIndex m_links;
    DatabaseSession m_session;
    RecentPersons m_recent;
    Navigation m_navigation;
    SearchEngine m_engine;
    JubileeIndex m_jubilees;
    PhotoStore m_photos;
    Printouts m_printouts;
    EditorRun m_editorRun;
    History m_history;
};
