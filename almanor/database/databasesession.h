#pragma once
// The active database as the windows see it: loading it at start, switching
// between the two databases, the question before closing, saving, the backup
// and its restore, and the changes that replace or shrink the whole table.
// Windows call it and observe its signals (and the state's); it never calls a
// window, and every question goes through the state's dialogs.
#include <QObject>
#include <QString>
#include <functional>

#include "database/appstate.h"

class DatabaseSession : public QObject {
    Q_OBJECT
public:
    // The session of a state, made on first use (a child of the state).
    static DatabaseSession& of(AppState& state);

    explicit DatabaseSession(AppState& state);

    AppState& state() const { return m_state; }

    // --- the files of the program folder
    bool backupExists() const;     // of the active database
    bool newsFileExists() const;   // novinky230.dat
    bool oldVersionExists() const; // csr204.dat or svet204.dat

    // --- whole-database commands
    // The start database the settings choose (StartPodminka, StartCssr,
    // Start), loaded. False when it could not be loaded (the user was told).
    bool loadStart();
    // Switches to db after the save question (Cancel, or a failed save,
    // keeps everything as it was and gives false). A database that cannot be
    // loaded leaves an empty table, never the other database's persons.
    bool switchTo(PersonDatabase db);
    // Loads the active database again, as a switch to it does, without the
    // save question: the caller has settled the changes (they are dropped).
    // Used after the files of the program folder were replaced.
    void reloadActive();
    // Whether the last load of the active database (start, switch, reload)
    // read its file; false when the table is empty because it could not.
    bool activeLoaded() const { return m_activeLoaded; }
    // The save question before the program ends; false keeps it open.
    // busyPointer (when given) is called with true before a save and with
    // false after it.
    bool settleBeforeClose(const std::function<void(bool)>& busyPointer = {});
    // Stores Start (the active database) and StartPanel at the end.
    void storeEndSettings(bool windowNotNormal);

    bool save();
    bool saveBackup();
    // "Načíst &data ze záložního souboru ": the save question, the
    // confirmation, the backup loaded and marked changed.
    bool restoreBackup();
    void markChanged();

    // An empty table for the active database (the transfer box stays).
    void emptyTable();

Q_SIGNALS:
    // A switch passed its save question and is about to load db.
    void switching(PersonDatabase db);
    // The active database is db now (loaded, or empty when it could not be).
    void switched(PersonDatabase db);

private:
    void loadActive();

    AppState& m_state;
    bool m_activeLoaded = false;
};
