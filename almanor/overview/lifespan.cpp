/*
 * Reads dates of birth and death as ranges of days and works out from them whether two persons
 * could have met. readLifeDate turns a text into a first and a last possible day, lifeSpanOf joins
 * birth and death into a span or names the problem, meetingOf compares two spans, and meetingText
 * puts the outcome into a Czech sentence. Both ends of a range belong to it, so a date known to
 * the day has the same first and last day.
 */
#include "almanor/overview/lifespan.h"

#include <algorithm>

#include "common/personrecord.h"
#include "common/textutil.h"

namespace {

constexpr int kOldestLiving = 150; // years: an older birth without death lacks its date of death

CzechDate dateOf(qint64 dayNumber)
{
    return CzechDate::fromDayNumber(dayNumber);
}

QString dayText(qint64 dayNumber)
{
    return dateOf(dayNumber).toText();
}

// "1890–1938" for whole years, the days when the span is shorter than two years.
QString spanText(qint64 from, qint64 to)
{
    // The calendar years decide, not the days between: 31 December 1890 to 1 January 1892 is shown
    // as years, while 1 January 1890 to 31 December 1891 is shown in days.
    const CzechDate a = dateOf(from);
    const CzechDate b = dateOf(to);
    if (b.year - a.year >= 2)
        return QStringLiteral("%1–%2").arg(a.year).arg(b.year);
    return QStringLiteral("%1–%2").arg(dayText(from), dayText(to));
}

// Czech has three forms: 1 den, 2 to 4 dny, and dní for the rest, 0 and 22 included.
QString czechCount(qint64 n, const char* one, const char* few, const char* many)
{
    const char* word = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

} // namespace

// A full date is tried first, then a bare year of one to four digits. "1890" becomes the range
// from 1 January to 31 December 1890; empty or otherwise unreadable text gives no value.
std::optional<LifeDate> readLifeDate(QStringView text)
{
    const QStringView t = trimBlanks(text);
    if (t.isEmpty())
        return std::nullopt;
    if (const auto d = parseCzechDate(t)) {
        const qint64 day = d->dayNumber();
        return LifeDate{LifeDate::Kind::Day, day, day};
    }
    // With at most four characters, all tested as digits below, toInt cannot overflow.
    if (t.size() > 4)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int year = t.toInt();
    if (year < 1)
        return std::nullopt;
    return LifeDate{LifeDate::Kind::Year, CzechDate{1, 1, year}.dayNumber(), CzechDate{31, 12, year}.dayNumber()};
}

// The span is set only at the very end; each earlier return carries a problem instead. The order
// of the tests matters, as the later ones rely on a birth that could be read.
SpanReading lifeSpanOf(const PersonRecord& p, const CzechDate& today)
{
    SpanReading r;
    const auto birth = readLifeDate(p.BirthDate);
    if (!birth) {
        r.problem = SpanProblem::NoBirth;
        return r;
    }
    const qint64 now = today.dayNumber();
    LifeSpan s;
    s.bornFirst = birth->first;
    s.bornLast = birth->last;
    s.approximate = birth->kind == LifeDate::Kind::Year;
    if (trimBlanks(QStringView(p.DeathDate)).isEmpty()) {
        // With today in 2024 the limit is 1874: a birth in that year or earlier, with no death
        // given, is not taken for a living person.
        if (CzechDate::fromDayNumber(birth->first).year <= today.year - kOldestLiving) {
            r.problem = SpanProblem::NoDeath;
            return r;
        }
        // A birth known only as the current year passes, as its first day is 1 January; its last
        // possible day is then cut back to today.
        if (birth->first > now) {
            r.problem = SpanProblem::NoBirth; // born in the future: not a date to draw
            return r;
        }
        s.living = true;
        s.endFirst = s.endLast = now;
        s.bornLast = std::min(s.bornLast, now);
    } else {
        const auto death = readLifeDate(p.DeathDate);
        if (!death) {
            r.problem = SpanProblem::BadDeath;
            return r;
        }
        // Refused only if even the latest possible death comes before the earliest possible birth.
        if (death->last < birth->first) {
            r.problem = SpanProblem::DeathBeforeBirth;
            return r;
        }
        // Born on 5 June 1890 and dead in "1890": the death cannot be earlier than 5 June, so the
        // range starts there and not on 1 January.
        s.endFirst = std::max(death->first, birth->first);
        s.endLast = death->last;
        // Born and dead in the same year: the birth came before the death.
        s.bornLast = std::min(s.bornLast, s.endLast);
        s.approximate = s.approximate || death->kind == LifeDate::Kind::Year;
    }
    r.span = s;
    return r;
}

// Turns a day into a year with a fraction. The length of the year is measured from one 1 January
// to the next, so leap years come out right: 2 July 1900 is 1900 + 182/365, about 1900.499.
double yearPosition(qint64 dayNumber)
{
    const CzechDate d = dateOf(dayNumber);
    const qint64 first = CzechDate{1, 1, d.year}.dayNumber();
    const qint64 next = CzechDate{1, 1, d.year + 1}.dayNumber();
    return d.year + static_cast<double>(dayNumber - first) / static_cast<double>(next - first);
}

// The certain overlap takes the latest births and the earliest ends, the possible one the earliest
// births and the latest ends, so the certain one cannot be longer. The 1 is added because both end
// days count. If one died in "1938" and the other was born in "1938", the certain overlap is 0 and
// the possible one 365 days: Perhaps.
Meeting meetingOf(const LifeSpan& a, const LifeSpan& b)
{
    Meeting m;
    m.sureDays = std::max<qint64>(0, std::min(a.endFirst, b.endFirst) - std::max(a.bornLast, b.bornLast) + 1);
    m.from = std::max(a.bornFirst, b.bornFirst);
    m.to = std::min(a.endLast, b.endLast);
    m.possibleDays = std::max<qint64>(0, m.to - m.from + 1);
    if (m.sureDays > 0)
        m.verdict = Meeting::Verdict::Met;
    else if (m.possibleDays > 0)
        m.verdict = Meeting::Verdict::Perhaps;
    else {
        m.verdict = Meeting::Verdict::Never;
        // At least 1 here, as no possible day means that to lies before from.
        m.gapDays = m.from - m.to; // the later birth after the earlier end
    }
    return m;
}

QString durationText(qint64 days)
{
    if (days < 365)
        return czechCount(days, "den", "dny", "dní");
    // The division cuts off the fraction: 730 days give 1 year, 731 give 2. Exactly 365 days would
    // give 0, which the next line raises to 1.
    const qint64 years = static_cast<qint64>(static_cast<double>(days) / 365.25);
    return czechCount(std::max<qint64>(years, 1), "rok", "roky", "let");
}

QString meetingText(const QString& nameA, const LifeSpan& a, const QString& nameB, const LifeSpan& b)
{
    const Meeting m = meetingOf(a, b);
    const QString who = QStringLiteral("%1 a %2").arg(nameA, nameB);
    switch (m.verdict) {
    // The texts are compared, not the days: 3700 and 3900 days both read as 10 years, and one
    // figure then says enough.
    case Meeting::Verdict::Met: {
        // Shared days certain under every reading; the span shown is the widest.
        if (durationText(m.sureDays) == durationText(m.possibleDays))
            return QStringLiteral("%1 se mohli setkat: žili současně %2 (%3).")
                .arg(who, durationText(m.sureDays), spanText(m.from, m.to));
        return QStringLiteral("%1 se mohli setkat: žili současně nejméně %2, nejvýše %3 (%4).")
            .arg(who, durationText(m.sureDays), durationText(m.possibleDays), spanText(m.from, m.to));
    }
    // Reached only with a date given as a year: if all dates are known to the day, the certain and
    // the possible overlap are equal.
    case Meeting::Verdict::Perhaps:
        return QStringLiteral("%1 se možná mohli setkat: některé datum je uvedeno jen rokem; současně mohli žít "
                              "nejvýše %2 (%3).")
            .arg(who, durationText(m.possibleDays), spanText(m.from, m.to));
    case Meeting::Verdict::Never: break;
    }
    // The gap is measured between the widest readings and is therefore the smallest possible; with
    // an approximate date the sentence says "nejméně".
    if (a.approximate || b.approximate)
        return QStringLiteral("%1 se nemohli setkat: jejich životy dělí nejméně %2.").arg(who, durationText(m.gapDays));
    return QStringLiteral("%1 se nemohli setkat: jejich životy dělí %2.").arg(who, durationText(m.gapDays));
}
