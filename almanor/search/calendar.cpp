#include "almanor/search/calendar.h"

#include <QDate>
#include <QLocale>

#include "almanor/database/persontable.h"
#include "almanor/database/progress.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/dialogs.h"
#include "common/textutil.h"

namespace {

// A day and month read as a date: a whole date d.m.y, or d.m with or
// without a final dot, of the given year.
std::optional<CzechDate> readAsDate(const QString& answer, int year)
{
    const QStringView text = trimBlanks(QStringView(answer));
    if (const auto whole = parseCzechDate(text))
        return whole;
    QStringView dayMonth = text;
    if (dayMonth.endsWith(u'.'))
        dayMonth.chop(1);
    if (dayMonth.count(u'.') != 1)
        return std::nullopt;
    return parseCzechDate(dayMonth.toString() + u'.' + QString::number(year));
}

// The silent run of the engine for one mode.
SearchRequest silentRequest(SearchMode mode, const QString& query)
{
    SearchRequest request;
    request.mode = mode;
    request.query = query;
    request.silent = true;
    return request;
}

QList<int> silentRun(SearchEngine& engine, SearchMode mode, const QString& query)
{
    return engine.search(silentRequest(mode, query)).found;
}

// The same in the main program: the navigation records the run and keeps
// what it left, as after any search (its parameter stays).
QList<int> silentRun(SearchEngine& engine, Navigation& navigation, SearchMode mode, const QString& query)
{
    SearchRequest request = silentRequest(mode, query);
    request.parameter = navigation.parameter();
    const SearchOutcome out = engine.search(request);
    navigation.install(request, out);
    return out.found;
}

// Complete dates (8 characters or more) that both read as dates compare
// their day and month. Dates that are no dates ("asi 5.5.1900") compare as
// text: both longer than 8 characters and equal, case ignored, but for their
// last 4 characters (the year).
bool bornAndDeadOnTheSameDay(const QString& birthDate, const QString& deathDate)
{
    const QStringView birth = trimBlanks(QStringView(birthDate));
    const QStringView death = trimBlanks(QStringView(deathDate));
    if (birth.size() < 8 || death.size() < 8)
        return false;
    const auto born = parseCzechDate(birth);
    const auto died = parseCzechDate(death);
    if (born && died)
        return died->day == born->day && died->month == born->month;
    return birth.size() > 8 && death.size() > 8 && birth.chopped(4).compare(death.chopped(4), Qt::CaseInsensitive) == 0;
}

} // namespace

QString dayMonthQuery(const CzechDate& day)
{
    return QStringLiteral("%1.%2.").arg(day.day).arg(day.month);
}

QString czechLongDate(const CzechDate& day)
{
    return QLocale(QLocale::Czech).toString(QDate(day.year, day.month, day.day), QStringLiteral("d. MMMM yyyy"));
}

std::optional<CzechDate> otherDay(const QString& answer, int year)
{
    QString query = answer;
    if (const auto read = readAsDate(answer, year))
        query = dayMonthQuery(*read);
    if (!query.endsWith(u'.'))
        query += u'.';
    // The query and this year must make a date of this year.
    return parseCzechDate(QString(query + QString::number(year)));
}

DayAnniversaries findDayAnniversaries(SearchEngine& engine, const QString& query)
{
    DayAnniversaries out;
    out.births = silentRun(engine, SearchMode::BirthDate, query);
    out.deaths = silentRun(engine, SearchMode::DeathDate, query);
    return out;
}

DayAnniversaries findDayAnniversaries(SearchEngine& engine, Navigation& navigation, const QString& query)
{
    DayAnniversaries out;
    out.births = silentRun(engine, navigation, SearchMode::BirthDate, query);
    out.deaths = silentRun(engine, navigation, SearchMode::DeathDate, query);
    return out;
}

TipOfTheDay tipOfTheDay(SearchEngine& engine, const QString& query)
{
    TipOfTheDay tip;
    tip.position = tipAmong(engine.table(), silentRun(engine, SearchMode::BirthDate, query));
    if (!tip.position)
        tip.message = CalendarTexts::NoBirthday;
    return tip;
}

int pickTipOfTheDay(SearchEngine& engine, Navigation& navigation, Dialogs& dialogs, const QString& query)
{
    const QList<int> born = silentRun(engine, navigation, SearchMode::BirthDate, query);
    if (born.isEmpty()) {
        dialogs.message(CalendarTexts::NoBirthday, MsgButtons::Ok, MsgIcon::Information);
        return 0;
    }
    return tipAmong(engine.table(), born);
}

int tipAmong(const PersonTable& table, const QList<int>& born)
{
    if (born.isEmpty())
        return 0;
    int best = born.first();
    for (int pos : born)
        if (table.at(pos).Text.size() > table.at(best).Text.size())
            best = pos;
    return best;
}

QList<int> sameDayPositions(const PersonTable& table, Progress& progress)
{
    QList<int> found;
    progress.start(table.count());
    for (int i = 1; i <= table.count(); ++i) {
        const PersonRecord& p = table.at(i);
        if (bornAndDeadOnTheSameDay(p.BirthDate, p.DeathDate))
            found << i;
        if (i % 200 == 0)
            progress.move(i);
    }
    progress.finish();
    return found;
}
