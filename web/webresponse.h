#pragma once
// One answer of the web site: status, type, body and the headers of its
// own. The server adds the length and the security headers of every answer.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct WebResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const QByteArray& name) const;

    static WebResponse html(QByteArray body, int status = 200);
    static WebResponse json(QByteArray body, int status = 200);
    // {"error": message}: a refused API call.
    static WebResponse jsonError(int status, const QString& message);
    static WebResponse bytes(QByteArray contentType, QByteArray body);
    // 303 See Other to a path of this site.
    static WebResponse redirect(const QString& location);
    // 304 Not Modified.
    static WebResponse notModified(const QByteArray& etag);
};

// The headers every answer carries: no script but the site's own, nothing
// taken from elsewhere, no framing, no guessing of types, no referrer.
inline constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
