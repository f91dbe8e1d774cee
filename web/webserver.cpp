/*
 * Carries requests from Qt's HTTP server to the web site and writes its answers back. start() must
 * succeed before connections can arrive, as it hands the listening gate to the base class. For
 * each request handleRequest() builds a WebRequest, lets the site answer it and writes status,
 * headers and body in that order. It then tells a guarded socket that the answer is out and closes
 * the connection if the client asked for that.
 */
#include "web/webserver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

#include "web/connectiongate.h"
#include "web/website.h"

WebServer::WebServer(WebSite& site, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_site(site)
{
}

quint16 WebServer::start(const QHostAddress& address, quint16 port, const Limits& limits, QString& error)
{
    // The gate is owned here until it listens; after a failure it is destroyed on return and
    // m_gate stays as it was.
    auto gate = std::make_unique<ConnectionGate>(limits.connections, limits.waiting, limits.connection);
    if (!gate->listen(address, port)) {
        error = gate->errorString();
        return 0;
    }
    m_gate = gate.release();
    bind(m_gate); // the server takes it as its child
    return m_gate->serverPort();
}

int WebServer::openConnections() const
{
    // Before a successful start there is no gate, and the count is 0.
    return m_gate ? m_gate->openConnections() : 0;
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    WebRequest::Method method = WebRequest::Method::Other;
    if (request.method() == QHttpServerRequest::Method::Get)
        method = WebRequest::Method::Get;
    else if (request.method() == QHttpServerRequest::Method::Head)
        method = WebRequest::Method::Head;
    const QUrl& url = request.url();
    // The encoded form keeps %2F distinct from a real slash for fromTarget(), and makes
    // targetLength count encoded bytes.
    WebRequest r = WebRequest::fromTarget(url.path(QUrl::FullyEncoded).toLatin1(),
                                          url.query(QUrl::FullyEncoded).toLatin1(), method);
    r.ifNoneMatch = request.value(QByteArrayLiteral("If-None-Match"));
    const WebResponse answer = m_site.handle(r);

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
    if (!answer.contentType.isEmpty())
        responder.writeHeader(QByteArrayLiteral("Content-Type"), answer.contentType);
    // A 304 has no body, and a length of 0 would misstate the size of the page the browser already
    // holds.
    if (answer.status != 304)
        responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(answer.body.size()));
    responder.writeHeader(QByteArrayLiteral("Content-Security-Policy"), kContentSecurityPolicy);
    responder.writeHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    responder.writeHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    // The default is written only when the answer has no rule of its own; otherwise the loop below
    // would send the header twice.
    if (answer.header(QByteArrayLiteral("Cache-Control")).isEmpty())
        responder.writeHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    const bool close =
        request.value(QByteArrayLiteral("Connection")).trimmed().compare("close", Qt::CaseInsensitive) == 0;
    if (close)
        responder.writeHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    // For HEAD the body is dropped only now, so the length written above is still that of the
    // matching GET.
    const bool withBody = method != WebRequest::Method::Head && answer.status != 304;
    responder.writeBody(withBody ? answer.body : QByteArray());
    if (auto* guarded = qobject_cast<GuardedSocket*>(socket))
        guarded->answered();
    // Bytes still waiting to be written are sent before the socket closes.
    if (close)
        socket->disconnectFromHost();
    // True tells the base class that the request is dealt with, so missingHandler() is not called
    // for it.
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // handleRequest answers every request; nothing is ever missing.
    Q_UNUSED(request);
    Q_UNUSED(socket);
}
