#pragma once
// The active database: which one it is and its file, what the person table
// stands for (the file's stamp as last loaded or saved, a load that was
// refused, damage found by the load), whether the table has unsaved changes
// and the states of the save commands. It moves the table between memory and
// the files: the start database, the switch between the two databases with
// its save question, the question before closing, saving, the backup and its
// restore. Windows call it and observe its signals; it never calls a window,
// and every question goes through Dialogs.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "almanor/database/programfolder.h"
#include "common/dialogs.h"
#include "common/safefile.h"

class DatabaseJournal;
class FileWriteLock;
class PersonTable;
class Progress;
struct PersonRecord;

class DatabaseSession : public QObject {
    Q_OBJECT
public:
    DatabaseSession(const ProgramFolder& folder, PersonTable& table, Dialogs& dialogs, Progress& progress,
                    QObject* parent = nullptr);
    ~DatabaseSession() override;

    // --- the active database
    PersonDatabase active() const { return m_active; }
    const QString& activeFilePath() const { return m_activeFilePath; }
    // The active database becomes db, its file the program folder's.
    void setActiveDatabase(PersonDatabase db);
    // The active database's file is path (a file anywhere: almanor-db).
    void setActiveFile(const QString& path) { m_activeFilePath = path; }
    // The table has changes the file does not have.
    bool unsaved() const { return m_unsaved; }
    void setUnsaved(bool unsaved) { m_unsaved = unsaved; }
    // The table can be saved: it has changes, and the active database's
    // load was not refused (saving would replace a file the program did not
    // read). The save commands ("&Uložit..." and the toolbar "uloz") follow
    // it (canSaveChanged).
    bool canSave() const { return m_canSave; }
    void setCanSave(bool on);
    // A backup can be written ("&Uložit data jako záložní soubor *.bak").
    bool canBackUp() const { return m_canBackUp; }
    void setCanBackUp(bool on);
    bool saveRefused() const { return !m_refusedLoadPath.isEmpty() && m_refusedLoadPath == m_activeFilePath; }
    // The active file's stamp as last loaded or saved.
    const FileStamp& activeFileStamp() const { return m_activeFileStamp; }
    void setActiveFileStamp(const FileStamp& stamp) { m_activeFileStamp = stamp; }
    // The last load found the file damaged (asked about at the next save).
    bool damageFound() const { return m_loadedDamage.has_value(); }

    // What keeps the history of the databases: told of every load of the
    // active database and every write of a database file (nullptr: none).
    void setJournal(DatabaseJournal* journal) { m_journal = journal; }
    DatabaseJournal* journal() const { return m_journal; }

    // --- the files of the program folder
    bool backupExists() const;     // of the active database
    bool newsFileExists() const;   // novinky230.dat
    bool oldVersionExists() const; // csr204.dat or svet204.dat

    // --- moving the table between memory and the files
    // Replaces the table with the file's persons (progress reported). A
    // missing, unreadable or oversized file leaves the table as it was and
    // gives false; a file that ends early keeps its complete persons and
    // says so. Changes neither the active database nor the unsaved flag.
    bool load(const QString& path);
    // Writes the persons of the table to path through the temporary file.
    // On failure tells the user and gives false; the old file stays untouched.
    bool writeFile(const QString& path);
    // The same for persons [first, first + count) that are not the table (a
    // converted older file): the same guard, the same temporary file and messages.
    bool writePersons(const QString& path, const PersonRecord* first, int count);
    // Writes the active database; on success disables the save commands,
    // clears the unsaved flag and announces saved. The file's lock is held
    // from the questions about the file to its rename; another program that
    // holds it longer than a moment is told about and nothing is written.
    bool save();
    // A program that reads the active file, changes it and writes it back in
    // one run (almanor-db) holds the file's lock from before the read to the
    // end, so that no other writer comes between. False when another program
    // holds it (told through Dialogs).
    bool holdActiveFile();
    void releaseActiveFile();
    // The same for any file the session writes (a converted older file's
    // target): held from before it is looked at until released.
    bool holdFile(const QString& path);
    void releaseFile(const QString& path);
    // Whether this session holds the lock of the file at path.
    bool holdsFile(const QString& path) const { return heldLockOf(path) != nullptr; }
    // After a confirmation writes the backup file. Not a save: the unsaved
    // flag and the save commands keep their state.
    bool saveBackup();
    // "Načíst &data ze záložního souboru ": after the save question and a
    // confirmation loads the backup file and marks the table changed. True
    // when the backup was loaded.
    bool restoreBackup();
    // The table changed: unsaved, the save commands enabled.
    void markChanged();
    // "Obsah databáze byl změněn. ..." with Yes, No and Cancel.
    MsgAnswer askSaveChanges();
    // Asks the save question when the table has unsaved changes and acts on
    // the answer: Yes saves, No drops the changes. False when the caller
    // must stop (Cancel, or the save failed).
    bool settleUnsavedChanges();

    // --- whole-database commands
    // db, the start database (the settings choose it: StartPodminka,
    // StartCssr, Start), made active and loaded. False when it could not be
    // loaded (the user was told).
    bool loadStart(PersonDatabase db);
    // Switches to db after the save question (Cancel, or a failed save,
    // keeps everything as it was and gives false). A database that cannot be
    // loaded leaves an empty table, never the other database's persons.
    bool switchTo(PersonDatabase db);
    // The same for a writer that reads db, changes it and saves it in one
    // run (the news import): db's file is held from before the read until
    // releaseActiveFile. False, and nothing switched, when another program
    // holds it (told through Dialogs).
    bool switchToHolding(PersonDatabase db);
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
    // An empty table for the active database (the transfer box stays).
    void emptyTable();

Q_SIGNALS:
    // A switch passed its save question and is about to load db.
    void switching(PersonDatabase db);
    // The active database is db now (loaded, or empty when it could not be).
    void switched(PersonDatabase db);
    // The active database was written to its file.
    void saved();
    void canSaveChanged(bool canSave);
    void canBackUpChanged(bool canBackUp);

private:
    struct LoadedDamage {
        QString path; // the damaged file the table was read from
        int announced = 0;
        int read = 0;
    };
    void loadActive();
    bool mayReplaceActiveFile();
    const FileWriteLock* heldLockOf(const QString& path) const;
    void tellMissingPhotos(const QString& backupPath);

    const ProgramFolder& m_folder;
    PersonTable& m_table;
    Dialogs& m_dialogs;
    Progress& m_progress;
    DatabaseJournal* m_journal = nullptr;

    PersonDatabase m_active = PersonDatabase::csr;
    QString m_activeFilePath;
    bool m_unsaved = false;
    FileStamp m_activeFileStamp;                             // the active file as last loaded or saved
    QString m_refusedLoadPath;                               // a database whose load was refused: never saved over
    std::optional<LoadedDamage> m_loadedDamage;              // asked about at the next save
    std::vector<std::unique_ptr<FileWriteLock>> m_heldLocks; // files held from their read to their write
    bool m_canSave = false;
    bool m_canBackUp = false;
    bool m_activeLoaded = false;
};
