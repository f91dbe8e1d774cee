/*
 * Builds the kinds of answer the site gives and looks up their headers. The factories fill only
 * what is their own; length and common headers are added when the answer is written.
 */
#include "web/webresponse.h"

#include "almanor/answers/jsonanswers.h"

QByteArray WebResponse::header(const QByteArray& name) const
{
    // The first match wins, whatever its case; a missing header and an empty one look the same to
    // the caller.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

WebResponse WebResponse::html(QByteArray body, int status)
{
    return {status, QByteArrayLiteral("text/html; charset=utf-8"), std::move(body), {}};
}

WebResponse WebResponse::json(QByteArray body, int status)
{
    return {status, QByteArrayLiteral("application/json; charset=utf-8"), std::move(body), {}};
}

WebResponse WebResponse::jsonError(int status, const QString& message)
{
    return json((QStringLiteral("{\"error\": ") + jsonString(message) + QStringLiteral("}\n")).toUtf8(), status);
}

WebResponse WebResponse::bytes(QByteArray contentType, QByteArray body)
{
    return {200, std::move(contentType), std::move(body), {}};
}

WebResponse WebResponse::redirect(const QString& location)
{
    WebResponse r{303, QByteArrayLiteral("text/plain; charset=utf-8"), QByteArrayLiteral("Přesměrováno.\n"), {}};
    r.headers.append({QByteArrayLiteral("Location"), location.toUtf8()});
    return r;
}

WebResponse WebResponse::notModified(const QByteArray& etag)
{
    // A 304 has neither body nor type; the tag is sent as given, so it must already carry its
    // quotes.
    WebResponse r{304, {}, {}, {}};
    r.headers.append({QByteArrayLiteral("ETag"), etag});
    return r;
}
