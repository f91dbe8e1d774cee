/*
 * Parses, checks and prints day.month.year dates and converts them to day numbers and back. Text
 * passes through readNumber three times with a shared position, then through isValidDate. Day
 * counting does no checking of its own, so dates should be valid before dayNumber or daysBetween
 * is used.
 */
#include "common/czechdate.h"

#include <QDate>

namespace {

// Civil-day arithmetic (days from 1.3.0000 in 400-year eras), exact for the proleptic Gregorian calendar.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // January and February belong to the preceding year, which puts the leap day at the year's
    // end.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0, February as 11. For 1.1.1970 the year is 1969, doy 306 and doe
    // 135080; with era 4 the result is 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<qint64>(doe) - 719468;
}

bool readNumber(QStringView text, qsizetype& pos, int& value)
{
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    const qsizetype start = pos;
    qint64 v = 0;
    // Six digits at most keep the value within int; a seventh stays unread and makes the caller's
    // next check fail.
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9' && pos - start < 6) {
        v = v * 10 + (text[pos].unicode() - u'0');
        ++pos;
    }
    if (pos == start)
        return false;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    value = static_cast<int>(v);
    return true;
}

} // namespace

bool isValidDate(int day, int month, int year)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(month, year);
}

int daysInMonth(int month, int year)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return kDays[month - 1];
}

qint64 CzechDate::dayNumber() const
{
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

CzechDate CzechDate::fromDayNumber(qint64 z)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 y = static_cast<qint64>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the shift: January and February return to the following calendar year.
    return CzechDate{static_cast<int>(d), static_cast<int>(m), static_cast<int>(y + (m <= 2))};
}

QString CzechDate::toText() const
{
    return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
}

CzechDate CzechDate::today()
{
    const QDate d = QDate::currentDate();
    return CzechDate{d.day(), d.month(), d.year()};
}

std::optional<CzechDate> parseCzechDate(QStringView text)
{
    qsizetype pos = 0;
    int d = 0, m = 0, y = 0;
    if (!readNumber(text, pos, d) || pos >= text.size() || text[pos] != u'.')
        return std::nullopt;
    ++pos;
    if (!readNumber(text, pos, m) || pos >= text.size() || text[pos] != u'.')
        return std::nullopt;
    ++pos;
    // Anything left after the year, even a final dot, rejects the text.
    if (!readNumber(text, pos, y) || pos != text.size())
        return std::nullopt;
    if (!isValidDate(d, m, y))
        return std::nullopt;
    return CzechDate{d, m, y};
}

qint64 daysBetween(const CzechDate& a, const CzechDate& b)
{
    return b.dayNumber() - a.dayNumber();
}
