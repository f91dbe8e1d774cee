/*
 * Builds the page of one database and the lists behind its alphabet. Both pages take a
 * DatabaseView from the SiteView, put its problem, if there is one, into the notices, collect the
 * body as one HTML string and hand it to renderPage(). The alphabet links to addresses whose last
 * part letterPage() gets back as its letter, so the two have to agree on the letter groups and on
 * the word for the whole database. A database without services still gets a page, only without its
 * persons.
 */
#include "web/databasepages.h"

#include "almanor/search/lettergroups.h"
#include "almanor/search/searchengine.h"
#include "web/fulltextpage.h"
#include "web/html.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/personlist.h"
#include "web/photocatalog.h"
#include "web/searchpage.h"
#include "web/siteview.h"

using Html::escape;

namespace {

// Stands in the address where a letter would. letterPage() looks for a letter group first, so no
// group may have this text as its letter.
const QString kWholeDatabase = QStringLiteral("vse");

} // namespace

// The rows are made in one pass: a div is open before the loop, each change of g.row closes it and
// opens the next, and the last one closes after the link to the whole database. Groups of one row
// therefore have to stand together in letterGroups().
QString alphabetHtml(PersonDatabase db, const QString& current)
{
    const QString base = u'/' + databaseKey(db) + QStringLiteral("/abeceda/");
    QString html = QStringLiteral("<nav class=\"abeceda\" aria-label=\"Abeceda\">\n");
    int row = 0;
    const auto link = [&](const QString& letter, const QString& text, const QString& title) {
        QString a = QStringLiteral("<a href=\"") + escape(base + Html::urlComponent(letter)) + u'"';
        if (!title.isEmpty())
            a += QStringLiteral(" title=\"") + escape(title) + u'"';
        if (letter == current)
            a += QStringLiteral(" aria-current=\"page\"");
        return a + u'>' + escape(text) + QStringLiteral("</a>");
    };
    html += QStringLiteral("<div>");
    for (const LetterGroup& g : letterGroups()) {
        if (g.row != row) {
            html += QStringLiteral("</div>\n<div>");
            row = g.row;
        }
        // Only the first character of a longer letter is raised, so "ch" would show as "Ch", not
        // "CH".
        html +=
            link(g.letter, g.letter.size() > 1 ? g.letter.left(1).toUpper() + g.letter.mid(1) : g.letter.toUpper(), {});
    }
    html += link(kWholeDatabase, QStringLiteral("vše"), QStringLiteral("Zobrazit celý obsah databáze"));
    return html + QStringLiteral("</div>\n</nav>\n");
}

WebResponse databasePage(const SiteView& folder, PersonDatabase db)
{
    const DatabaseView& database = folder.database(db);
    Page page;
    page.database = db;
    page.title = databaseTitle(db);
    if (!database.problem().isEmpty())
        page.notices << database.problem();
    const QString key = databaseKey(db);
    QString html = QStringLiteral("<h1 class=\"databaze\"><img src=\"/static/ikony/emblem_") + key
        + QStringLiteral(".svg\" alt=\"\" width=\"40\" height=\"40\">") + escape(databaseTitle(db))
        + QStringLiteral("</h1>\n");
    // The counts need the loaded table; the alphabet and the forms below do not, so they are shown
    // either way.
    if (const Services* s = database.services())
        html += QStringLiteral(
                    "<p class=\"pocty\">Celkem osob: <strong>%1</strong> · Celkem foto: <strong>%2</strong></p>\n")
                    .arg(s->table().count())
                    .arg(s->table().photoCount());
    html += alphabetHtml(db);
    html += QStringLiteral("<h2>Vyhledat</h2>\n") + fullTextForm(db, QString(), false)
        + menuSearchForm(db, SearchMode::InText, {}, false);
    html += QStringLiteral("<p class=\"odkazy\"><a href=\"/vyroci\">Výročí dnešního dne</a> · <a href=\"/") + key
        + QStringLiteral("/jubilea\">Jubilanti</a></p>\n");
    page.body = html;
    return WebResponse::html(renderPage(page));
}

WebResponse letterPage(const SiteView& folder, PersonDatabase db, const QString& letter, const WebRequest& request)
{
    const LetterGroup* group = nullptr;
    for (const LetterGroup& g : letterGroups())
        if (g.letter == letter)
            group = &g;
    // Past this check a null group means the whole database, as an unknown letter has already left
    // with 404.
    if (!group && letter != kWholeDatabase)
        return errorPage(404, QStringLiteral("Písmeno „") + letter + QStringLiteral("“ v abecedě není."));
    const DatabaseView& database = folder.database(db);
    Page page;
    page.database = db;
    page.title = group ? QStringLiteral("Písmeno ") + group->letter.toUpper() : QStringLiteral("Celý obsah databáze");
    if (!database.problem().isEmpty())
        page.notices << database.problem();
    QList<int> positions;
    if (Services* s = database.services()) {
        if (group) {
            positions = letterGroupPositions(s->table(), *group, s->session().unsaved());
        } else {
            // Positions in the table count from 1, so the last one is count() itself.
            positions.reserve(s->table().count());
            for (int pos = 1; pos <= s->table().count(); ++pos)
                positions << pos;
        }
    }
    QString html = alphabetHtml(db, group ? group->letter : kWholeDatabase) + QStringLiteral("<h1>")
        + escape(page.title + QStringLiteral(" – ") + databaseTitle(db)) + QStringLiteral("</h1>\n");
    if (positions.isEmpty()) {
        page.notices << QStringLiteral("Hledaná položka není v databázi.");
    } else {
        const int pages = pageCount(positions.size());
        // Pages count from 1 but the index into positions from 0: page 3 starts at index 2 *
        // kPersonsPerPage.
        const int pageNumber = pageWithin(request.value(QStringLiteral("strana")), positions.size());
        const QString href = u'/' + databaseKey(db) + QStringLiteral("/abeceda/") + Html::urlComponent(letter);
        html += QStringLiteral("<p class=\"pocty\">Počet: <strong>%1</strong></p>\n").arg(positions.size())
            + pagerHtml(href, pageNumber, pages)
            + personListHtml(database, folder.photos(), positions, (pageNumber - 1) * qsizetype(kPersonsPerPage),
                             kPersonsPerPage)
            + pagerHtml(href, pageNumber, pages);
    }
    page.body = html;
    return WebResponse::html(renderPage(page));
}
