#pragma once
// Watches the person table through one step of its history: keeps the
// persons as they stood when the step began (a copy that shares their data,
// so it costs little) and follows every change the table announces to know
// where each person came from, so that the step records exactly the persons
// it added, removed or changed and where the others went (a sort too). A
// table loaded anew is compared by values instead.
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
    void follow(PersonTable::Change change, int position);

    const PersonTable& m_table;
    QList<PersonRecord> m_before;
    std::vector<int> m_origin; // of each place now: its place before, 0 for a person added
    bool m_loaded = false;     // the whole table was replaced: compared by values
};
