#pragma once
// One step of a database's history, made where the change is made: begun
// when the object is made, ended when end() is called or the object goes.
//   HistoryStep step(session.journal(), StepKind::Replace, summary);
//   ... the table changes ...
//   step.end();          // before the save that writes it
// Without a journal (no history kept) it does nothing.
#include <QString>

#include "almanor/history/stepkind.h"

class DatabaseJournal;

class HistoryStep {
public:
    HistoryStep(DatabaseJournal* journal, StepKind kind, const QString& summary);
    ~HistoryStep();
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

    // The change is complete (summary, when not empty, names it anew).
    void end(const QString& summary = {});
    // The change was taken back by the caller: the step is forgotten.
    void withdraw();

private:
    DatabaseJournal* m_journal;
    bool m_open = true;
};
