#pragma once
// One request as the web site sees it: the method, the path cut into
// decoded segments and the decoded query, whatever carried it (the HTTP
// server, a test, a benchmark).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct WebRequest {
    enum class Method { Get, Head, Other };

    Method method = Method::Get;
    QByteArray methodName;         // as sent, for the answer to another method
    qsizetype targetLength = 0;    // bytes of the path and query as sent
    QStringList path;              // "/csr/osoba/N%C3%A1" gives {"csr", "osoba", "Ná"}
    QHash<QString, QString> query; // the first value of each name
    QByteArray target;             // the path and query as sent
    QByteArray ifNoneMatch;        // the If-None-Match header
    bool acceptsGzip = false;      // Accept-Encoding allows gzip
    QByteArray range;              // the Range header
    QByteArray ifRange;            // the If-Range header

    // A request from the path and query as sent, percent-encoded: each
    // segment and each value decoded as UTF-8, "+" in the query as a blank
    // (the way a form sends it). A slash at the end counts for nothing.
    static WebRequest fromTarget(QByteArrayView encodedPath, QByteArrayView encodedQuery, Method method = Method::Get);

    // The value of a query name, empty when it is not there.
    QString value(const QString& name) const { return query.value(name); }
    bool has(const QString& name) const { return query.contains(name); }

    // Whether an Accept-Encoding header's value allows gzip (by name or by
    // "*", with a weight above 0).
    static bool allowsGzip(QByteArrayView acceptEncoding);
};
