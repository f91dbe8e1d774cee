#pragma once
// Merging the news records of the active database into its person table: a
// record whose name is not in the table is a new person; among the persons of
// its name, the one with the same birth date takes it as a correction, and so
// does a person whose name stands once with the same field of activity
// (unless the merge itself added that person); any other asks the merge
// dialog (overwrite, add, or go on), except where only persons added by the
// merge bear the name: the record is then one more new person.
#include <QList>
#include <functional>

#include "almanor/database/newsfile.h"

class DatabaseSession;
class PersonTable;

enum class MergeChoice { Skip = 0, Overwrite = 1, Add = 2 };

// What checkForNews and the merge dialog share about a news record whose
// person only looks alike.
struct MergeState {
    // CompareIndex: the position of the first person of the name (the dialog
    // sets it to the namesake chosen for overwriting) and the news record's.
    int comparePerson = 0;
    int compareNews = 0;
    // How many persons bear the name.
    int similarCount = 1; // SimilarCount
    // Their positions in table order, comparePerson first. Persons added
    // during the merge stand at the end of the table, so the positions need
    // not follow each other. When not given: the similarCount positions from
    // comparePerson on.
    QList<int> namesakes;
    MergeChoice choice = MergeChoice::Skip; // MergeChoice; closing the dialog otherwise leaves Skip

    // The positions the dialog shows, one after another.
    QList<int> namesakePositions() const;
};

// Shows the merge dialog for a person who only looks alike; leaves its answer
// in state.
using MergeDialogRunner = std::function<void(MergeState& state, const NewsRecord& news)>;

enum class NewsAction { New, Correction, Similar, Ignored };

// What became of one news record.
struct NewsOutcome {
    int n = 0; // the record, 1-based
    NewsAction action = NewsAction::Ignored;
    int position = 0;                       // the person compared with (correction, similar); 0 none
    int similarCount = 0;                   // similar: the persons of that name shown
    MergeChoice choice = MergeChoice::Skip; // similar: the dialog's answer
    bool added = false;                     // a new person was added for it
    bool unchanged = false;                 // correction: the person already held the record's values
};

struct NewsMergeReport {
    QList<NewsOutcome> outcomes; // the records of the active database, in file order
    int added = 0;
    int corrected = 0; // corrections and overwrites that changed a person
    int unchanged = 0; // corrections that found the person as the record has it
    int notAdded = 0;  // new persons left out because the table is full
};

// Copies Name, Activity, BirthDate, DeathDate, Text and Sex of the news
// record over the person at p; the person keeps the PhotoFile. Marks the
// table changed.
void copyNewsRecord(PersonTable& table, DatabaseSession& session, int p, const NewsRecord& news);

// Whether the person already holds those six values of the record (blanks
// removed, case counts): copying it would change nothing in the file.
bool holdsNewsRecord(const PersonRecord& person, const NewsRecord& news);

// Merges the records of the active database, in file order, into the table:
// new persons are added at the end (the caller sorts), and stop at 32 762
// persons. Records without a name are left out. Each name is looked up by
// its collation key against every person, new ones included; a person added
// by the merge takes a later record as a correction only by its birth date,
// and a record that none of them takes is added too. A correction
// that finds the person as the record has it changes nothing and leaves the
// table unmarked, so merging the same file again adds and asks nothing
// about what it merged before.
NewsMergeReport checkForNews(PersonTable& table, DatabaseSession& session, const NewsTable& news,
                             const MergeDialogRunner& dialog); // KontrolujNovinky
