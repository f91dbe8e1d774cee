#include "web/connectiongate.h"

#include <QPointer>

ConnectionGate::ConnectionGate(int maxOpen, const GuardedSocket::Limits& limits, QObject* parent)
    : QTcpServer(parent)
    , m_maxOpen(qMax(1, maxOpen))
    , m_limits(limits)
{
}

void ConnectionGate::incomingConnection(qintptr descriptor)
{
    // The gate may go before its connections (they are its children): a
    // connection going then tells nobody.
    const QPointer<ConnectionGate> gate(this);
    ++m_open; // the socket counts itself out when it goes
    auto* socket = new GuardedSocket(
        m_limits,
        [gate] {
            if (gate)
                gate->connectionGone();
        },
        this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_open >= m_maxOpen)
        pauseAccepting();
    addPendingConnection(socket);
}

void ConnectionGate::connectionGone()
{
    --m_open;
    if (m_open < m_maxOpen)
        resumeAccepting();
}
