/*
 * Wraps the content of a page in the common HTML document and gives error messages the same look.
 * renderPage assembles one string from head, bar, optional name search, notices and body, and
 * converts it to UTF-8 at the end. Titles, queries and notices are escaped on the way in, while
 * the body is inserted as it stands, so whoever fills it must have escaped its values. errorPage
 * does that for its own message and then goes through the same frame.
 */
#include "web/pageframe.h"

#include "almanor/search/searchcommands.h"
#include "web/html.h"
#include "web/personaddress.h"

using Html::escape;

QString databaseTitle(PersonDatabase db)
{
    return db == PersonDatabase::csr ? QStringLiteral("Česko a Slovensko") : QStringLiteral("Svět");
}

namespace {

QString nameSearchForm(PersonDatabase db, const QString& query, bool loose)
{
    // The key is written into two addresses without escaping, so it has to remain plain URL text.
    const QString key = databaseKey(db);
    // The datalist starts out empty and is tied to the input by the id navrhy. A browser sends
    // volne=1 only when the box is ticked; otherwise the parameter is absent.
    return QStringLiteral("<form class=\"jmeno\" action=\"/") + key
        + QStringLiteral("/hledat\" method=\"get\" role=\"search\">\n"
                         "<label for=\"dotaz\">Hledat v databázi podle jména</label>\n"
                         "<div class=\"radek\"><input id=\"dotaz\" name=\"dotaz\" type=\"search\" value=\"")
        + escape(query) + QStringLiteral("\" maxlength=\"") + QString::number(InputLimits::Text)
        + QStringLiteral("\" autocomplete=\"off\" list=\"navrhy\" data-navrhy=\"/api/") + key
        + QStringLiteral("/suggest\" title=\"Zde napište příjmení a jméno osoby, kterou hledáte\">"
                         "<button type=\"submit\" title=\"Start hledání v databázi\">Hledej</button></div>\n"
                         "<datalist id=\"navrhy\"></datalist>\n"
                         "<label class=\"volba\"><input type=\"checkbox\" name=\"volne\" value=\"1\"")
        + (loose ? QStringLiteral(" checked") : QString())
        + QStringLiteral("> Hledat i bez diakritiky a podle začátků slov</label>\n</form>\n");
}

// Only the text is escaped here; href goes in raw, which suits the literal paths passed below.
QString barLink(const QString& href, const QString& text, bool current)
{
    return QStringLiteral("<a href=\"") + href + u'"' + (current ? QStringLiteral(" aria-current=\"page\"") : QString())
        + u'>' + escape(text) + QStringLiteral("</a>");
}

} // namespace

QByteArray renderPage(const Page& page)
{
    // An empty optional does not equal svet, so pages without a database get the csr emblem.
    const QString emblem =
        page.database == PersonDatabase::svet ? QStringLiteral("emblem_svet.svg") : QStringLiteral("emblem_csr.svg");
    QString html;
    html.reserve(page.body.size() + 3000);
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>")
        + escape(page.title)
        + QStringLiteral(" – Almanor</title>\n<link rel=\"stylesheet\" href=\"/static/style.css\">\n"
                         "<link rel=\"icon\" href=\"/static/ikony/")
        + emblem
        + QStringLiteral("\">\n<script src=\"/static/app.js\" defer></script>\n</head>\n<body>\n"
                         "<header class=\"lista\">\n<a class=\"znacka\" href=\"/\"><img src=\"/static/ikony/")
        + emblem + QStringLiteral("\" alt=\"\" width=\"28\" height=\"28\">Almanor</a>\n<nav>");
    // Comparing the optional with a value is false when it is empty, so a page without a database
    // marks neither link as current.
    html += barLink(QStringLiteral("/csr"), databaseTitle(PersonDatabase::csr), page.database == PersonDatabase::csr);
    html +=
        barLink(QStringLiteral("/svet"), databaseTitle(PersonDatabase::svet), page.database == PersonDatabase::svet);
    html += barLink(QStringLiteral("/vyroci"), QStringLiteral("Výročí"), page.calendar);
    html += QStringLiteral("</nav>\n</header>\n");
    if (page.database)
        html += nameSearchForm(*page.database, page.query, page.loose);
    html += QStringLiteral("<main>\n");
    // Escaping has to come before the line breaks are replaced, or the inserted br tags would
    // themselves be shown as text.
    for (const QString& notice : page.notices)
        html += QStringLiteral("<p class=\"zprava\" role=\"status\">")
            + escape(notice).replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>\n");
    html += page.body;
    html += QStringLiteral("</main>\n<footer>Almanor – encyklopedie osobností. Stránky jen ke čtení.</footer>\n"
                           "</body>\n</html>\n");
    return html.toUtf8();
}

WebResponse errorPage(int status, const QString& message)
{
    // The database stays unset, so an error page has no name search.
    Page page;
    switch (status) {
    case 404: page.title = QStringLiteral("Stránka nenalezena"); break;
    case 405: page.title = QStringLiteral("Nepovolený požadavek"); break;
    case 414: page.title = QStringLiteral("Příliš dlouhá adresa"); break;
    // Any other status, 400 included, takes this title but is still sent with its own number.
    default: page.title = QStringLiteral("Chybný požadavek"); break;
    }
    page.body = QStringLiteral("<h1>") + escape(page.title) + QStringLiteral("</h1>\n<p>") + escape(message)
        + QStringLiteral("</p>\n<p><a href=\"/\">Na úvodní stránku</a></p>\n");
    return WebResponse::html(renderPage(page), status);
}
