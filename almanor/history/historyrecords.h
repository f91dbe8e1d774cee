#pragma once
// What a history file records, without the values of the persons: each
// entry is one write of the database file (or of the history alone) with the
// database file's stamp before and after it, the operations it holds (a step
// made, undone or redone, a break in the history, persons taken out of the
// trash for good, photos kept for a step, the trash carried into a shortened
// history) and what the history holds after it, so that the last entry alone
// tells what a load needs to know.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "almanor/history/stepkind.h"
#include "common/personrecord.h"
#include "common/safefile.h"

// One step as the lists show it.
struct StepHead {
    qint64 id = 0;
    StepKind kind = StepKind::Other;
    qint64 time = 0;  // ms since 1970, UTC
    QString summary;  // "Nahradit „Praze“ → „Brně“ (1 285 osob)"
    int persons = 0;  // how many persons it changed
    qint64 bytes = 0; // what its values take in the history file
};

// A photo file of Pictures that a step wrote, replaced or removed: the files
// kept in the history folder before and after the step.
struct PhotoChange {
    QString name;      // the file's name in Pictures
    QString beforeKey; // the kept file it was before the step; empty: it was not there
    QString afterKey;  // after the step; empty: it is not there
    qint64 bytes = 0;  // what the kept files take
};

// A person in the trash: deleted by a step, kept with the photo it alone held.
struct TrashHead {
    qint64 id = 0;
    qint64 stepId = 0;  // the deletion
    qint64 deleted = 0; // ms since 1970, UTC
    PersonRecord person;
    QString photoKey; // the kept photo file; empty when the trash holds no photo of the person
};

// Where bytes of an entry lie in the history file: while an entry is made,
// from the start of its values; once read, from the start of the file.
struct PayloadPlace {
    qint64 offset = 0;
    qint64 length = 0;
    quint32 crc = 0;
};

enum class HistoryOpType : quint8 {
    Step = 1, // a step made: its values in the entry
    Undo,     // the last step undone
    Redo,     // the last step undone redone
    Break,    // the database file was changed outside the program: nothing before can be undone
    Purge,    // persons taken out of the trash for good
    Photos,   // photo files kept for a step after its entry was written
    Base,     // the trash of a history shortened by its oldest steps
};

// Why the history breaks.
enum class BreakReason : quint8 {
    Outside = 1, // the file changed with no entry: an older copy, a hand edit
    Damaged,     // the history file could not be read and was put aside
};

struct HistoryOp {
    HistoryOpType type = HistoryOpType::Step;
    // Step
    StepHead head;
    PayloadPlace values;
    QList<TrashHead> trashed; // the persons it put into the trash (Base: the trash carried)
    QList<qint64> taken;      // the trash persons it took out (brought back)
    QList<PhotoChange> photos;
    // Undo, Redo, Photos: the step
    qint64 stepId = 0;
    // Break
    BreakReason reason = BreakReason::Outside;
    // Purge: the trash persons; Photos: the trash persons given the kept photo file
    QList<qint64> trashIds;
    QList<QPair<qint64, QString>> trashPhotos;
};

// What the history holds after an entry.
struct LogSnapshot {
    qint64 nextStepId = 1;
    qint64 nextTrashId = 1;
    int undoCount = 0; // steps that can be undone (since the last break)
    int redoCount = 0; // steps undone that can be redone
    StepHead undoTop;  // the step an undo takes back (id 0: none)
    StepHead redoTop;
    int trashCount = 0;
    qint64 oldestTrash = 0; // ms; 0 when the trash is empty
    qint64 keptBytes = 0;   // the values and photo files of the steps kept
};

struct EntryMeta {
    qint64 time = 0;
    FileStamp before; // the database file before the entry's write
    FileStamp after;  // and after it (the same for an entry of the history alone)
    QList<HistoryOp> ops;
    LogSnapshot snapshot;
};

QByteArray encodeEntryMeta(const EntryMeta& meta);
std::optional<EntryMeta> decodeEntryMeta(QByteArrayView bytes);
