#pragma once
// The HTTP server of almanor-web: Qt's HTTP server reads the requests, the
// web site answers them, this class writes the answers with the headers
// every answer carries (length, type, date, content security policy, no
// type guessing, no referrer) and the ones that let browsers and proxies
// keep them: a strong entity tag (the site's validator) with 304 for
// If-None-Match, Last-Modified and Cache-Control (public, max-age; no-cache
// for what may not be kept). HTML, JSON, CSS, JavaScript, SVG and the
// calendar go out gzip-compressed to a client that accepts it (Vary:
// Accept-Encoding), their compressed form kept with the answer; photos
// answer byte ranges. A HEAD request gets the headers of its GET. An
// HTTP/1.0 client that does not ask to keep the connection, and a client
// that asks to close it, find it closed after the answer.
//
// The requests are read and the quick answers made on the thread of the
// event loop; the long ones (the searches that scan the table, the
// calendar, "Hledat všude", the feed) are made on a pool of workers, at
// most as many at a time as given (as many as there are cores), the others
// waiting for a worker, so a person page never waits behind a search. Each
// connection gets its answers in the order of its requests.
#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QThreadPool>

#include "web/answercache.h"
#include "web/guardedsocket.h"
#include "web/website.h"

class ConnectionGate;

class WebServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Limits {
        int connections = 64; // served at a time
        int waiting = 256;    // accepted and waiting for a place; more are closed
        int longAnswers = 0;  // made at a time; 0: as many as there are cores
        GuardedSocket::Limits connection;
    };

    explicit WebServer(WebSite& site, QObject* parent = nullptr);
    ~WebServer() override;

    // Listens at address and port (0: a free one). The port listened at, or
    // 0 with the reason in error.
    quint16 start(const QHostAddress& address, quint16 port, const Limits& limits, QString& error);
    int openConnections() const;

    // Seconds a browser or a proxy may keep a page or an API answer without
    // asking again (0: ask every time, "no-cache"); photos are kept a day.
    void setMaxAge(int seconds);
    static constexpr int kDefaultMaxAge = 60;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Asked; // what the request asks of its answer's form
    QByteArray written(const Asked& asked, const WebResponse& response, const QByteArray& body, bool gzip) const;
    QByteArray answerBytes(const Asked& asked, const WebResponse& response, bool keep);
    void answerMade(GuardedSocket* socket, quint64 place, const Asked& asked, WebResponse response, bool keep = false);

    WebSite& m_site;
    ConnectionGate* m_gate = nullptr;
    QThreadPool m_pool;
    AnswerCache m_cache;
    int m_maxAge = kDefaultMaxAge;
    struct DateText;
    std::unique_ptr<DateText> m_dateText;         // of Date
    std::unique_ptr<DateText> m_lastModifiedText; // of Last-Modified
};
