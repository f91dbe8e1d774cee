#pragma once
// The calendar: the anniversaries of a day and month, the tip of the day
// and the persons born and dead on the same day. The anniversaries and the
// tip run the search engine silently; a silent run never shortens its
// query, so a day without births lists nobody rather than the persons of
// another day. Dates are written the Czech way whatever the system's
// locale is.
#include <QList>
#include <QString>
#include <optional>

#include "common/czechdate.h"

class Dialogs;
class Navigation;
class PersonTable;
class Progress;
class SearchEngine;

namespace CalendarTexts {
inline const QString NoBirthday = QStringLiteral("Dnes nikdo s osobností neslaví narozeniny");
inline const QString BadDate = QStringLiteral("Datum nemá korektní tvar. Zadejte jej znovu.");
inline const QString OtherDatePrompt =
    QStringLiteral("Zde si můžete najít výročí pro jiný, libovoný den. Datum zadejte ve formátu den a měsíc  dd.mm.  "
                   "Datum se vztahuje pro teno rok, to je třeba mít na mysli, při zadání 28. února ");
inline const QString OtherDateTitle = QStringLiteral("Hledat jiný svátek");
} // namespace CalendarTexts

// The day-and-month query of a date: day and month without leading zeros,
// each followed by a dot (14 December gives "14.12.", 5 March "5.3.").
QString dayMonthQuery(const CzechDate& day);

// A date as "14. prosince 2026": the day, the month's Czech name, the year.
QString czechLongDate(const CzechDate& day);

// An answer to "&Jiné datum" read as the anniversaries window reads it: a
// date ("14.12", "14.12.", "14. 12. 2026") gives its day and month; anything
// else stays as typed with a final dot. The result must be a day of year
// (28.2 always, 29.2 only in a leap year): nothing when it is not.
std::optional<CzechDate> otherDay(const QString& answer, int year);

// The persons born and the persons who died on the day and month of a
// query ("14.12."), in table order: two silent runs of the engine (modes 2
// and 3). almanor-db and almanor-web ask this way; the main program's
// navigation records the runs (the overload with it), keeping what they
// left as after any search.
struct DayAnniversaries {
    QList<int> births;
    QList<int> deaths;
};
DayAnniversaries findDayAnniversaries(SearchEngine& engine, const QString& query);
DayAnniversaries findDayAnniversaries(SearchEngine& engine, Navigation& navigation, const QString& query);

// The tip of the day for a day-and-month query: of the persons born on that
// day and month the one with the longest stored text, the first in table
// order of equal lengths; 0 and the message "Dnes nikdo s osobností
// neslaví narozeniny" when nobody was born then.
struct TipOfTheDay {
    int position = 0;
    QString message;
};
TipOfTheDay tipOfTheDay(SearchEngine& engine, const QString& query);
// The same in the main program (TipDnesniDen): the navigation records the
// silent run, the user is told when nobody was born; the position or 0.
int pickTipOfTheDay(SearchEngine& engine, Navigation& navigation, Dialogs& dialogs, const QString& query);
// The same choice among the persons born on the day, found already (in
// table order); 0 for none, and nothing is said.
int tipAmong(const PersonTable& table, const QList<int>& born);

// The persons whose complete dates of birth and death fall on the same day
// and month, in table order; dates that do not read as dates ("asi
// 5.5.1900") count when they are equal but for their last 4 characters. The
// scan reports its progress.
QList<int> sameDayPositions(const PersonTable& table, Progress& progress);
