/*
 * Turns an encoded path and query into a WebRequest and judges an Accept-Encoding value. Text is
 * split before it is percent-decoded, so %2F or %26 stays inside its segment or value instead of
 * cutting it. The fields that come from headers are left at their defaults for the caller to fill.
 */
#include "web/webrequest.h"

#include <QUrl>

namespace {

QString decoded(QByteArrayView encoded)
{
    return QUrl::fromPercentEncoding(encoded.toByteArray());
}

} // namespace

WebRequest WebRequest::fromTarget(QByteArrayView encodedPath, QByteArrayView encodedQuery, Method method)
{
    WebRequest r;
    r.method = method;
    // The added 1 is the question mark: "/csr" with "a=1" counts 4 + 3 + 1 = 8, the size of
    // target.
    r.targetLength = encodedPath.size() + (encodedQuery.isEmpty() ? 0 : encodedQuery.size() + 1);
    r.target = encodedPath.toByteArray();
    if (!encodedQuery.isEmpty())
        r.target += '?' + encodedQuery.toByteArray();
    QByteArray path = encodedPath.toByteArray();
    if (path.endsWith('/'))
        path.chop(1);
    if (path.startsWith('/'))
        path.remove(0, 1);
    // Splitting an empty array would give one empty segment, and "/" would no longer have an empty
    // path.
    if (!path.isEmpty())
        for (const QByteArray& segment : path.split('/'))
            r.path << decoded(segment);
    if (!encodedQuery.isEmpty()) {
        for (QByteArray item : encodedQuery.toByteArray().split('&')) {
            if (item.isEmpty())
                continue;
            // Must precede decoding, or a plus sent as %2B would become a blank too.
            item.replace('+', ' ');
            const qsizetype eq = item.indexOf('=');
            const QString name = decoded(eq < 0 ? QByteArrayView(item) : QByteArrayView(item).first(eq));
            const QString value = eq < 0 ? QString() : decoded(QByteArrayView(item).sliced(eq + 1));
            if (!r.query.contains(name))
                r.query.insert(name, value);
        }
    }
    return r;
}

bool WebRequest::allowsGzip(QByteArrayView acceptEncoding)
{
    bool gzip = false, any = false, gzipNamed = false;
    for (const QByteArray& item : acceptEncoding.toByteArray().split(',')) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray coding = parts.value(0).trimmed().toLower();
        bool allowed = true;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            const QByteArray parameter = parts[k].trimmed().toLower();
            // A weight that is not a number reads as 0 and refuses the coding.
            if (parameter.startsWith("q="))
                allowed = parameter.mid(2).toDouble() > 0;
        }
        if (coding == "gzip" || coding == "x-gzip") {
            gzipNamed = true;
            gzip = allowed;
        } else if (coding == "*") {
            any = allowed;
        }
    }
    // "gzip;q=0, *" gives false: the coding's own entry outweighs the star.
    return gzipNamed ? gzip : any;
}
