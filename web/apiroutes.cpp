/*
 * Turns the path after the database key and the query values into one answer: JSON, or the
 * calendar feed. An unknown call gets 404 before the database is looked up, and a database without
 * services gets 503, so the branches below run only with services at hand. Free text is measured
 * before it is read or searched, and a value that cannot be read ends the call with 400 and the
 * reader's own message. The first matching branch returns, so the code after the last one handles
 * only person calls.
 */
#include "web/apiroutes.h"

#include "almanor/answers/jsonanswers.h"
#include "almanor/search/fulltextsearch.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/searchinput.h"
#include "common/recordrules.h"
#include "common/textutil.h"
#include "web/calendarfeed.h"
#include "web/siteview.h"

namespace {

// Suggestions a call gives at most.
constexpr int kSuggestions = 20;

// A value longer than the input box of the program takes is refused.
std::optional<WebResponse> tooLong(const WebRequest& request, const QString& name, int maxLength)
{
    // The size counts UTF-16 units, so a character outside the basic plane counts as two. A value
    // exactly as long as the limit passes.
    if (request.value(name).size() <= maxLength)
        return std::nullopt;
    return WebResponse::jsonError(
        400, QStringLiteral("Hodnota %1 je příliš dlouhá: nejvýše %2 znaků.").arg(name).arg(maxLength));
}

std::optional<CzechDate> dayOf(const WebRequest& request, const CzechDate& today, QString& problem)
{
    // Without a date the day is today. An unreadable date gives nothing and leaves the reason in
    // problem, which the caller sends with its 400.
    if (!request.has(QStringLiteral("date")))
        return today;
    return readDayOption(request.value(QStringLiteral("date")), today.year, problem);
}

QString personJson(const Services& s, int pos, const CzechDate& today)
{
    // at() is called without a check here: the caller must have made sure that pos lies between 1
    // and count().
    const PersonRecord& p = s.table().at(pos);
    const QList<QPair<const char*, QString>> fields{
        {"name", trimBlanks(p.Name)},           {"activity", trimBlanks(p.Activity)},
        {"birth", trimBlanks(p.BirthDate)},     {"death", trimBlanks(p.DeathDate)},
        {"age", trimBlanks(ageText(p, today))}, {"sex", trimBlanks(p.Sex)},
        {"photo", trimBlanks(p.PhotoFile)},     {"text", p.Text},
    };
    // The position is written first and without quotes, as a number; since it is always there,
    // each later field can begin with its own comma.
    QString out = QStringLiteral("{\n  \"position\": ") + QString::number(pos);
    for (const auto& [key, value] : fields)
        out += QStringLiteral(",\n  \"") + QLatin1String(key) + QStringLiteral("\": ") + jsonString(value);
    return out + QStringLiteral("\n}\n");
}

} // namespace

WebResponse apiResponse(const SiteView& folder, PersonDatabase db, const QStringList& rest, const WebRequest& request)
{
    // value(0) gives an empty string for an empty path, which then fails the test of known calls
    // instead of reading past the list.
    const QString call = rest.value(0);
    // The number of path parts is tested with the name: person needs exactly one part more, and
    // rest[1] below relies on it.
    const bool known = (rest.size() == 1
                        && (call == u"search" || call == u"day" || call == u"jubilees" || call == u"tip"
                            || call == u"suggest" || call == u"fulltext" || call == u"vyroci.ics"))
        || (rest.size() == 2 && call == u"person");
    if (!known)
        return WebResponse::jsonError(404, QStringLiteral("Takové volání neznám."));

    const DatabaseView& database = folder.database(db);
    Services* s = database.services();
    if (!s)
        return WebResponse::jsonError(503, database.problem());
    // Taken once, so that the default day, the default year and a person's age in one answer all
    // rest on the same date.
    const CzechDate today = folder.today();
    QString problem;

    if (call == u"search") {
        if (auto refused = tooLong(request, QStringLiteral("query"), InputLimits::Text))
            return *refused;
        if (auto refused = tooLong(request, QStringLiteral("param"), InputLimits::Number))
            return *refused;
        const std::optional<SearchMode> mode = readSearchMode(request.value(QStringLiteral("mode")), problem);
        if (!mode)
            return WebResponse::jsonError(400, problem);
        // As almanor-db search without --no-retry and --changed.
        SearchRequest r;
        r.mode = *mode;
        r.query = request.value(QStringLiteral("query"));
        r.parameter = request.value(QStringLiteral("param"));
        r.loose = request.value(QStringLiteral("loose")) == u"1";
        // The loose form of the texts is prepared only for the mode that searches in them; other
        // modes skip that work. It must come before the engine is asked.
        if (r.loose && r.mode == SearchMode::InText)
            database.table()->prepareLooseSearch();
        return WebResponse::json(searchJson(s->engine(), r).toUtf8());
    }
    if (call == u"fulltext") {
        if (auto refused = tooLong(request, QStringLiteral("q"), InputLimits::Text))
            return *refused;
        // Page 1 is the answer when no page is given; a page that cannot be read is an error, not
        // page 1.
        int page = 1;
        if (request.has(QStringLiteral("page"))) {
            const std::optional<int> read = readPageOption(request.value(QStringLiteral("page")), problem);
            if (!read)
                return WebResponse::jsonError(400, problem);
            page = *read;
        }
        const bool loose = request.value(QStringLiteral("loose")) == u"1";
        if (loose)
            database.table()->prepareLooseSearch();
        return WebResponse::json(
            fullTextJson(s->engine(), {.query = request.value(QStringLiteral("q")), .loose = loose}, page).toUtf8());
    }
    // The one call whose answer is not JSON, so it carries its own content type.
    if (call == u"vyroci.ics")
        return WebResponse::bytes(QByteArrayLiteral("text/calendar; charset=utf-8"), calendarFeed(database));
    if (call == u"day" || call == u"tip") {
        if (auto refused = tooLong(request, QStringLiteral("date"), InputLimits::Date))
            return *refused;
        // One branch serves both calls because they read the date alike and differ only in the
        // function that makes the answer.
        const std::optional<CzechDate> day = dayOf(request, today, problem);
        if (!day)
            return WebResponse::jsonError(400, problem);
        return WebResponse::json((call == u"day" ? dayJson(s->engine(), *day) : tipJson(s->engine(), *day)).toUtf8());
    }
    if (call == u"jubilees") {
        if (auto refused = tooLong(request, QStringLiteral("year"), InputLimits::Number))
            return *refused;
        int year = today.year;
        if (request.has(QStringLiteral("year"))) {
            const std::optional<int> read = readYearOption(request.value(QStringLiteral("year")), problem);
            if (!read)
                return WebResponse::jsonError(400, problem);
            year = *read;
        }
        return WebResponse::json(jubileesJson(s->table(), database.table()->jubilees(year), year).toUtf8());
    }
    if (call == u"suggest") {
        if (auto refused = tooLong(request, QStringLiteral("text"), InputLimits::Text))
            return *refused;
        SearchEngine& engine = s->engine();
        const bool loose = request.value(QStringLiteral("loose")) == u"1";
        // The typed text is trimmed and put in capitals before the names are looked up, so " nov"
        // is asked for as "NOV".
        const QString text = trimBlanks(request.value(QStringLiteral("text"))).toUpper();
        const QStringList lines = nameSuggestions(engine, text, loose ? NameRule::Loose : NameRule::Beginning);
        QString out = QStringLiteral("{\n  \"names\": [");
        // At most the first 20 lines are given, each without its first character. The comma goes
        // before every name but the first, so none is left hanging after the last.
        for (qsizetype k = 0; k < lines.size() && k < kSuggestions; ++k)
            out += (k ? QStringLiteral(",\n    ") : QStringLiteral("\n    ")) + jsonString(lines[k].mid(1));
        // An empty list closes on the same line as "[]"; otherwise the bracket goes on a line of
        // its own.
        out += lines.isEmpty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n");
        return WebResponse::json(out.toUtf8());
    }
    // person
    bool ok = false;
    const int pos = rest[1].toInt(&ok);
    // Comparing with the number written back allows one spelling for each position: "7" passes,
    // while "007" and "+7" read as 7 but get 404. The range test guards the unchecked at() in
    // personJson.
    if (!ok || rest[1] != QString::number(pos) || pos < 1 || pos > s->table().count())
        return WebResponse::jsonError(404, QStringLiteral("Osoba na pořadí %1 v databázi není.").arg(rest[1]));
    return WebResponse::json(personJson(*s, pos, today).toUtf8());
}
