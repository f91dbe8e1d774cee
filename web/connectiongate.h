#pragma once
// The listening socket of the web server: it takes at most a bound of
// connections at a time; beyond it, it stops accepting and the system keeps
// the next ones waiting until one closes.
#include <QTcpServer>

#include "web/guardedsocket.h"

class ConnectionGate : public QTcpServer {
    Q_OBJECT
public:
    ConnectionGate(int maxOpen, const GuardedSocket::Limits& limits, QObject* parent = nullptr);

    int openConnections() const { return m_open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void connectionGone();

    int m_maxOpen;
    GuardedSocket::Limits m_limits;
    int m_open = 0;
};
