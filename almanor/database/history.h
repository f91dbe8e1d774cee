#pragma once
// The history of the active database, beside it in "historie/" of its
// folder: every change of the table is one step (made where the change is
// made, through DatabaseJournal), kept in memory until the save writes it
// and then in the history file, so that it can be undone and redone, also
// after the program was closed and for changes almanor-db made. A deleted
// person is kept in the trash with the photo it alone held; the versions of
// a person are found in the steps. The database file is the truth and keeps
// its format: each entry of the history is written, with the database
// file's lock held, after the new file is complete and before it takes the
// old one's name, and names the file's stamp before and after; a file whose
// stamp the history does not know was changed outside the program, and
// nothing written before is undone over it. Announces every change
// (changed); asks and tells through Dialogs.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "almanor/database/databasejournal.h"
#include "almanor/history/historyfile.h"
#include "almanor/history/historystate.h"
#include "almanor/history/keptphotos.h"
#include "common/safefile.h"

class DatabaseSession;
class Dialogs;
class PersonTable;
class ProgramFolder;
class StepRecorder;

// How much history each database keeps: the oldest steps go first.
struct HistoryLimits {
    int maxSteps = 1000;
    qint64 maxBytes = 200LL * 1024 * 1024;
    int trashDays = 30; // 0: the trash keeps its persons until it is emptied
};

class History : public QObject, public DatabaseJournal {
    Q_OBJECT
public:
    History(const ProgramFolder& folder, PersonTable& table, DatabaseSession& session, Dialogs& dialogs,
            QObject* parent = nullptr);
    ~History() override;

    // Where the limits come from (the settings): read at each use.
    void setLimits(std::function<HistoryLimits()> limits) { m_limits = std::move(limits); }
    HistoryLimits limits() const { return m_limits ? m_limits() : HistoryLimits(); }
    // The clock of the steps and of the trash's days (ms since 1970, UTC).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // Whether a photo name is named by a person as the tables now stand: of
    // either database or the transfer box, or (beyondTable) only of the other
    // database or the transfer box. An undo or a redo leaves such a file in
    // Pictures: it takes away none a person names, and replaces none the
    // other database or the transfer box shows.
    void setPhotoNamed(std::function<bool(const QString&, bool beyondTable)> named) { m_photoNamed = std::move(named); }

    // "historie/csr230.hist" beside the database file at databasePath.
    static QString historyPathOf(const QString& databasePath);
    // "historie/fotky" beside it: the photo files the history keeps.
    static QString keptFolderOf(const QString& databasePath);

    // The database whose history this is (the active one, as last loaded);
    // empty while no database is loaded.
    const QString& databasePath() const { return m_path; }

    // --- undo and redo
    bool canUndo() const { return undoHead().id != 0; }
    bool canRedo() const { return redoHead().id != 0; }
    // The step an undo (a redo) takes back (again); id 0 when none.
    StepHead undoHead() const;
    StepHead redoHead() const;
    // "Vrátit zpět: Nahradit „Praze“ → „Brně“ (1 285 osob)", "Vrátit zpět".
    QString undoCaption() const;
    QString redoCaption() const;

    struct Outcome {
        bool done = false;
        QList<StepHead> steps; // the steps undone, redone or made, in the order they were
        QString message;       // why not (told through Dialogs too)
        int position = 0;      // a person brought back: its place in the table
    };
    // Undoes the last count steps, all or none; a save writes them when
    // the steps were saved. dryRun: only what would be undone.
    Outcome undo(int count = 1, bool dryRun = false);
    Outcome redo(int count = 1, bool dryRun = false);
    // Undoes every step down to the step id, that one too.
    Outcome undoTo(qint64 stepId);

    // --- what the history holds
    struct StepInfo {
        StepHead head;
        bool undone = false; // undone, can be redone
        bool saved = true;   // in the history file (else in memory until the next save)
        QList<StepPersons::Person> persons;
    };
    // The steps newest first: those undone, then those that can be undone.
    QList<StepInfo> steps(bool withPersons = false) const;
    // The database file was changed outside the program after the last
    // step the history knows: nothing before can be undone.
    bool changedOutside() const { return m_outside; }

    // --- the versions of a person
    struct PersonVersion {
        StepHead head;       // the step that made it; id 0 for the version before every step
        PersonRecord person; // the values
        quint8 changed = 0;  // the fields that differ from the version before it
    };
    // The versions of the person with these values (as the table holds it),
    // newest first; the person itself first.
    QList<PersonVersion> versionsOf(const PersonRecord& person) const;
    // The version becomes the person at position again, as a new step (the
    // photo name only when its file is in Pictures); saveAtOnce: the save
    // follows, as the editor's under Auto.
    Outcome restoreVersion(int position, const PersonVersion& version, bool saveAtOnce);

    // --- the trash
    // The persons in the trash, deleted last first (those kept past the
    // days of the limits are taken out first).
    QList<TrashHead> trash();
    // The kept photo file of a person in the trash; empty when none.
    QString trashPhotoPath(const TrashHead& person) const;
    // Brings the person back into the table in name order, its photo back
    // into Pictures (a photo name now taken is asked about), and saves.
    Outcome restoreFromTrash(qint64 id);
    // Takes every person out of the trash for good (the caller asked).
    bool emptyTrash();

    // --- the photos of Pictures, told by PhotoStore
    // A file of that name is about to be replaced: kept first. Its key.
    QString keepPhotoBefore(const QString& name);
    // The photo name holds a new file (beforeKey: the one it replaced).
    void photoWritten(const QString& name, const QString& beforeKey);
    // The photo leaves Pictures: kept instead of deleted. False when it
    // could not be kept (the caller deletes it as without a history).
    bool keepRemovedPhoto(const QString& name);
    // A photo file that goes only after the next save (the file still names
    // it): kept now, with the step that lets it go, so that the step and no
    // later one brings it back. Its key; empty when it could not be kept.
    QString keepPhotoBeforeRemoval(const QString& name);
    // Whether a step (to undo or to redo) keeps key as the photo it removed
    // from name, and the file name holds still is that photo.
    bool keepsRemovedPhoto(const QString& key, const QString& name) const;

    // --- DatabaseJournal
    void beginStep(StepKind kind, const QString& summary) override;
    void endStep(const QString& summary = {}) override;
    void withdrawStep() override;
    void changesDropped() override;
    void expectWrite(const QString& path, StepKind kind, const QString& summary) override;
    void databaseLoaded(const QString& path, const FileStamp& stamp) override;
    bool beforeReplace(const QString& path, const FileStamp& now, const FileStamp& written, const PersonRecord* first,
                       int count) override;
    void afterReplace(const QString& path, bool replaced) override;

Q_SIGNALS:
    void changed();

private:
    struct Pending {
        HistoryOp op;
        std::shared_ptr<const StepChanges> changes;
    };
    struct Expected {
        StepKind kind;
        QString summary;
    };
    struct Written {
        QString path;
        EntryMeta meta;
        qint64 offset = 0;
        bool fromPending = false;
    };

    HistoryState& state() const;
    bool pendingStepsOnly() const;
    QString databaseName() const;
    qint64 nowMs() const;
    KeptPhotos keptPhotos() const;
    std::optional<StepChanges> changesOf(const StepRef& step) const;
    std::optional<StepPersons> personsOf(const StepRef& step) const;
    void addPending(HistoryOp op, std::shared_ptr<const StepChanges> changes = {});
    // Whether the change went with a step (else its kept files are dealt
    // with as without a history).
    bool attachPhoto(const PhotoChange& change);
    bool commitHistoryOnly(QList<HistoryOp> ops);
    bool writeEntry(const QString& path, const FileStamp& now, const FileStamp& written, QList<HistoryOp> ops,
                    const QList<std::shared_ptr<const StepChanges>>& values, bool fromPending);
    QList<qint64> expiredTrash() const;
    void shortenIfNeeded();
    QString refusal(const QString& text) const;
    Outcome refuse(const QString& text) const;
    Outcome move(bool back, int count, bool dryRun);

    const ProgramFolder& m_folder;
    PersonTable& m_table;
    DatabaseSession& m_session;
    Dialogs& m_dialogs;
    std::function<HistoryLimits()> m_limits;
    std::function<qint64()> m_clock;
    std::function<bool(const QString&, bool)> m_photoNamed;

    QString m_path;                           // the active database
    FileStamp m_base;                         // what the table stands for: the file as last loaded or saved
    std::optional<HistoryFile::Entry> m_tail; // the last entry that agrees with the file
    bool m_outside = false;                   // the file changed with no entry
    bool m_unreadable = false;                // the history file is no history (put aside at the next write)
    bool m_drifted = false;                   // the table holds changes the user dropped: a step counts from the file
    mutable std::optional<HistoryState> m_state; // read when first needed, with the pending operations
    QList<Pending> m_pending;                    // not written yet
    QHash<QString, Expected> m_expected;
    std::optional<Written> m_written; // between beforeReplace and afterReplace
    QStringList m_writtenDrops;       // kept photos of the trash persons the entry takes out for good
    QStringList m_told;               // history files whose torn end was told

    // The step being made.
    int m_depth = 0;
    StepKind m_kind = StepKind::Other;
    QString m_summary;
    std::unique_ptr<StepRecorder> m_recorder;
    QList<PhotoChange> m_stepPhotos;
    QList<qint64> m_stepTaken;
};
