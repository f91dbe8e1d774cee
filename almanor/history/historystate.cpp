/*
 * Rebuilds what can be undone, what can be redone and what lies in the trash by applying
 * operations one after another. replay feeds apply from the entries of a file, oldest first; the
 * order matters, as an undo or redo fits only the step then on top. Steps move between the undo
 * and redo lists, and the trash follows them. snapshot sums up the result for storing with an
 * entry.
 */
#include "almanor/history/historystate.h"

qint64 StepRef::keptBytes() const
{
    qint64 bytes = head.bytes;
    for (const PhotoChange& p : photos)
        bytes += p.bytes;
    return bytes;
}

// The pointer goes into one of the lists and holds only until that list changes.
StepRef* HistoryState::step(qint64 id)
{
    for (QList<StepRef>* list : {&undo, &redo})
        for (StepRef& s : *list)
            if (s.head.id == id)
                return &s;
    return nullptr;
}

// With pending set, the step is marked as not yet written, and so is an undo. changes matters only
// for a Step.
void HistoryState::apply(const HistoryOp& op, qint64 time, std::shared_ptr<const StepChanges> changes, bool pending)
{
    switch (op.type) {
    case HistoryOpType::Step: {
        StepRef s;
        s.head = op.head;
        s.values = op.values;
        s.trashed = op.trashed;
        s.taken = op.taken;
        s.photos = op.photos;
        s.changes = std::move(changes);
        s.written = !pending;
        for (const TrashHead& t : s.trashed) {
            trash.insert(t.id, t);
            // With the next number at 5, a person with id 7 raises it to 8; one with id 3 leaves
            // it at 5.
            nextTrashId = qMax(nextTrashId, t.id + 1);
        }
        // The heads taken out are kept with the step, since an undo has to put them back. Ids no
        // longer in the trash are passed over.
        for (const qint64 id : s.taken)
            if (trash.contains(id))
                s.takenHeads << trash.take(id);
        nextStepId = qMax(nextStepId, s.head.id + 1);
        undo << std::move(s);
        // The undone steps started from a state this step has replaced.
        redo.clear();
        break;
    }
    case HistoryOpType::Undo: {
        // Only the last step can be undone; an operation naming another changes nothing.
        if (undo.isEmpty() || undo.last().head.id != op.stepId)
            break;
        StepRef s = undo.takeLast();
        s.undoWritten = !pending;
        for (const TrashHead& t : s.trashed)
            trash.remove(t.id);
        // A purge is final: undoing the step that brought a person back must not return a purged
        // one to the trash.
        for (const TrashHead& t : s.takenHeads)
            if (!purged.contains(t.id))
                trash.insert(t.id, t);
        redo << std::move(s);
        break;
    }
    case HistoryOpType::Redo: {
        if (redo.isEmpty() || redo.last().head.id != op.stepId)
            break;
        StepRef s = redo.takeLast();
        for (const TrashHead& t : s.trashed)
            if (!purged.contains(t.id))
                trash.insert(t.id, t);
        // Collected afresh, because the trash may have changed since the step was first applied.
        s.takenHeads.clear();
        for (const qint64 id : s.taken)
            if (trash.contains(id))
                s.takenHeads << trash.take(id);
        undo << std::move(s);
        break;
    }
    // The trash stays; only the steps are lost.
    case HistoryOpType::Break:
        undo.clear();
        redo.clear();
        breaks << time;
        break;
    case HistoryOpType::Purge:
        for (const qint64 id : op.trashIds) {
            trash.remove(id);
            // Remembered because a later undo or redo would otherwise insert the person again from
            // the step's own copy.
            purged.insert(id);
        }
        break;
    case HistoryOpType::Photos: {
        StepRef* s = step(op.stepId);
        if (!s)
            break;
        s->photos += op.photos;
        for (const auto& [id, key] : op.trashPhotos) {
            // Both copies get the key: the step's, from which a redo fills the trash, and the one
            // now in the trash.
            for (TrashHead& t : s->trashed)
                if (t.id == id)
                    t.photoKey = key;
            if (auto it = trash.find(id); it != trash.end())
                it->photoKey = key;
        }
        break;
    }
    case HistoryOpType::Base:
        for (const TrashHead& t : op.trashed) {
            trash.insert(t.id, t);
            nextTrashId = qMax(nextTrashId, t.id + 1);
        }
        break;
    }
}

HistoryState HistoryState::replay(const QList<HistoryFile::Entry>& entries)
{
    HistoryState state;
    for (const HistoryFile::Entry& e : entries) {
        for (const HistoryOp& op : e.meta.ops)
            state.apply(op, e.meta.time);
        // Numbers are never given twice, also after the steps that had
        // them were dropped from a shortened history.
        state.nextStepId = qMax(state.nextStepId, e.meta.snapshot.nextStepId);
        state.nextTrashId = qMax(state.nextTrashId, e.meta.snapshot.nextTrashId);
    }
    return state;
}

qint64 HistoryState::keptBytes() const
{
    qint64 bytes = 0;
    for (const QList<StepRef>* list : {&undo, &redo})
        for (const StepRef& s : *list)
            bytes += s.keptBytes();
    return bytes;
}

LogSnapshot HistoryState::snapshot() const
{
    LogSnapshot s;
    s.nextStepId = nextStepId;
    s.nextTrashId = nextTrashId;
    s.undoCount = static_cast<int>(undo.size());
    s.redoCount = static_cast<int>(redo.size());
    if (!undo.isEmpty())
        s.undoTop = undo.last().head;
    if (!redo.isEmpty())
        s.redoTop = redo.last().head;
    s.trashCount = static_cast<int>(trash.size());
    // 0 stands for none found yet: deletions at 300, 100 and 200 give 300, then 100, which stays.
    for (const TrashHead& t : trash)
        if (s.oldestTrash == 0 || t.deleted < s.oldestTrash)
            s.oldestTrash = t.deleted;
    s.keptBytes = keptBytes();
    return s;
}
