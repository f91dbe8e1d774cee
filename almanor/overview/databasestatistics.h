#pragma once
// The make-up of the active database, counted without widgets: persons by
// the century of their birth, the twenty most common fields of activity, and
// the shares with a photo, of women and men, of the living and the dead.
#include <QList>
#include <QString>

class PersonTable;

struct CountedItem {
    QString label;
    int count = 0;
    friend bool operator==(const CountedItem&, const CountedItem&) = default;
};

struct DatabaseStatistics {
    int persons = 0;

    // Centuries of birth in their order ("19. století" holds 1801..1900),
    // only those with persons; births that cannot be read (empty, damaged)
    // counted apart.
    QList<CountedItem> centuries;
    int birthUnknown = 0;

    // Fields of activity: a person's field is parted at commas and
    // semicolons ("spisovatel, dramatik" counts for both), each part once
    // per person, compared in small letters. The most common first (ties in
    // Czech order), at most topActivities of them.
    QList<CountedItem> activities;
    int activityKinds = 0; // different fields in all
    int withoutActivity = 0;

    int withPhoto = 0; // a photo named (the rule of the table's photo count)
    int withoutPhoto = 0;
    int women = 0; // "zena"
    int men = 0;   // "muz"
    int sexUnknown = 0;
    int living = 0; // no date of death ("Všechny žijící osoby")
    int dead = 0;
};

inline constexpr int kTopActivities = 20;

// Counts the persons of the table.
DatabaseStatistics countStatistics(const PersonTable& table, int topActivities = kTopActivities);

// The caption of a century: "19. století"; before the first, "1. století".
QString centuryLabel(int century);
// The century of a year: 1801..1900 is the 19th.
int centuryOf(int year);
