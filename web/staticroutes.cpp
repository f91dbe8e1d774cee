/*
 * Answers requests for the built-in style sheet, script and icons, and for the photos of the data
 * folder. Both routes give each body an ETag and compare it with the request's If-None-Match, so a
 * browser that has the current content gets a short "not modified" answer. The built-in files are
 * read and hashed for each request, while a photo's validators come from the catalogue before its
 * bytes are read. Whatever cannot be found or read ends in a 404 page.
 */
#include "web/staticroutes.h"

#include <QCryptographicHash>
#include <QFile>

#include "web/pageframe.h"
#include "web/photocatalog.h"

namespace {

// Weak and strong forms count as equal: with the etag "ab", a header of "cd", W/"ab" matches.
// Without the header the one empty part equals no quoted etag, so the full answer is sent.
bool matches(const WebRequest& request, const QByteArray& etag)
{
    // If-None-Match may list several validators, or "*".
    const QByteArray asked = request.ifNoneMatch.trimmed();
    if (asked == "*")
        return true;
    for (const QByteArray& one : asked.split(','))
        if (one.trimmed() == etag || one.trimmed() == "W/" + etag)
            return true;
    return false;
}

WebResponse withValidator(QByteArray type, QByteArray body, const QByteArray& etag, const QByteArray& cacheControl,
                          const WebRequest& request)
{
    if (matches(request, etag)) {
        WebResponse r = WebResponse::notModified(etag);
        // The caching rule is repeated here, so that the browser can renew the lifetime of the
        // copy it keeps.
        r.headers.append({QByteArrayLiteral("Cache-Control"), cacheControl});
        return r;
    }
    WebResponse r = WebResponse::bytes(std::move(type), std::move(body));
    r.headers.append({QByteArrayLiteral("ETag"), etag});
    r.headers.append({QByteArrayLiteral("Cache-Control"), cacheControl});
    return r;
}

} // namespace

WebResponse staticResponse(const QStringList& rest, const WebRequest& request)
{
    // Stays empty for a path that is not listed below, which leads to the 404.
    QString resource;
    QByteArray type;
    if (rest == QStringList{QStringLiteral("style.css")}) {
        resource = QStringLiteral(":/web/style.css");
        type = QByteArrayLiteral("text/css; charset=utf-8");
    } else if (rest == QStringList{QStringLiteral("app.js")}) {
        resource = QStringLiteral(":/web/app.js");
        type = QByteArrayLiteral("text/javascript; charset=utf-8");
    } else if (rest.size() == 2 && rest[0] == u"ikony" && rest[1].endsWith(u".svg") && !rest[1].contains(u'/')) {
        resource = QStringLiteral(":/web/ikony/") + rest[1];
        type = QByteArrayLiteral("image/svg+xml");
    }
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QIODevice::ReadOnly))
        return errorPage(404, QStringLiteral("Takový soubor tu není."));
    QByteArray body = file.readAll();
    // The first 16 hex digits of the hash, in the quotes that an ETag requires. Any change of the
    // content gives a new tag in practice.
    const QByteArray etag = '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex().left(16) + '"';
    return withValidator(std::move(type), std::move(body), etag, QByteArrayLiteral("public, max-age=3600"), request);
}

WebResponse photoResponse(PhotoCatalog& photos, const QString& name, bool thumbnail, const WebRequest& request,
                          const QByteArray& cacheControl)
{
    // A name with a path in it, another file type, a link out of the folder
    // or a picture that cannot be read: no photo.
    const std::optional<PhotoCatalog::Photo> photo = photos.find(name);
    // The catalogue's own name must equal the one asked for, so a photo is served under a single
    // spelling.
    if (!photo || photo->name != name)
        return errorPage(404, QStringLiteral("Taková fotka tu není."));
    // The thumbnail needs a tag of its own, since its bytes differ from the photo's: "ab12" loses
    // its closing quote and becomes "ab12-n".
    const QByteArray etag = thumbnail ? photo->etag.chopped(1) + "-n\"" : photo->etag;
    const QByteArray& modified = photo->lastModified;
    // Checked before the bytes are fetched, so an unchanged photo costs neither a file read nor a
    // thumbnail.
    if (matches(request, etag)) {
        WebResponse r = WebResponse::notModified(etag);
        r.headers.append({QByteArrayLiteral("Cache-Control"), cacheControl});
        r.headers.append({QByteArrayLiteral("Last-Modified"), modified});
        return r;
    }
    const std::optional<QByteArray> bytes = thumbnail ? photos.thumbnail(*photo) : photos.fileBytes(*photo);
    if (!bytes)
        return errorPage(404, QStringLiteral("Taková fotka tu není."));
    // The tag has already failed to match above, so this gives the full answer with its ETag and
    // caching headers.
    WebResponse r =
        withValidator(thumbnail ? QByteArrayLiteral("image/jpeg") : PhotoCatalog::contentTypeOf(photo->name), *bytes,
                      etag, cacheControl, request);
    r.headers.append({QByteArrayLiteral("Last-Modified"), modified});
    r.headers.append({QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")});
    return r;
}
