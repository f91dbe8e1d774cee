/*
 * Builds the JSON answers by joining string pieces, so key order, line breaks and indentation are
 * fixed here. An answer first gets its result from the search, the calendar, the jubilee index or
 * the link index, then formats it: texts go through jsonString, and plain lists of persons through
 * personsJson, which leaves the text around the list to its caller. The option readers come before
 * all this: they return a value, or nothing after writing a Czech sentence into problem, which
 * they leave untouched on success.
 */
#include "almanor/answers/jsonanswers.h"

#include <QStringList>

#include "almanor/database/persontable.h"
#include "almanor/links/linkindex.h"
#include "almanor/search/calendar.h"
#include "almanor/search/fulltextsearch.h"
#include "almanor/search/jubilees.h"
#include "almanor/search/searchengine.h"
#include "common/textutil.h"

// The header only forward-declares JubileeIndex and so spells the list type as an array of 8. If
// kLists changed alone, the definition below would no longer match that declaration.
static_assert(JubileeIndex::kLists == 8);

namespace {

// The name goes in last, after the position has taken %1, so a percent sign followed by a digit
// inside a name is not taken for a marker.
QString personJson(const PersonTable& table, int pos)
{
    return QStringLiteral("{\"position\": %1, \"name\": %2}").arg(pos).arg(jsonString(trimBlanks(table.at(pos).Name)));
}

} // namespace

QString jsonString(const QString& value)
{
    QString out;
    // Room for the text and its two quotes; escapes make the string longer and it then grows by
    // itself.
    out.reserve(value.size() + 2);
    out += u'"';
    for (const QChar c : value) {
        switch (c.unicode()) {
        // The characters with a short escape are handled first, so the range test in the default
        // branch does not turn a line break into its four-digit form.
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// The opening bracket gets no indent because it follows a key on the same line; indent is that of
// the closing bracket. With an indent of two blanks the persons stand at four. No line break
// follows the closing bracket.
QString personsJson(const PersonTable& table, const QList<int>& positions, const QString& indent)
{
    if (positions.isEmpty())
        return QStringLiteral("[]");
    QStringList lines;
    for (int pos : positions)
        lines << indent + QStringLiteral("  ") + personJson(table, pos);
    return QStringLiteral("[\n") + lines.join(QStringLiteral(",\n")) + u'\n' + indent + u']';
}

std::optional<SearchMode> readSearchMode(const QString& text, QString& problem)
{
    bool ok = false;
    // A text that is no number converts to 0, which is itself a listed mode, so ok has to be
    // tested along with the mode.
    const std::optional<SearchMode> mode = searchModeOf(text.toInt(&ok));
    if (ok && mode && isScannedSearchMode(*mode))
        return mode;
    // The letter panel is a known mode that is not scanned, so it gets a message of its own
    // instead of being called unknown. An empty mode never equals it.
    if (ok && mode == SearchMode::LetterPanel)
        problem = QStringLiteral("Režim 4 (písmena abecedy) se neprohledává.");
    else
        problem = QStringLiteral("Neznámý režim hledání: ") + text
            + QStringLiteral(" (známé jsou 0, 1, 2, 3, 5, 12 až 18, 30 až 32 a 40 až 44).");
    return std::nullopt;
}

std::optional<CzechDate> readDayOption(const QString& text, int year, QString& problem)
{
    const std::optional<CzechDate> read = otherDay(text, year);
    if (!read)
        problem = CalendarTexts::BadDate;
    return read;
}

// Any whole number that fits an int passes, zero and negative years included. Blanks around it are
// dropped for the reading, but the message quotes the text as it was given.
std::optional<int> readYearOption(const QString& text, QString& problem)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    if (ok)
        return year;
    problem = QStringLiteral("Rok ") + text + QStringLiteral(" není celé číslo.");
    return std::nullopt;
}

QString searchJson(SearchEngine& engine, const SearchRequest& request)
{
    const SearchOutcome outcome = engine.search(request);
    return QStringLiteral("{\n  \"query\": ") + jsonString(outcome.query) + QStringLiteral(",\n  \"similar\": ")
        + (outcome.similar ? QLatin1String("true") : QLatin1String("false")) + QStringLiteral(",\n  \"message\": ")
        + jsonString(outcome.message) + QStringLiteral(",\n  \"results\": ")
        + personsJson(engine.table(), outcome.found, QStringLiteral("  ")) + QStringLiteral("\n}\n");
}

QString dayJson(SearchEngine& engine, const CzechDate& day)
{
    // The same text is searched for and written as the date, so the answer shows exactly what was
    // looked up.
    const QString query = dayMonthQuery(day);
    const DayAnniversaries found = findDayAnniversaries(engine, query);
    return QStringLiteral("{\n  \"date\": ") + jsonString(query) + QStringLiteral(",\n  \"births\": ")
        + personsJson(engine.table(), found.births, QStringLiteral("  ")) + QStringLiteral(",\n  \"deaths\": ")
        + personsJson(engine.table(), found.deaths, QStringLiteral("  ")) + QStringLiteral("\n}\n");
}

// Looks the lists up and leaves the formatting to the overload below, which needs no index and so
// also serves a caller that already holds the lists.
QString jubileesJson(const PersonTable& table, JubileeIndex& jubilees, int year)
{
    return jubileesJson(table, jubilees.lists(year), year);
}

QString jubileesJson(const PersonTable& table, const JubileeIndex::Lists& lists, int year)
{
    QString out = QStringLiteral("{\n  \"year\": ") + QString::number(year) + QStringLiteral(",\n  \"lists\": {");
    // The comma is written before every list but the first, which leaves none after the last. The
    // keys are the years of each list as strings, and an empty list still appears, as [].
    for (int k = 0; k < JubileeIndex::kLists; ++k)
        out += (k ? QStringLiteral(",\n") : QStringLiteral("\n")) + QStringLiteral("    \"")
            + QString::number(JubileeIndex::yearsOf(k)) + QStringLiteral("\": ")
            + personsJson(table, lists[static_cast<size_t>(k)], QStringLiteral("    "));
    out += QStringLiteral("\n  }\n}\n");
    return out;
}

QString tipJson(SearchEngine& engine, const CzechDate& day)
{
    const QString query = dayMonthQuery(day);
    const TipOfTheDay tip = tipOfTheDay(engine, query);
    // Position 0 means that there is no tip: person is then null, and the message still follows.
    return QStringLiteral("{\n  \"date\": ") + jsonString(query) + QStringLiteral(",\n  \"person\": ")
        + (tip.position ? personJson(engine.table(), tip.position) : QStringLiteral("null"))
        + QStringLiteral(",\n  \"message\": ") + jsonString(tip.message) + QStringLiteral("\n}\n");
}

QString linksJson(const LinkIndex& links, const LinksRequest& request)
{
    const PersonTable& table = links.table();
    const LinksOutcome outcome = links.find(request);
    if (outcome.links.isEmpty())
        return QStringLiteral("[]\n");
    QStringList lines;
    for (const FoundLink& l : outcome.links) {
        QString line = QStringLiteral("  {\"position\": %1, \"name\": %2, \"birth\": %3, \"link\": %4, \"text\": %5, "
                                      "\"target\": %6")
                           .arg(l.holder)
                           .arg(jsonString(trimBlanks(table.at(l.holder).Name)),
                                jsonString(trimBlanks(table.at(l.holder).BirthDate)))
                           .arg(l.link)
                           .arg(jsonString(l.text), jsonString(l.target));
        // The object is still open here, so the count can be added for ambiguous links; the
        // closing brace comes with the next statement.
        if (request.kind == LinksRequest::Kind::Ambiguous)
            line += QStringLiteral(", \"found\": %1").arg(l.found);
        lines << line + u'}';
    }
    return QStringLiteral("[\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

// Checks only the lower bound. How many pages there are is known after the search, so fullTextJson
// brings a page that is too high down to the last one.
std::optional<int> readPageOption(const QString& text, QString& problem)
{
    bool ok = false;
    const int page = text.trimmed().toInt(&ok);
    if (ok && page >= 1)
        return page;
    problem = QStringLiteral("Strana ") + text + QStringLiteral(" není kladné celé číslo.");
    return std::nullopt;
}

// Searches once without excerpts, works out the page from the number of hits, then makes excerpts
// for the hits of that page and writes them.
QString fullTextJson(SearchEngine& engine, const FullTextRequest& request, int page)
{
    FullTextRequest r = request;
    r.excerptCount = 0; // the excerpts of the page alone, once it is known
    FullTextOutcome outcome = FullTextSearch(engine).run(r);
    const int count = static_cast<int>(outcome.hits.size());
    // Rounds up: 120 hits give (120 + 49) / 50 = 3 pages. No hits give 0, raised to 1 so that the
    // clamp below has a valid range.
    const int pages = std::max(1, (count + kFullTextPage - 1) / kFullTextPage);
    page = std::clamp(page, 1, pages); // the page asked for, or the last one there is
    // Index of the first hit on the page: page 3 starts at 100. With 120 hits the loops below then
    // run from 100 to 119.
    r.excerptFrom = qsizetype(page - 1) * kFullTextPage;
    for (qsizetype k = r.excerptFrom; k < std::min<qsizetype>(count, r.excerptFrom + kFullTextPage); ++k) {
        // A reference, because the excerpt is stored in the outcome and read again by the loop
        // that writes the results.
        FullTextHit& hit = outcome.hits[k];
        hit.excerpt = FullTextSearch::excerptOfHit(engine.table(), hit, outcome.terms, r.loose);
    }
    QStringList terms;
    for (const QString& term : std::as_const(outcome.terms))
        terms << jsonString(term);
    QString out = QStringLiteral("{\n  \"query\": ") + jsonString(r.query) + QStringLiteral(",\n  \"loose\": ")
        + (r.loose ? QLatin1String("true") : QLatin1String("false")) + QStringLiteral(",\n  \"terms\": [")
        + terms.join(QStringLiteral(", ")) + QStringLiteral("],\n  \"count\": ") + QString::number(count)
        + QStringLiteral(",\n  \"page\": ") + QString::number(page) + QStringLiteral(",\n  \"pages\": ")
        + QString::number(pages) + QStringLiteral(",\n  \"message\": ") + jsonString(outcome.message)
        + QStringLiteral(",\n  \"results\": ");
    QStringList lines;
    // Indexed by the value of hit.best, so the order here must follow that of its enumeration.
    static const char* const fields[] = {"name", "activity", "text"};
    // Must cover the same range as the loop above, since hits outside it have had no excerpt made
    // here.
    for (qsizetype k = r.excerptFrom; k < std::min<qsizetype>(count, r.excerptFrom + kFullTextPage); ++k) {
        const FullTextHit& hit = outcome.hits[k];
        lines << QStringLiteral("    {\"position\": ") + QString::number(hit.position) + QStringLiteral(", \"name\": ")
                + jsonString(trimBlanks(engine.table().at(hit.position).Name)) + QStringLiteral(", \"field\": \"")
                + QLatin1String(fields[static_cast<int>(hit.best)]) + QStringLiteral("\", \"hits\": ")
                + QString::number(hit.hits) + QStringLiteral(", \"excerpt\": ") + jsonString(hit.excerpt) + u'}';
    }
    out += lines.isEmpty() ? QStringLiteral("[]")
                           : QStringLiteral("[\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]");
    return out + QStringLiteral("\n}\n");
}
