#pragma once
// Dates written day.month.year, the form of every date in the data files.
// Parsing never depends on the system locale; day counts are exact in the
// proleptic Gregorian calendar.
#include <QString>
#include <QStringView>
#include <optional>

struct CzechDate {
    int day = 0;
    int month = 0;
    int year = 0;

    // Days since 1.1.1970 (negative before).
    qint64 dayNumber() const;
    static CzechDate fromDayNumber(qint64 days);
    // "d.m.yyyy", without leading zeros in day and month.
    QString toText() const;
    static CzechDate today();
    friend bool operator==(const CzechDate&, const CzechDate&) = default;
};

bool isValidDate(int day, int month, int year);
int daysInMonth(int month, int year);

// Reads "14.3.1879" (blanks around the parts allowed, "14. 3. 1879").
// Anything else, or an impossible date (30.2.2000), gives nothing.
std::optional<CzechDate> parseCzechDate(QStringView text);

// Days from a to b (b - a).
qint64 daysBetween(const CzechDate& a, const CzechDate& b);
