#pragma once
// What keeps the history of the databases (History) hears from the places
// that change them: the steps of the person table (what the table does
// between beginStep and endStep is one change the user can take back), the
// loads of the active database, and every write of a database file, told
// with the file's lock held between the new file's completion and its
// rename. DatabaseSession and the operations that change the table call it;
// none of them knows what the history does with it.
#include <QString>

#include "almanor/history/stepkind.h"

struct FileStamp;
struct PersonRecord;

class DatabaseJournal {
public:
    virtual ~DatabaseJournal() = default;

    // --- the steps of the table
    // A change of the table begins; a step begun inside another is part of it.
    virtual void beginStep(StepKind kind, const QString& summary) = 0;
    // The change is complete (summary, when not empty, names it anew): it is
    // kept, in memory until the next save of the database writes it.
    virtual void endStep(const QString& summary = {}) = 0;
    // The change just ended was taken back by its caller (a deletion whose
    // save failed put the person back): it is forgotten.
    virtual void withdrawStep() = 0;
    // The user dropped the unsaved changes of the table (No to the save
    // question): its steps not yet saved are forgotten, and until the table
    // is loaded anew a step counts from the file as it is.
    virtual void changesDropped() = 0;
    // The next write of the database file at path replaces it with persons
    // that no step of the table made (a conversion, an import): it is
    // recorded as one step of this kind.
    virtual void expectWrite(const QString& path, StepKind kind, const QString& summary) = 0;

    // --- the files
    // The active database was loaded from path (stamp: what was read; a
    // stamp that does not exist: the load failed and the table is empty).
    virtual void databaseLoaded(const QString& path, const FileStamp& stamp) = 0;
    // The database file at path is about to be replaced: the new file of
    // persons [first, first + count) is complete with the stamp written, the
    // file is as now says. False stops the write (the user was told why).
    virtual bool beforeReplace(const QString& path, const FileStamp& now, const FileStamp& written,
                               const PersonRecord* first, int count) = 0;
    // The write that beforeReplace allowed has ended: the new file has the
    // path's name (replaced) or the old file stayed.
    virtual void afterReplace(const QString& path, bool replaced) = 0;
};
