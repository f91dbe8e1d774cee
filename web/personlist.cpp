/*
 * Produces the HTML of person lists and of the links between their pages. personListHtml walks a
 * slice of table positions and writes one linked row for each valid one, with the record from the
 * table, the picture from the catalogue and the dates from lifeDates. pageCount and pageWithin
 * turn a requested page into a number that exists, the form pagerHtml expects. Nothing is kept
 * here between calls.
 */
#include "web/personlist.h"

#include "almanor/photos/tilesize.h"
#include "common/textutil.h"
#include "web/html.h"
#include "web/nameindex.h"
#include "web/personaddress.h"
#include "web/photocatalog.h"
#include "web/serveddatabase.h"

using Html::escape;

QString lifeDates(const QString& birth, const QString& death)
{
    // Trimming comes first so that a date of blanks alone counts as missing.
    const QString b = trimBlanks(birth), d = trimBlanks(death);
    if (!b.isEmpty() && !d.isEmpty())
        return b + QStringLiteral(" – ") + d;
    if (!b.isEmpty())
        return QStringLiteral("* ") + b;
    if (!d.isEmpty())
        return QStringLiteral("† ") + d;
    return {};
}

QString personListHtml(const DatabaseView& database, PhotoCatalog& photos, const QList<int>& positions, qsizetype from,
                       qsizetype count, const QStringList& notes)
{
    const Services* s = database.services();
    if (!s)
        return {};
    const NameIndex& names = database.names();
    // The end is cut to the list: 120 positions with from 100 and count 50 end at 120, giving 20
    // rows.
    const qsizetype end = count < 0 ? positions.size() : std::min(positions.size(), from + count);
    QString html = QStringLiteral("<ul class=\"osoby\">\n");
    for (qsizetype k = std::max<qsizetype>(from, 0); k < end; ++k) {
        const int pos = positions[k];
        // Positions outside the table are skipped without renumbering, so k still matches the
        // notes.
        if (pos < 1 || pos > s->table().count())
            continue;
        const PersonRecord& p = s->table().at(pos);
        html += QStringLiteral("<li><a href=\"")
            + escape(personPath(database.which(), personAddressOf(s->table(), names, pos))) + QStringLiteral("\">");
        // find reads no more than the picture's header, so a long list does not decode every photo
        // while it is built.
        if (const std::optional<PhotoCatalog::Photo> photo = photos.find(p.PhotoFile)) {
            const QSize tile = tilePixels(photo->natural);
            html += QStringLiteral("<img class=\"nahled\" src=\"/nahled/") + escape(Html::urlComponent(photo->name))
                + QStringLiteral("\" alt=\"\" width=\"") + QString::number(tile.width())
                + QStringLiteral("\" height=\"") + QString::number(tile.height())
                + QStringLiteral("\" loading=\"lazy\">");
        } else {
            html += QStringLiteral("<span class=\"nahled\"></span>");
        }
        html += QStringLiteral("<span class=\"popis\"><span class=\"jmeno\">") + escape(trimBlanks(p.Name))
            + QStringLiteral("</span>");
        // The second line: the dates and the field of activity.
        QStringList details{lifeDates(p.BirthDate, p.DeathDate), trimBlanks(p.Activity)};
        // Empty parts go before joining, so a person without dates shows the activity alone, with
        // no stray separator.
        details.removeAll(QString());
        if (!details.isEmpty())
            html += QStringLiteral(" <span class=\"podrobnosti\">") + escape(details.join(QStringLiteral(" · ")))
                + QStringLiteral("</span>");
        // Notes are indexed by the place in the whole list, not in the slice, and are inserted
        // unescaped.
        if (k < notes.size() && !notes[k].isEmpty())
            html += QStringLiteral(" <span class=\"vynatek\">") + notes[k] + QStringLiteral("</span>");
        html += QStringLiteral("</span></a></li>\n");
    }
    html += QStringLiteral("</ul>\n");
    return html;
}

int pageCount(qsizetype count)
{
    // Rounds up: 50 persons give 99 / 50 = 1 page, 51 give 100 / 50 = 2, and an empty list still
    // has one.
    return static_cast<int>(std::max<qsizetype>(1, (count + kPersonsPerPage - 1) / kPersonsPerPage));
}

int pageWithin(const QString& asked, qsizetype count)
{
    bool ok = false;
    // Text that is no number, or overflows, means page 1. With 120 persons, "9" becomes 3 and "0"
    // becomes 1.
    const int page = asked.toInt(&ok);
    return std::clamp(ok ? page : 1, 1, pageCount(count));
}

QString pagerHtml(const QString& href, int page, int pages)
{
    if (pages <= 1)
        return {};
    // An address that already has a query is continued with an ampersand; the joined address is
    // escaped as a whole afterwards.
    const QChar glue = href.contains(u'?') ? u'&' : u'?';
    const auto link = [&](int to, const QString& text, const char* rel) {
        return QStringLiteral("<a rel=\"") + QLatin1String(rel) + QStringLiteral("\" href=\"")
            + escape(href + glue + QStringLiteral("strana=") + QString::number(to)) + QStringLiteral("\">") + text
            + QStringLiteral("</a>");
    };
    QString html = QStringLiteral("<nav class=\"strany\">");
    html +=
        page > 1 ? link(page - 1, QStringLiteral("« Předchozí"), "prev") : QStringLiteral("<span>« Předchozí</span>");
    html += QStringLiteral("<span>Strana %1 z %2</span>").arg(page).arg(pages);
    html += page < pages ? link(page + 1, QStringLiteral("Další »"), "next") : QStringLiteral("<span>Další »</span>");
    html += QStringLiteral("</nav>\n");
    return html;
}
