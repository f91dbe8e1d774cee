#pragma once
// The news file "novinky230.dat": new persons and corrections for both
// databases. Five header lines (the date of the update as text, then the
// numbers newsCount, S = records of the world database, new persons of the
// Czech and Slovak database, new persons of the world database), then
// newsCount records of seven field lines with the line rules of a database
// file: Name, Activity, BirthDate, DeathDate, Text, Sex and the database key
// ("csr" or "svet", case ignored).
#include <QByteArrayView>
#include <QList>
#include <QString>

#include "common/personfile.h"
#include "common/personrecord.h"

enum class PersonDatabase;

struct NewsRecord {
    PersonRecord person; // PhotoFile always empty
    QString key;         // as the file holds it

    // Whether the record belongs to db (key trimmed, case ignored).
    bool belongsTo(PersonDatabase db) const;
    // Whether it has a name to merge by (blanks removed).
    bool hasName() const;
};

struct NewsTable {
    QString date;      // header line 1, shown unchanged
    int announced = 0; // newsCount as line 2 announces it
    int world = 0;     // S, line 3
    int newCsr = 0;    // line 4
    int newSvet = 0;   // line 5
    // The complete records: record n (1-based) at index n - 1. Never more
    // than the file holds, whatever line 2 says.
    QList<NewsRecord> records;
    int emptyNames = 0;    // records without a name, merged into neither database
    int missing = 0;       // announced records the file ends before completing
    int linesAfterEnd = 0; // lines after the last announced record, not read

    int newsCount() const { return static_cast<int>(records.size()); }
    const NewsRecord& record(int n) const { return records[n - 1]; }
    bool truncated() const { return missing > 0; }
    // Whether the file holds what the import cannot bring in whole (so it
    // keeps the file after the import).
    bool incomplete() const { return truncated() || linesAfterEnd > 0; }
    // Czech sentences about what is missing or left out, empty when nothing.
    QStringList problems() const;
};

// newsCount as line 2 announces it, bounded by what the file's size can hold
// (for the progress bar before reading).
int newsCountBound(QByteArrayView bytes);

// Reads a news file. Stops at the end of the file; progress gets the position
// of the next record whenever it is a multiple of 200.
NewsTable readNewsFile(QByteArrayView bytes, const ReadProgress& progress = {});

// The numbers of the summary window.
struct NewsSummary {
    QString date;
    int total = 0;    // newsCount
    int csrTotal = 0; // newsCount - S
    int csrNew = 0;   // line 4
    int csrEdits = 0; // newsCount - S - line 4
    int svetTotal = 0;
    int svetNew = 0;
    int svetEdits = 0;
};
NewsSummary summaryOf(const NewsTable& news);
