#pragma once
// One person of a database, and the age rule shared by the record view, the
// editor, the searches and the quiz.
#include <QString>
#include <optional>

#include "common/czechdate.h"
#include "common/packedtext.h"

struct PersonRecord {
    QString Name;      // surname first, then first names
    QString BirthDate; // d.m.yyyy, a year alone, or empty
    QString DeathDate; // same forms; empty for a living person
    QString Activity;  // field of activity
    PackedText Text;   // may hold CR LF and markup; kept in Windows-1250
    QString PhotoFile; // file name inside Pictures; empty when none
    QString Sex;       // "muz", "zena", anything else: unknown

    void clear() { *this = PersonRecord(); }
    bool hasPhoto() const;
    friend bool operator==(const PersonRecord&, const PersonRecord&) = default;
};

struct PersonAgeResult {
    QString text;          // " 49", or empty when there is no age
    bool plausible = true; // false when the dates give no sensible age
};

// Whole years of 365.25 days from birth to death (or to today for the living).
// A date of fewer than 8 characters gives no age; an unreadable date counts as
// 0 days, and an age outside 1..149 is not plausible.
PersonAgeResult personAge(const QString& birthDate, const QString& deathDate,
                          const CzechDate& today = CzechDate::today());
