#pragma once
// Watches the person table through one step of its history: follows every
// change the table announces to know where each person came from (a sort
// too), and keeps the values of a person just before the step first changes
// or removes it, so that the step records exactly the persons it added,
// removed or changed and where the others went, without copying the table.
// A table loaded anew is compared by values with the table before.
#include <QHash>
#include <QList>
#include <QObject>
#include <vector>

#include "almanor/database/persontable.h"
#include "almanor/history/stepchanges.h"

class StepRecorder : public QObject {
    Q_OBJECT
public:
    explicit StepRecorder(const PersonTable& table, QObject* parent = nullptr);
    // The same from persons that are not the table's now (the file's, when
    // the table's unsaved changes were dropped): compared by values.
    StepRecorder(const PersonTable& table, QList<PersonRecord> before, QObject* parent = nullptr);

    // What the table did since the recorder was made.
    StepChanges changes() const;

private:
    void keep(const QList<int>& positions);
    void follow(PersonTable::Change change, int position);
    // The table as it was before the step.
    QList<PersonRecord> tableBefore() const;

    const PersonTable& m_table;
    int m_countBefore = 0;
    std::vector<int> m_origin;         // of each place now: its place before, 0 for a person added
    QHash<int, PersonRecord> m_before; // by the place before: the values before the step changed them
    bool m_loaded = false;             // the whole table was replaced: compared by values
    QList<PersonRecord> m_whole;       // then the table before
};
