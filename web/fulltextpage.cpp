/*
 * Turns a query from the address into ranked persons with excerpts, for one database page by page
 * or for both side by side. A request goes through askedOf(), which refuses a query that is too
 * long, then ranked() searches a database without making excerpts, and makeExcerpts() adds them
 * just for the persons about to be shown. The form and addressOf() write the same parameters that
 * askedOf() reads, so a change of a name has to be made in all three.
 */
#include "web/fulltextpage.h"

#include "almanor/search/fulltextsearch.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/searchinput.h"
#include "common/textutil.h"
#include "web/html.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/personlist.h"
#include "web/photocatalog.h"
#include "web/siteview.h"

using Html::escape;

namespace {

// Persons of each database the page of both shows.
constexpr qsizetype kBestOfEach = 10;

// What the visitor asked for, read once from the address and then used for the search, the form
// and the links alike.
struct Asked {
    QString query;
    bool loose = false;
};

// Gives either the query or, through refused, the page to send instead. Whenever the result is
// empty refused is filled, which is why the callers may dereference it without a check.
std::optional<Asked> askedOf(const WebRequest& request, std::optional<WebResponse>& refused)
{
    Asked a{request.value(QStringLiteral("dotaz")), request.value(QStringLiteral("volne")) == u"1"};
    // The form has the same limit as its maxlength, but an address can be written by hand, so it
    // is checked here too. A query of exactly InputLimits::Text characters still passes.
    if (a.query.size() > InputLimits::Text) {
        refused = errorPage(400,
                            QStringLiteral("Hledaný text je příliš dlouhý: nejvýše ")
                                + czechCount(InputLimits::Text, QStringLiteral("znak"), QStringLiteral("znaky"),
                                             QStringLiteral("znaků"))
                                + u'.');
        return std::nullopt;
    }
    return a;
}

// The address is not yet escaped for HTML: with loose it holds a bare &, so whoever writes it into
// an attribute has to pass it through escape(), as fullTextBothPage() does.
QString addressOf(std::optional<PersonDatabase> db, const Asked& a)
{
    QString href =
        (db ? u'/' + databaseKey(*db) : QString()) + QStringLiteral("/vsude?dotaz=") + Html::urlComponent(a.query);
    if (a.loose)
        href += QStringLiteral("&volne=1");
    return href;
}

// The ranked persons of one database; their excerpts made for a stretch.
struct Ranked {
    // The hits here and the positions below run in parallel: index k means the same person in
    // both, and in excerpts as well.
    FullTextOutcome outcome;
    QList<int> positions;
    QStringList excerpts; // by the index in positions; empty outside the stretch

    // Needs outcome and positions filled by ranked() first. The list is made as long as positions,
    // so that personListHtml() can look up an excerpt by the same index as the person. With 25
    // hits, from 20 and count 10, the end is min(25, 30), so indexes 20 to 24 get an excerpt and
    // the rest stay empty.
    void makeExcerpts(const PersonTable& table, bool loose, qsizetype from, qsizetype count)
    {
        excerpts = QStringList(positions.size());
        for (qsizetype k = std::max<qsizetype>(0, from); k < std::min(positions.size(), from + count); ++k)
            excerpts[k] = FullTextSearch::excerptOfHit(table, outcome.hits[k], outcome.terms, loose);
    }
};

// Without services the result is empty, with no hits and no message, so the callers test
// services() themselves before they show a count.
Ranked ranked(const DatabaseView& database, const Asked& a)
{
    Ranked r;
    Services* s = database.services();
    if (!s)
        return r;
    // Only a search without diacritics needs this preparation; it has to be done before the search
    // runs.
    if (a.loose)
        database.table()->prepareLooseSearch();
    // No excerpts are asked for here, since the stretch to show depends on the number of hits,
    // known only after the search.
    r.outcome = FullTextSearch(s->engine()).run({.query = a.query, .loose = a.loose, .excerptCount = 0});
    for (const FullTextHit& hit : std::as_const(r.outcome.hits))
        r.positions << hit.position;
    return r;
}

} // namespace

// A browser sends nothing for an unchecked box, and askedOf() reads a missing "volne" as false.
// The form carries no page number, so a new search starts without one.
QString fullTextForm(std::optional<PersonDatabase> db, const QString& query, bool loose)
{
    const QString action = (db ? u'/' + databaseKey(*db) : QString()) + QStringLiteral("/vsude");
    return QStringLiteral("<form class=\"vsude\" action=\"") + action
        + QStringLiteral("\" method=\"get\" role=\"search\">\n<label for=\"vsude\">")
        + (db ? QStringLiteral("Hledat všude: ve jménech, oborech i textech")
              : QStringLiteral("Hledat všude v obou databázích: ve jménech, oborech i textech"))
        + QStringLiteral("</label>\n<div class=\"radek\"><input id=\"vsude\" name=\"dotaz\" type=\"search\" value=\"")
        + escape(query) + QStringLiteral("\" maxlength=\"") + QString::number(InputLimits::Text)
        + QStringLiteral("\" title=\"Slova, která mají u osoby být; slova v uvozovkách jako celá fráze\">"
                         "<button type=\"submit\">Hledat</button></div>\n"
                         "<label class=\"volba\"><input type=\"checkbox\" name=\"volne\" value=\"1\"")
        + (loose ? QStringLiteral(" checked") : QString())
        + QStringLiteral("> Hledat i bez diakritiky</label>\n</form>\n");
}

// The order matters: the search gives the count, the count limits the page number, and the page
// number decides which excerpts are made. Without services the page keeps the form and the notice
// of the problem but shows no count.
WebResponse fullTextPage(const SiteView& folder, PersonDatabase db, const WebRequest& request)
{
    std::optional<WebResponse> refused;
    const std::optional<Asked> a = askedOf(request, refused);
    if (!a)
        return *refused;
    const DatabaseView& database = folder.database(db);
    Page page;
    page.database = db;
    page.title = QStringLiteral("Hledat všude");
    if (!database.problem().isEmpty())
        page.notices << database.problem();
    QString html = QStringLiteral("<h1>Hledat všude – ") + escape(databaseTitle(db)) + QStringLiteral("</h1>\n")
        + fullTextForm(db, a->query, a->loose);
    if (database.services()) {
        Ranked r = ranked(database, *a);
        const qsizetype count = r.positions.size();
        const int pages = pageCount(count);
        const int pageNumber = pageWithin(request.value(QStringLiteral("strana")), count);
        const qsizetype from = (pageNumber - 1) * qsizetype(kPersonsPerPage);
        r.makeExcerpts(database.services()->table(), a->loose, from, kPersonsPerPage);
        if (!r.outcome.message.isEmpty())
            page.notices << r.outcome.message;
        html += QStringLiteral("<p class=\"pocty\">Nalezeno: <strong>") + QString::number(count)
            + QStringLiteral("</strong></p>\n");
        if (count) {
            const QString href = addressOf(db, *a);
            html += pagerHtml(href, pageNumber, pages)
                + personListHtml(database, folder.photos(), r.positions, from, kPersonsPerPage, r.excerpts)
                + pagerHtml(href, pageNumber, pages);
        }
    }
    page.body = html;
    return WebResponse::html(renderPage(page));
}

// There is no paging here: each database gives at most kBestOfEach persons, and a link leads to
// fullTextPage() for the rest. One that cannot be searched keeps its section with its problem in
// it, so the other is still shown.
WebResponse fullTextBothPage(const SiteView& folder, const WebRequest& request)
{
    std::optional<WebResponse> refused;
    const std::optional<Asked> a = askedOf(request, refused);
    if (!a)
        return *refused;
    Page page;
    page.title = QStringLiteral("Hledat všude");
    QString html = QStringLiteral("<h1>Hledat všude</h1>\n") + fullTextForm(std::nullopt, a->query, a->loose)
        + QStringLiteral("<div class=\"sloupce\">\n");
    bool nothingEntered = false;
    for (PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet}) {
        const DatabaseView& database = folder.database(db);
        html += QStringLiteral("<section class=\"den\">\n<h2><a href=\"/") + databaseKey(db) + QStringLiteral("\">")
            + escape(databaseTitle(db)) + QStringLiteral("</a></h2>\n");
        // Escaped first and only then given its line breaks; the other way round the <br> would be
        // shown as text.
        if (!database.problem().isEmpty())
            html += QStringLiteral("<p class=\"zprava\" role=\"status\">")
                + escape(database.problem()).replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>\n");
        if (database.services()) {
            Ranked r = ranked(database, *a);
            r.makeExcerpts(database.services()->table(), a->loose, 0, kBestOfEach);
            nothingEntered = r.outcome.message == SearchMessages::NothingEntered;
            const qsizetype count = r.positions.size();
            html += QStringLiteral("<p class=\"pocty\">Nalezeno: <strong>") + QString::number(count)
                + QStringLiteral("</strong></p>\n");
            if (count) {
                html += personListHtml(database, folder.photos(), r.positions, 0, kBestOfEach, r.excerpts);
                // With 10 hits all are already on the page and no link is made; with 11 the first
                // 10 are shown and the link names all 11.
                if (count > kBestOfEach)
                    html += QStringLiteral("<p class=\"odkazy\"><a href=\"") + escape(addressOf(db, *a))
                        + QStringLiteral("\">Všech ") + QString::number(count) + QStringLiteral(" v databázi ")
                        + escape(databaseTitle(db)) + QStringLiteral(" »</a></p>\n");
            } else if (!nothingEntered) {
                html +=
                    QStringLiteral("<p class=\"nic\">") + escape(SearchMessages::NotFound) + QStringLiteral("</p>\n");
            }
        }
        html += QStringLiteral("</section>\n");
    }
    // Both databases get the same query, so an empty one is reported once for the whole page, not
    // in each column.
    if (nothingEntered)
        page.notices << SearchMessages::NothingEntered;
    page.body = html + QStringLiteral("</div>\n");
    return WebResponse::html(renderPage(page));
}
