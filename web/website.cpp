/*
 * Routes each request by its path segments to the function that makes the answer. The method and
 * the target's length are checked before any route is tried. The fixed first segments come next,
 * then the database keys, whose second segment picks the page. A path that fits no route, or has
 * the wrong number of segments for it, falls through to the 404 page at the end.
 */
#include "web/website.h"

#include "web/apiroutes.h"
#include "web/calendarpages.h"
#include "web/databasepages.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/personpage.h"
#include "web/searchpage.h"
#include "web/servedfolder.h"
#include "web/staticroutes.h"

WebSite::WebSite(ServedFolder& folder)
    : m_folder(folder)
{
}

WebResponse WebSite::handle(const WebRequest& request)
{
    if (request.method == WebRequest::Method::Other) {
        WebResponse r = errorPage(405, QStringLiteral("Tento server jen ukazuje: odpovídá jen na GET a HEAD."));
        // A 405 answer has to name the methods that are allowed.
        r.headers.append({QByteArrayLiteral("Allow"), QByteArrayLiteral("GET, HEAD")});
        return r;
    }
    if (request.targetLength > kLongestTarget)
        return errorPage(414, QStringLiteral("Adresa je příliš dlouhá."));
    const QStringList& path = request.path;
    // value() gives an empty string when the segment is not there, so short paths need no size
    // check first.
    const QString first = path.value(0);
    if (path.isEmpty())
        return homePage(m_folder);
    if (first == u"static")
        return staticResponse(path.mid(1), request);
    if ((first == u"fotka" || first == u"nahled") && path.size() == 2)
        return photoResponse(m_folder.photos(), path[1], first == u"nahled", request);
    if (first == u"vyroci" && path.size() == 1)
        return dayPage(m_folder, request);
    if (first == u"api") {
        // An unknown key is answered here as JSON, so that API callers do not get the HTML page
        // from the end.
        const std::optional<PersonDatabase> db = databaseOfKey(path.value(1));
        if (!db)
            return WebResponse::jsonError(404, QStringLiteral("Taková databáze tu není: známé jsou csr a svet."));
        return apiResponse(m_folder, *db, path.mid(2), request);
    }
    if (const std::optional<PersonDatabase> db = databaseOfKey(first)) {
        const QString second = path.value(1);
        if (path.size() == 1)
            return databasePage(m_folder, *db);
        // The size must match exactly: /csr/abeceda has two segments, not three, and ends in the
        // 404 below.
        if (second == u"abeceda" && path.size() == 3)
            return letterPage(m_folder, *db, path[2], request);
        if (second == u"hledat" && path.size() == 2)
            return searchPage(m_folder, *db, request);
        // No size is checked for a person; the remaining segments go to personPage() as they are,
        // however many there are.
        if (second == u"osoba")
            return personPage(m_folder, *db, path.mid(2));
        if (second == u"jubilea" && path.size() == 2)
            return jubileesPage(m_folder, *db, request);
    }
    return errorPage(404, QStringLiteral("Taková stránka tu není."));
}
