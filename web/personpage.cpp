/*
 * Answers a request for one person by resolving the address to a table position and writing the
 * record out as an article. The path segments become a PersonAddress, findPerson turns that into a
 * position, and a failure at either step ends in a 404 page. The article then gathers the heading,
 * photo, dates, formatted text, persons linking here and the neighbours in the table, and goes
 * into the common frame. The helpers dereference the database's services unchecked, so they may
 * run only once a position has been found.
 */
#include "web/personpage.h"

#include "almanor/links/linkindex.h"
#include "almanor/markup/markup.h"
#include "almanor/search/lettergroups.h"
#include "common/recordrules.h"
#include "common/textutil.h"
#include "web/html.h"
#include "web/markuphtml.h"
#include "web/nameindex.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/photocatalog.h"
#include "web/searchpage.h"
#include "web/siteview.h"

using Html::escape;

namespace {

// One value of the person with its caption, in the list of its dates and age.
QString describedValue(const QString& caption, const QString& value)
{
    // An empty value still gives its row, so the captions stay the same for every person.
    return QStringLiteral("<div><dt>") + escape(caption) + QStringLiteral("</dt><dd>") + escape(value)
        + QStringLiteral("</dd></div>");
}

// "Odkazují sem:": the persons whose texts link to the person at pos, each
// a link to its page; nothing when nobody does.
QString linkingPersons(const DatabaseView& database, int pos)
{
    // Needs a database with services; personPage guarantees that by calling it only after finding
    // the person.
    const Services& s = *database.services();
    const QList<int> holders =
        s.links().find({LinksRequest::Kind::ToPerson, pos, SearchScope::LetterStretch}).holders();
    if (holders.isEmpty())
        return {};
    QString html =
        QStringLiteral("<nav class=\"odkazuji-sem\" aria-labelledby=\"odkazuji-sem\"><h2 id=\"odkazuji-sem\">"
                       "Odkazují sem:</h2>\n<ul>");
    for (int holder : holders)
        html += QStringLiteral("<li><a href=\"")
            + escape(personPath(database.which(), personAddressOf(s.table(), database.names(), holder)))
            + QStringLiteral("\">") + escape(trimBlanks(s.table().at(holder).Name)) + QStringLiteral("</a></li>");
    return html + QStringLiteral("</ul></nav>\n");
}

// Positions just outside the table are expected here: the first person asks for 0 and the last for
// count + 1. Both get an empty span in place of the link.
QString neighbour(const DatabaseView& database, int pos, const char* rel, const QString& before, const QString& after)
{
    const Services& s = *database.services();
    if (pos < 1 || pos > s.table().count())
        return QStringLiteral("<span></span>");
    return QStringLiteral("<a rel=\"") + QLatin1String(rel) + QStringLiteral("\" href=\"")
        + escape(personPath(database.which(), personAddressOf(s.table(), database.names(), pos)))
        + QStringLiteral("\">") + escape(before + trimBlanks(s.table().at(pos).Name) + after) + QStringLiteral("</a>");
}

} // namespace

WebResponse personPage(const SiteView& folder, PersonDatabase db, const QStringList& segments)
{
    const std::optional<PersonAddress> address = personAddressOfSegments(segments);
    if (!address)
        return errorPage(404, QStringLiteral("Taková adresa osoby neexistuje."));
    const DatabaseView& database = folder.database(db);
    const Services* s = database.services();
    // A database without services and an unknown person both end as 0, which is free for this
    // because table positions start at 1.
    const int pos = s ? findPerson(s->table(), database.names(), *address) : 0;
    if (!pos) {
        WebResponse r =
            errorPage(404,
                      QStringLiteral("Osoba ") + address->name + QStringLiteral(" (narozena ") + address->birth
                          + QStringLiteral(") v databázi ") + databaseTitle(db) + QStringLiteral(" není."));
        return r;
    }
    const PersonRecord& p = s->table().at(pos);
    Page page;
    page.database = db;
    page.title = trimBlanks(p.Name);
    // The person is shown even when the database reports a problem; the problem appears as a
    // notice above the article.
    if (!database.problem().isEmpty())
        page.notices << database.problem();

    QString html = QStringLiteral("<article class=\"osoba\">\n<header>\n<h1>") + escape(trimBlanks(p.Name));
    const SexIcon icon = sexIconFor(p.Sex, s->settings().showSexIcon);
    if (icon != SexIcon::None) {
        const bool male = icon == SexIcon::Male;
        // The pair number and the sex make up the file name: pair 2 for a man gives sex2_m.svg.
        html += QStringLiteral(" <img class=\"pohlavi\" src=\"/static/ikony/sex")
            + QString::number(s->settings().sexIconPair)
            + (male ? QStringLiteral("_m.svg\" alt=\"muž\"") : QStringLiteral("_f.svg\" alt=\"žena\""))
            + QStringLiteral(" width=\"32\" height=\"32\">");
    }
    html += QStringLiteral("</h1>\n");
    const QString activity = trimBlanks(p.Activity);
    if (!activity.isEmpty())
        html += QStringLiteral("<p class=\"obor\">") + escape(activity) + QStringLiteral("</p>\n");
    html += QStringLiteral("</header>\n<div class=\"karta\">\n");
    // findDecodable is used rather than find because the full file is linked here: a picture with
    // a good header but damaged contents is left out instead of showing broken. Width and height
    // are those of the upright picture.
    if (const std::optional<PhotoCatalog::Photo> photo = folder.photos().findDecodable(p.PhotoFile))
        html += QStringLiteral("<figure class=\"foto\"><img src=\"/fotka/") + escape(Html::urlComponent(photo->name))
            + QStringLiteral("\" alt=\"") + escape(trimBlanks(p.Name)) + QStringLiteral("\" width=\"")
            + QString::number(photo->natural.width()) + QStringLiteral("\" height=\"")
            + QString::number(photo->natural.height()) + QStringLiteral("\"></figure>\n");
    html += QStringLiteral("<dl class=\"udaje\">") + describedValue(QStringLiteral("Narození"), trimBlanks(p.BirthDate))
        + describedValue(QStringLiteral("Úmrtí"), trimBlanks(p.DeathDate))
        + describedValue(QStringLiteral("Věk"), trimBlanks(ageText(p, folder.today())))
        + QStringLiteral("</dl>\n</div>\n");
    const ParsedMarkup parsed = parseMarkup(trimBlanks(p.Text));
    // The test is on the displayed text, not the stored one, so a text that displays nothing
    // leaves no empty block. Link targets become searches in this same database.
    if (!parsed.displayed.isEmpty())
        html += QStringLiteral("<div class=\"text\">")
            + markupHtml(parsed, [db](const QString& target) { return linkSearchPath(db, target); })
            + QStringLiteral("</div>\n");
    html += linkingPersons(database, pos);
    // The letter of the alphabet whose list holds the person: the longest prefix that begins the name.
    QString letter;
    // Length decides between overlapping prefixes: if both "C" and "Ch" are listed, "Chalupa" goes
    // to the group of "Ch" whatever their order. Between equal lengths the first group wins, and
    // an empty prefix never matches because longest starts at 0.
    qsizetype longest = 0;
    for (const LetterGroup& g : letterGroups())
        for (const QString& prefix : g.prefixes)
            if (prefix.size() > longest && trimBlanks(p.Name).startsWith(prefix, Qt::CaseInsensitive)) {
                letter = g.letter;
                longest = prefix.size();
            }
    html += QStringLiteral("<nav class=\"sousede\">")
        + neighbour(database, pos - 1, "prev", QStringLiteral("« "), QString());
    // A name that begins with none of the prefixes gets no letter link. The address carries the
    // letter as stored; only the visible text is in capitals.
    if (!letter.isEmpty())
        html += QStringLiteral("<a href=\"/") + databaseKey(db) + QStringLiteral("/abeceda/")
            + escape(Html::urlComponent(letter)) + QStringLiteral("\">") + escape(letter.toUpper())
            + QStringLiteral("</a>");
    html +=
        neighbour(database, pos + 1, "next", QString(), QStringLiteral(" »")) + QStringLiteral("</nav>\n</article>\n");
    page.body = html;
    return WebResponse::html(renderPage(page));
}
