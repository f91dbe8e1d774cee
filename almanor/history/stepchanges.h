#pragma once
// The persons one step of a database's history changed: the table before
// the step and after it, told by what differs. Every person the step added,
// removed or gave new values stands with its place before and after and its
// values; the persons it carried over stand as runs of places (so a sort
// that moved them is undone exactly). A person kept with new values keeps
// only the fields that changed, before and after: a replacement over every
// text of a database stores the texts, not the whole database twice.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "common/personrecord.h"

// The seven fields of a person as bits of a mask.
namespace FieldBit {
inline constexpr quint8 kName = 1;
inline constexpr quint8 kBirthDate = 2;
inline constexpr quint8 kDeathDate = 4;
inline constexpr quint8 kActivity = 8;
inline constexpr quint8 kText = 16;
inline constexpr quint8 kPhotoFile = 32;
inline constexpr quint8 kSex = 64;
inline constexpr quint8 kAll = 127;
} // namespace FieldBit

// The fields in which two persons differ.
quint8 differingFields(const PersonRecord& a, const PersonRecord& b);
// base with the fields of mask taken from other.
PersonRecord withFields(PersonRecord base, const PersonRecord& other, quint8 mask);
// Whether two persons hold the same values (fast for values that share
// their data, as copies of one table do).
bool sameValues(const PersonRecord& a, const PersonRecord& b);

struct PersonChange {
    int before = 0;   // 1-based place before the step; 0 for a person it added
    int after = 0;    // place after the step; 0 for a person it removed
    PersonRecord was; // the values before (before != 0)
    PersonRecord now; // the values after (after != 0)
    // A person kept with new values: the fields that differ. Read back from
    // a history file, was and now hold only these fields (partial) until
    // complete() fills the others from the table.
    quint8 fields = 0;
    bool partial = false;

    bool added() const { return before == 0; }
    bool removed() const { return after == 0; }
};

// Persons at places after .. after + length - 1 after the step stood at
// before .. before + length - 1 before it.
struct CarriedRun {
    int after = 0;
    int before = 0;
    int length = 0;
};

// Who a step changed, without the values: the names and birth dates before
// and after (what the lists of the history show and a person's history looks
// for), read from the small first block alone.
struct StepPersons {
    struct Person {
        int before = 0;
        int after = 0;
        quint8 fields = 0;
        QString wasName, wasBirth; // before != 0
        QString nowName, nowBirth; // after != 0
    };
    int countBefore = 0;
    int countAfter = 0;
    QList<Person> persons;
};

class StepChanges {
public:
    int countBefore = 0;
    int countAfter = 0;
    QList<CarriedRun> carried;   // every person that stood before and after, changed or not
    QList<PersonChange> persons; // the persons added, removed or changed

    // Nothing changed: no person and no place.
    bool isEmpty() const;

    // The changes from before to after, where origin[j - 1] is the place
    // before of the person at place j after (0 for a new person).
    static StepChanges fromOrigins(const QList<PersonRecord>& before, const QList<PersonRecord>& after,
                                   const std::vector<int>& origin);
    // The same where only the persons the step touched are known before it:
    // touched holds, by their places before, the values of those it changed
    // or removed; every other person was carried over as it was.
    static StepChanges fromTouched(int countBefore, const QHash<int, PersonRecord>& touched,
                                   const QList<PersonRecord>& after, const std::vector<int>& origin);
    // The changes found by comparing values alone (a table loaded anew, a
    // file replaced): equal persons are carried over, a person of the same
    // name and birth date that differs is changed, the rest added or removed.
    static StepChanges between(const QList<PersonRecord>& before, const QList<PersonRecord>& after);

    // The same step taken the other way: the changes that undo it.
    StepChanges inverted() const;

    // Checks that current is the table after the step (its count and every
    // changed person) and completes the persons kept with new values from
    // it. Nothing when it is; otherwise the name of the first person who
    // differs (an empty text when only the count does).
    std::optional<QString> complete(const QList<PersonRecord>& current);
    // The table before the step, made from current, the table after it
    // (complete() first).
    QList<PersonRecord> tableBefore(const QList<PersonRecord>& current) const;

    // The blocks the history stores: the persons without values first
    // (StepPersons), then the values.
    QList<QByteArray> encode() const;
    // The changes again; nothing for blocks that do not make a whole step
    // (every place accounted for once).
    static std::optional<StepChanges> decode(const QList<QByteArray>& blocks);
    static std::optional<StepPersons> decodePersons(const QByteArray& firstBlock);
    // Who the step changed, from the changes themselves.
    StepPersons who() const;

private:
    bool placesAreWhole() const;
};
