#pragma once
// The listening socket of the web server: at most a bound of connections
// are served at a time. The next ones wait, accepted but unread, until one
// closes; beyond a second bound of waiting ones a connection is closed at
// once.
#include <QQueue>
#include <QTcpServer>

#include "web/guardedsocket.h"

class ConnectionGate : public QTcpServer {
    Q_OBJECT
public:
    ConnectionGate(int maxOpen, int maxWaiting, const GuardedSocket::Limits& limits, QObject* parent = nullptr);
    ~ConnectionGate() override;

    int openConnections() const { return m_open; }
    int waitingConnections() const { return static_cast<int>(m_waiting.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void admit(qintptr descriptor);
    void connectionGone();

    int m_maxOpen;
    int m_maxWaiting;
    GuardedSocket::Limits m_limits;
    int m_open = 0;
    QQueue<qintptr> m_waiting;
};
