/*
 * Maps a request's path to a page, an API answer or a file. route() settles refusals and files
 * first, then takes one view of the folder and derives the validator from it. Quick answers are
 * made on the spot; long ones come back as a job owning all it needs, so a caller that recognises
 * the validator can drop the job unrun. handle() does both steps at once.
 */
#include "web/website.h"

#include <QHashFunctions>
#include <QTimeZone>

#include "web/apiroutes.h"
#include "web/calendarpages.h"
#include "web/databasepages.h"
#include "web/fulltextpage.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/personpage.h"
#include "web/searchpage.h"
#include "web/servedfolder.h"
#include "web/staticroutes.h"

namespace {

// Changes when the pages of this program change their form.
constexpr const char* kPagesVersion = "almanor-web 2";

// The validator of an answer made from the view for the request: the
// address as sent, the day, and the databases it reads (their stamps and
// what the pages tell of them) with the photos folder.
QByteArray validatorOf(const WebRequest& request, const SiteView& view, const QList<PersonDatabase>& reads,
                       QDateTime& lastModified, std::pair<CzechDate, QDateTime>& dayStart)
{
    // Everything it is made from in a row of bytes, hashed twice over.
    QByteArray made;
    made.reserve(request.target.size() + 128);
    // Appends the number's raw bytes in the machine's own order, which is enough because the
    // result is only hashed.
    const auto number = [&made](qint64 n) { made.append(reinterpret_cast<const char*>(&n), sizeof n); };
    made.append(kPagesVersion);
    // The target is taken as sent, so the same parameters in another order give another tag. The
    // method is left out: GET and HEAD share one.
    made.append(request.target);
    const CzechDate today = view.today();
    number(today.day);
    number(today.month);
    number(today.year);
    qint64 newest = view.pictures().modified;
    for (PersonDatabase db : reads) {
        const DatabaseView& d = view.database(db);
        const FileStamp stamp = d.stamp();
        number(int(db));
        number(stamp.size);
        number(stamp.modified);
        number(static_cast<qint64>(stamp.inode));
        number(static_cast<qint64>(stamp.device));
        // A problem shows on the pages, so its text must change the tag even when the file's stamp
        // stays the same.
        if (!d.problem().isEmpty())
            made.append(d.problem().toUtf8());
        newest = std::max(newest, stamp.modified);
    }
    number(view.pictures().modified);
    number(static_cast<qint64>(view.pictures().inode));
    // The pages count ages and anniversaries to the day: a new day may change them.
    if (!(dayStart.first == view.today())) {
        // The caller keeps dayStart between requests, so local midnight is worked out once a day
        // and not for each request.
        const CzechDate d = view.today();
        dayStart = {d, QDate(d.year, d.month, d.day).startOfDay().toUTC()};
    }
    // File times are in nanoseconds, Qt wants milliseconds: 5000000000 becomes 5000.
    lastModified = QDateTime::fromMSecsSinceEpoch(newest / 1000000, Qt::UTC);
    // A file last changed yesterday gets today's midnight, since the pages may have changed with
    // the day.
    if (dayStart.second.isValid() && dayStart.second > lastModified)
        lastModified = dayStart.second;
    // One hash under two seeds gives two 8-byte halves, so 32 hex digits between the quotes an
    // entity tag needs.
    const quint64 halves[2] = {quint64(qHashBits(made.constData(), size_t(made.size()), 0x616c6d61)),
                               quint64(qHashBits(made.constData(), size_t(made.size()), 0x6e6f7200))};
    return '"' + QByteArray(reinterpret_cast<const char*>(halves), sizeof halves).toHex() + '"';
}

// Whether a call of the JSON interface scans the table (a long answer).
bool longApiCall(const QStringList& rest, const WebRequest& request)
{
    const QString call = rest.value(0);
    // Without a mode the call counts as long, unlike the search page below, where a missing rezim
    // means the quick search.
    if (call == u"search")
        return request.value(QStringLiteral("mode")).trimmed() != u"1";
    return call == u"fulltext" || call == u"day" || call == u"tip" || call == u"jubilees" || call == u"vyroci.ics";
}

} // namespace

WebSite::WebSite(ServedFolder& folder)
    : m_folder(folder)
{
}

// Runs a long answer on the calling thread and drops the validator; job is called only when ready
// is empty.
WebResponse WebSite::handle(const WebRequest& request)
{
    Routed routed = route(request);
    return routed.ready ? std::move(*routed.ready) : routed.job();
}

WebSite::Routed WebSite::route(const WebRequest& request)
{
    Routed routed;
    // Moves routed out, so it must be the last thing route() does with it. An answer returned
    // before the validator is set goes without one.
    const auto ready = [&routed](WebResponse r) {
        routed.ready = std::move(r);
        return std::move(routed);
    };
    if (request.method == WebRequest::Method::Other) {
        WebResponse r = errorPage(405, QStringLiteral("Tento server jen ukazuje: odpovídá jen na GET a HEAD."));
        r.headers.append({QByteArrayLiteral("Allow"), QByteArrayLiteral("GET, HEAD")});
        return ready(std::move(r));
    }
    if (request.targetLength > kLongestTarget)
        return ready(errorPage(414, QStringLiteral("Adresa je příliš dlouhá.")));
    const QStringList& path = request.path;
    const QString first = path.value(0);
    if (first == u"static")
        return ready(staticResponse(path.mid(1), request));
    if ((first == u"fotka" || first == u"nahled") && path.size() == 2)
        return ready(photoResponse(m_folder.photos(), path[1], first == u"nahled", request, m_photoCacheControl));

    // A page or a call: made from this moment's view of the folder.
    const bool api = first == u"api";
    // In "/api/csr/search" the key is the second segment, in "/csr/hledat" the first.
    const std::optional<PersonDatabase> named = databaseOfKey(api ? path.value(1) : first);
    // The databases it reads: the one in its address, else both.
    QList<PersonDatabase> reads;
    // "/vyroci" names no database and reads both, so a change in either gives it a new validator.
    for (PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet})
        if (!named || *named == db)
            reads << db;
    const SiteView view = m_folder.view(reads);
    // m_dayStart is written here with no lock, so calls of route() must not overlap.
    routed.validator = validatorOf(request, view, reads, routed.lastModified, m_dayStart);
    const auto job = [&](std::function<WebResponse(const SiteView&)> make) {
        // The view and the hook are captured by copy because the job may run after route() has
        // returned, on another thread. For the same reason each make below captures its request,
        // db and rest by value, never by reference.
        routed.job = [view, make = std::move(make), hook = m_beforeLongAnswer] {
            if (hook)
                hook();
            return make(view);
        };
        return std::move(routed);
    };

    if (path.isEmpty())
        return job([](const SiteView& v) { return homePage(v); });
    if (first == u"vyroci" && path.size() == 1)
        return job([request](const SiteView& v) { return dayPage(v, request); });
    if (first == u"vsude" && path.size() == 1)
        return job([request](const SiteView& v) { return fullTextBothPage(v, request); });
    if (api) {
        if (!named)
            return ready(
                WebResponse::jsonError(404, QStringLiteral("Taková databáze tu není: známé jsou csr a svet.")));
        // What follows "api" and the key: "/api/csr/search" leaves {"search"}.
        const QStringList rest = path.mid(2);
        const PersonDatabase db = *named;
        if (longApiCall(rest, request))
            return job([db, rest, request](const SiteView& v) { return apiResponse(v, db, rest, request); });
        return ready(apiResponse(view, db, rest, request));
    }
    if (named) {
        const PersonDatabase db = *named;
        const QString second = path.value(1);
        if (path.size() == 1)
            return ready(databasePage(view, db));
        if (second == u"abeceda" && path.size() == 3)
            return ready(letterPage(view, db, path[2], request));
        if (second == u"hledat" && path.size() == 2) {
            // The name box's search is quick; the menus' searches scan the table.
            if (!request.has(QStringLiteral("rezim")) || request.value(QStringLiteral("rezim")).trimmed() == u"1")
                return ready(searchPage(view, db, request));
            return job([db, request](const SiteView& v) { return searchPage(v, db, request); });
        }
        if (second == u"vsude" && path.size() == 2)
            return job([db, request](const SiteView& v) { return fullTextPage(v, db, request); });
        // The number of segments is not checked here: personPage gets all that follow "osoba",
        // even none.
        if (second == u"osoba")
            return ready(personPage(view, db, path.mid(2)));
        if (second == u"jubilea" && path.size() == 2)
            return job([db, request](const SiteView& v) { return jubileesPage(v, db, request); });
    }
    // Also reached when the database is known but the rest of its address is not, such as
    // "/csr/hledat/x".
    return ready(errorPage(404, QStringLiteral("Taková stránka tu není.")));
}
