#pragma once
// The program's services built over a fresh program folder, with scripted
// dialogs and a temporary settings store, as every test of the program
// builds them: App is Services (no windows) or AlmanorApp (the main window's
// program). Each service can be reached by its name.
#include <QList>

#include "almanor/app/services.h"
#include "common/personfile.h"
#include "common/personrecord.h"
#include "tests/support/testenv.h"

template <typename App> struct ProgramFixture {
    TestEnv env;
    App app{env.folder(), env.dialogs, *env.store};

    const ProgramFolder& folder = app.folder();
    Settings& settings = app.settings();
    Progress& progress = app.progress();
    PersonTable& table = app.table();
    DatabaseSession& session = app.session();
    RecentPersons& recent = app.recent();
    Navigation& navigation = app.navigation();
    SearchEngine& engine = app.engine();
    JubileeIndex& jubilees = app.jubilees();
    PhotoStore& photos = app.photos();
    EditorRun& editorRun = app.editorRun();

    // A database file of the program folder with these persons.
    void writeDatabase(PersonDatabase db, const QList<PersonRecord>& persons)
    {
        env.writeFile(ProgramFolder::databaseFileName(db), writePersonFile(persons));
    }
    // The active database loaded from its file.
    bool loadActive() { return session.load(session.activeFilePath()); }
};

using ServicesFixture = ProgramFixture<Services>;
