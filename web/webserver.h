#pragma once
// The HTTP server of almanor-web: Qt's HTTP server reads the requests, the
// web site answers them, this class writes the answers with the headers
// every answer carries (length, type, content security policy, no type
// guessing, no referrer, no caching unless the answer allows it). A HEAD
// request gets the headers of its GET. Everything runs on the thread of the
// event loop; requests are answered one after the other.
#include <QAbstractHttpServer>
#include <QHostAddress>

#include "web/guardedsocket.h"

class ConnectionGate;
class WebSite;

class WebServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Limits {
        int connections = 64; // served at a time
        int waiting = 256;    // accepted and waiting for a place; more are closed
        GuardedSocket::Limits connection;
    };

    explicit WebServer(WebSite& site, QObject* parent = nullptr);

    // Listens at address and port (0: a free one). The port listened at, or
    // 0 with the reason in error.
    quint16 start(const QHostAddress& address, quint16 port, const Limits& limits, QString& error);
    int openConnections() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    WebSite& m_site;
    ConnectionGate* m_gate = nullptr;
};
