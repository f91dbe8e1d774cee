#pragma once
// The span of a life as the timeline reads it from a person's two dates, and
// what two spans say about whether the persons could have met.
//
// A date is a whole date d.m.yyyy (known to the day) or a year alone (any
// day of that year); anything else cannot be placed. An empty date of death
// means a living person, whose span runs to today, unless the birth lies
// 150 or more years back: such a record only lacks its date of death.
//
// Two persons could have met when their lives shared at least one day (a
// birth on the other's day of death counts, as in the quiz). With a year
// alone the answer may be uncertain: they surely met when they shared a day
// however the years are read, perhaps when only some reading gives one.
#include <QString>
#include <QStringView>
#include <optional>

#include "common/czechdate.h"

struct PersonRecord;

// One date of a life: the earliest and latest day it can stand for.
struct LifeDate {
    enum class Kind { Day, Year };
    Kind kind = Kind::Day;
    qint64 first = 0; // day numbers (CzechDate::dayNumber)
    qint64 last = 0;
};

// A trimmed whole date or a year of 1 to 4 digits; nothing for anything else.
std::optional<LifeDate> readLifeDate(QStringView text);

struct LifeSpan {
    qint64 bornFirst = 0, bornLast = 0; // earliest and latest day of birth
    qint64 endFirst = 0, endLast = 0;   // earliest and latest last day (today for the living)
    bool living = false;                // no date of death: the span is open, to today
    bool approximate = false;           // a date is a year alone

    friend bool operator==(const LifeSpan&, const LifeSpan&) = default;
};

// Why a person has no span on the timeline.
enum class SpanProblem {
    None,
    NoBirth,  // the date of birth is empty or cannot be read
    BadDeath, // the date of death cannot be read
    DeathBeforeBirth,
    NoDeath, // no date of death, but born 150 or more years back
};

struct SpanReading {
    std::optional<LifeSpan> span;
    SpanProblem problem = SpanProblem::None;
};
SpanReading lifeSpanOf(const PersonRecord& person, const CzechDate& today);

// A day number as a position on a year axis: the year and the part of it
// gone by (1.7.1900 is about 1900.5).
double yearPosition(qint64 dayNumber);

struct Meeting {
    enum class Verdict {
        Met,     // surely shared at least one day
        Perhaps, // shared days only under some reading of a year alone
        Never,   // never alive at the same time
    };
    Verdict verdict = Verdict::Never;
    qint64 sureDays = 0;     // days they surely both lived
    qint64 possibleDays = 0; // days they may both have lived
    qint64 from = 0, to = 0; // the days they may have shared (when possibleDays > 0)
    qint64 gapDays = 0;      // Never: days between the end of one life and the start of the other
};
Meeting meetingOf(const LifeSpan& a, const LifeSpan& b);

// A length of time in whole years, in Czech: "1 rok", "3 roky", "48 let";
// under a year the days: "1 den", "3 dny", "120 dní".
QString durationText(qint64 days);

// The sentence of the timeline about two selected persons (names trimmed).
QString meetingText(const QString& nameA, const LifeSpan& a, const QString& nameB, const LifeSpan& b);
