#pragma once
// What the history of a database holds once its entries are read in order:
// the steps that can be undone (oldest first), those undone that can be
// redone (the next one last), the persons in the trash and the breaks where
// the database file was changed outside the program. Each operation of an
// entry changes it as apply() says; a hostile file's operations that do not
// fit (an undo of a step that is not the last one) change nothing.
#include <QList>
#include <QMap>
#include <QSet>
#include <memory>

#include "almanor/history/historyfile.h"
#include "almanor/history/historyrecords.h"
#include "almanor/history/stepchanges.h"

// A step of the history.
struct StepRef {
    StepHead head;
    PayloadPlace values;         // in the history file; length 0 for a step not written yet
    QList<TrashHead> trashed;    // the persons it put into the trash
    QList<TrashHead> takenHeads; // the trash persons it took out, as they were in the trash
    QList<qint64> taken;
    QList<PhotoChange> photos;
    // The changes of a step not written yet.
    std::shared_ptr<const StepChanges> changes;
    bool written = true;     // the step is in the history file
    bool undoWritten = true; // undone: its undo is in the history file too

    qint64 keptBytes() const;
};

class HistoryState {
public:
    QList<StepRef> undo; // oldest first
    QList<StepRef> redo; // the next to redo last
    QMap<qint64, TrashHead> trash;
    QSet<qint64> purged;  // trash persons taken out for good
    QList<qint64> breaks; // when the history broke (ms)
    qint64 nextStepId = 1;
    qint64 nextTrashId = 1;

    // One operation; pending: one not written yet, changes: the values of
    // such a step.
    void apply(const HistoryOp& op, qint64 time, std::shared_ptr<const StepChanges> changes = {}, bool pending = false);
    static HistoryState replay(const QList<HistoryFile::Entry>& entries);

    LogSnapshot snapshot() const;
    qint64 keptBytes() const;
    // The step of an id, among those that can be undone or redone.
    StepRef* step(qint64 id);
};
