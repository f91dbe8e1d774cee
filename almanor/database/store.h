#pragma once
// Moving the person table between memory and the database files: load,
// save, backup, restore, and the change flag with its save question.
#include <QString>

#include "common/dialogs.h"

struct PersonRecord;

class AppState;

// Replaces the table with the file's persons (progress through the state's
// signals). A missing, unreadable or oversized file leaves the table as it
// was and returns false; a file that ends early keeps its complete persons
// and says so. Does not touch ActiveDatabase or DatabaseChanged.
bool LoadDatabase(AppState& state, const QString& path);

// Writes the persons of the table to path through the temporary file. On
// failure tells the user and returns false; the old file stays untouched.
bool WriteDatabaseFile(AppState& state, const QString& path);

// The same for persons [first, first + count) that are not the table (a
// converted older file): the same guard, the same temporary file and messages.
bool WritePersonsFile(AppState& state, const QString& path, const PersonRecord* first, int count);

// Writes the active database; on success disables the save commands,
// clears DatabaseChanged and announces databaseSaved.
bool SaveDatabase(AppState& state);

// After a confirmation writes the backup file. Not a save: DatabaseChanged
// and the save commands keep their state.
bool SaveBackup(AppState& state);

// After the save question and a confirmation loads the backup file and marks
// the table changed. Returns true when the backup was loaded.
bool RestoreBackup(AppState& state);

void MarkChanged(AppState& state);

// "Obsah databáze byl změněn. ..." with Yes, No and Cancel.
MsgAnswer AskSaveChanges(AppState& state);

// Asks the save question when the table has unsaved changes and acts on the
// answer: Yes saves, No drops the changes. False when the caller must stop
// (Cancel, or the save failed).
bool SettleUnsavedChanges(AppState& state);
