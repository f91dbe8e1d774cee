#pragma once
// The state the main program keeps for the whole run: the active database
// with its person table and the settings. One object, handed to every
// window, so each test starts fresh.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/safefile.h"
#include "database/collation.h"
#include "database/persontable.h"
#include "settings/settings.h"

class Dialogs;
class SettingsStore;

enum class PersonDatabase { csr, svet };

// The mode of the record editor while it is open; none otherwise.
enum class EditorMode { None, New, Edit };

class AppState : public QObject {
    Q_OBJECT
public:
    AppState(QString programFolder, Dialogs& dialogs, SettingsStore& store, QObject* parent = nullptr);

    // --- environment
    QString programFolder; // folder of the databases, Pictures and data
    Dialogs& dialogs;
    SettingsStore& settingsStore;
    ::Settings settings;

    // --- the active database
    PersonDatabase ActiveDatabase = PersonDatabase::csr;
    QString ActiveFilePath;
    PersonTable table;
    bool DatabaseChanged = false;

    // --- the list of recent persons: entries 1..10 of the Czech and Slovak
    // database, 11..20 of the world database (index 0..19 here)
    QStringList RecentPersons = QStringList(20);
    // --- the record editor: its mode while it is open, and what it stored
    // in this run (never saved)
    EditorMode editorMode = EditorMode::None;
    int AddedThisRun = 0;
    int EditedThisRun = 0;

    // --- what the table stands for (kept by the database store)
    FileStamp activeFileStamp; // ActiveFilePath as last loaded or saved
    QString refusedLoadPath;   // a database whose load was refused: never saved over
    struct LoadedDamage {
        QString path; // the damaged file the table was read from
        int announced = 0;
        int read = 0;
    };
    std::optional<LoadedDamage> loadedDamage; // asked about at the next save

    // --- command states owned by the database store (the main window binds them)
    bool saveCommandsEnabled = false;  // "&Uložit..." and the toolbar "uloz"
    bool backupCommandEnabled = false; // "&Uložit data jako záložní soubor *.bak"

    // --- helpers
    QString databaseFileName(PersonDatabase db) const;
    QString databasePath(PersonDatabase db) const;
    QString backupPath() const;
    QString tempFilePath() const;
    QString picturesFolder() const;
    QString dataFolder() const;
    QString programFile(const QString& name) const;  // a file of the program folder
    QString newsFilePath() const;                    // novinky230.dat
    QString oldVersionPath(PersonDatabase db) const; // csr204.dat, svet204.dat
    QString memoryFilePath() const;                  // memory.dat
    void setActiveDatabase(PersonDatabase db);
    // Enables the save commands, except while the active database's load
    // was refused (saving would replace a file the program did not read).
    void setSaveCommandsEnabled(bool on);
    bool saveRefused() const { return !refusedLoadPath.isEmpty() && refusedLoadPath == ActiveFilePath; }
    void setBackupCommandEnabled(bool on);

Q_SIGNALS:
    void saveCommandsEnabledChanged(bool enabled);
    void backupCommandEnabledChanged(bool enabled);
    // Progress of reading a file: shown with its maximum, moved, hidden.
    void progressStarted(int maximum);
    void progressMoved(int value);
    void progressFinished();
    // The active database was written to its file (SaveDatabase succeeded).
    void databaseSaved();
    // The list of recent persons changed (a person was stored).
    void recentPersonsChanged();
};
