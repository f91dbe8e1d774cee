/*
 * Builds the home page, the page of one day and the page of a year's jubilees as HTML. The home
 * page and the day page share dayBody(), which puts the sections of both databases side by side
 * for one date; the jubilees concern a single database. Query values are checked first and a bad
 * one ends in an error page with 400, so the builders below get only dates and years already read.
 * A database that could not be loaded has no services: its problem is shown and its lists are left
 * out, while the rest of the page still appears.
 */
#include "web/calendarpages.h"

#include "almanor/answers/jsonanswers.h"
#include "almanor/search/calendar.h"
#include "almanor/search/jubilees.h"
#include "almanor/search/searchcommands.h"
#include "common/textutil.h"
#include "web/fulltextpage.h"
#include "web/html.h"
#include "web/nameindex.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/personlist.h"
#include "web/photocatalog.h"
#include "web/siteview.h"

using Html::escape;

namespace {

// Persons a calendar list shows at most; the rest is counted.
constexpr qsizetype kListed = 1000;

// Positions are those of the loaded table. An empty list gets a sentence of its own, so a heading
// never stands over nothing.
QString listOrNone(const DatabaseView& database, PhotoCatalog& photos, const QList<int>& positions)
{
    if (positions.isEmpty())
        return QStringLiteral("<p class=\"nic\">Nikdo.</p>\n");
    QString html = personListHtml(database, photos, positions, 0, kListed);
    // Of 1200 persons the first 1000 are listed and the remaining 200 are told as a count; with
    // exactly 1000 no such line is added.
    if (positions.size() > kListed)
        html += QStringLiteral("<p class=\"nic\">… a ")
            + czechCount(positions.size() - kListed, QStringLiteral("další osoba"), QStringLiteral("další osoby"),
                         QStringLiteral("dalších osob"))
            + QStringLiteral(".</p>\n");
    return html;
}

QString problemNotice(const DatabaseView& database)
{
    if (database.problem().isEmpty())
        return {};
    // Escaping comes before the line breaks are replaced; the other way round the br tags
    // themselves would be escaped and shown as text.
    return QStringLiteral("<p class=\"zprava\" role=\"status\">")
        + escape(database.problem()).replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>\n");
}

// The anniversaries and the tip of one database on one day.
QString daySection(const SiteView& folder, PersonDatabase db, const CzechDate& day, bool today)
{
    // The today flag changes only the heading of the tip; what is found depends on day alone.
    const DatabaseView& database = folder.database(db);
    QString html = QStringLiteral("<section class=\"den\">\n<h2><a href=\"/") + databaseKey(db) + QStringLiteral("\">")
        + escape(databaseTitle(db)) + QStringLiteral("</a></h2>\n") + problemNotice(database);
    // The section is closed before returning, since the other database's section follows it in the
    // same page.
    if (!database.services())
        return html + QStringLiteral("</section>\n");
    const ServedTable::Day found = database.day(dayMonthQuery(day));
    html += QStringLiteral("<h3>") + escape(today ? QStringLiteral("Tip pro dnešní den") : QStringLiteral("Tip dne"))
        + QStringLiteral("</h3>\n");
    // Position 0 stands for no tip, as positions begin at 1; the message found with it is shown
    // instead.
    if (found.tip)
        html += personListHtml(database, folder.photos(), {found.tip});
    else
        html += QStringLiteral("<p class=\"nic\">") + escape(found.tipMessage) + QStringLiteral("</p>\n");
    html += QStringLiteral("<h3>Výročí narození</h3>\n") + listOrNone(database, folder.photos(), found.births);
    html += QStringLiteral("<h3>Výročí úmrtí</h3>\n") + listOrNone(database, folder.photos(), found.deaths);
    return html + QStringLiteral("</section>\n");
}

QString dayLink(const CzechDate& day, const QString& text, const QString& title)
{
    // The date is encoded twice for two readers: first for the query of the address, then for the
    // HTML attribute that holds it.
    return QStringLiteral("<a href=\"/vyroci?datum=") + escape(Html::urlComponent(day.toText()))
        + QStringLiteral("\" title=\"") + escape(title) + QStringLiteral("\">") + escape(text) + QStringLiteral("</a>");
}

QString dayBody(const SiteView& folder, const CzechDate& day)
{
    // Asked for here and not taken from the caller, so the home page and a day page opened with
    // today's date both leave out the link back to today.
    const CzechDate today = folder.today();
    const bool isToday = day == today;
    QString html = QStringLiteral("<h1>")
        + escape(QStringLiteral("Výročí narození a úmrtí ke dni : ") + czechLongDate(day))
        + QStringLiteral("</h1>\n<nav class=\"dny\">")
        + dayLink(CzechDate::fromDayNumber(day.dayNumber() - 1), QStringLiteral("- 1"), QStringLiteral("O den dříve"));
    if (!isToday)
        html += QStringLiteral("<a href=\"/vyroci\">Dnes</a>");
    html +=
        dayLink(CzechDate::fromDayNumber(day.dayNumber() + 1), QStringLiteral("+ 1"), QStringLiteral("O den později"))
        + QStringLiteral("<form action=\"/vyroci\" method=\"get\"><label for=\"datum\">Jiné datum</label>"
                         "<input id=\"datum\" name=\"datum\" size=\"6\" maxlength=\"")
        + QString::number(InputLimits::Date)
        + QStringLiteral(
            "\" placeholder=\"dd.mm.\" inputmode=\"decimal\"><button type=\"submit\">Ukázat</button></form>"
            "</nav>\n<div class=\"sloupce\">\n");
    // Both sections are built for the same day, one after the other, inside the block of columns
    // opened above and closed below.
    html += daySection(folder, PersonDatabase::csr, day, isToday);
    html += daySection(folder, PersonDatabase::svet, day, isToday);
    return html + QStringLiteral("</div>\n");
}

// The whole card is one link. It keeps its title and address when the database has no services and
// lacks only the counts.
QString databaseCard(const SiteView& folder, PersonDatabase db)
{
    const DatabaseView& database = folder.database(db);
    const QString key = databaseKey(db);
    QString html = QStringLiteral("<a class=\"karta\" href=\"/") + key
        + QStringLiteral("\"><img src=\"/static/ikony/emblem_") + key
        + QStringLiteral(".svg\" alt=\"\" width=\"48\" height=\"48\"><span><strong>") + escape(databaseTitle(db))
        + QStringLiteral("</strong>");
    if (const Services* s = database.services())
        html += QStringLiteral("<span>Celkem osob: %1 · Celkem foto: %2</span>")
                    .arg(s->table().count())
                    .arg(s->table().photoCount());
    return html + QStringLiteral("</span></a>\n");
}

} // namespace

WebResponse homePage(const SiteView& folder)
{
    Page page;
    page.title = QStringLiteral("Encyklopedie osobností");
    // The full-text form is given no database and no query here, and the day shown under it is
    // today.
    page.body = QStringLiteral("<div class=\"karty\">\n") + databaseCard(folder, PersonDatabase::csr)
        + databaseCard(folder, PersonDatabase::svet) + QStringLiteral("</div>\n")
        + fullTextForm(std::nullopt, QString(), false) + dayBody(folder, folder.today());
    return WebResponse::html(renderPage(page));
}

WebResponse dayPage(const SiteView& folder, const WebRequest& request)
{
    CzechDate day = folder.today();
    const QString asked = request.value(QStringLiteral("datum"));
    // The form sends its field even when it is left empty, so a blank value means today and is not
    // an error.
    if (!trimBlanks(asked).isEmpty()) {
        // The value is measured as it came, blanks included, before either reader sees it.
        if (asked.size() > InputLimits::Date)
            return errorPage(400, CalendarTexts::BadDate);
        QString problem;
        // A complete date is tried first and keeps its own year. Only when that fails is the text
        // read as a day option with the current year, and the message shown on failure comes from
        // that second reader.
        std::optional<CzechDate> read = parseCzechDate(asked);
        if (!read)
            read = readDayOption(asked, day.year, problem);
        if (!read)
            return errorPage(400, problem);
        day = *read;
    }
    Page page;
    page.title = QStringLiteral("Výročí ") + czechLongDate(day);
    page.calendar = true;
    page.body = dayBody(folder, day);
    return WebResponse::html(renderPage(page));
}

WebResponse jubileesPage(const SiteView& folder, PersonDatabase db, const WebRequest& request)
{
    const DatabaseView& database = folder.database(db);
    int year = folder.today().year;
    if (request.has(QStringLiteral("rok"))) {
        QString problem;
        const QString asked = request.value(QStringLiteral("rok"));
        // A value that is too long is never read, so problem stays empty and the general message
        // below is used.
        const std::optional<int> read =
            asked.size() <= InputLimits::Number ? readYearOption(asked, problem) : std::nullopt;
        // The page takes years 1 to 9999. A year that was read but lies outside, such as 10000, is
        // refused here as well.
        if (!read || *read < 1 || *read > 9999)
            return errorPage(
                400, problem.isEmpty() ? QStringLiteral("Rok ") + asked + QStringLiteral(" nejde ukázat.") : problem);
        year = *read;
    }
    Page page;
    page.database = db;
    page.title = QStringLiteral("Životní jubilea a výročí ") + QString::number(year);
    // Ends with "rok=", so both neighbouring links need only their year added.
    const QString base = u'/' + databaseKey(db) + QStringLiteral("/jubilea?rok=");
    QString html = QStringLiteral("<h1>Životní jubilea a výročí</h1>\n<nav class=\"dny\"><a href=\"") + base
        + QString::number(year - 1) + QStringLiteral("\" title=\"Mínus jeden rok\">« ") + QString::number(year - 1)
        + QStringLiteral("</a><strong class=\"rok\">") + QString::number(year) + QStringLiteral("</strong><a href=\"")
        + base + QString::number(year + 1) + QStringLiteral("\" title=\"Plus jeden rok\">") + QString::number(year + 1)
        + QStringLiteral(" »</a>");
    // The link back has no year in it, so it leads to whatever year is current when it is
    // followed.
    if (year != folder.today().year)
        html += QStringLiteral("<a href=\"/") + databaseKey(db)
            + QStringLiteral("/jubilea\" title=\"Nastavit dnešní datum\">Dnes</a>");
    html += QStringLiteral("</nav>\n");
    // An empty problem is added too and then removed again, so a database without trouble leaves
    // no empty notice.
    page.notices << database.problem();
    page.notices.removeAll(QString());
    // Guards the table() call below; without services the page still has its heading, its year
    // links and the notice.
    if (database.services()) {
        const JubileeIndex::Lists lists = database.table()->jubilees(year);
        // The index k ties each heading to its list, so yearsOf(k) and lists[k] must keep the same
        // order. A list with no one in it still gets its heading.
        for (int k = 0; k < JubileeIndex::kLists; ++k)
            html += QStringLiteral("<h2>%1 - let</h2>\n").arg(JubileeIndex::yearsOf(k))
                + listOrNone(database, folder.photos(), lists[static_cast<size_t>(k)]);
    }
    page.body = html;
    return WebResponse::html(renderPage(page));
}
