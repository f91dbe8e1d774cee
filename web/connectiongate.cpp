#include "web/connectiongate.h"

#include <QPointer>
#include <QTimer>

#include <unistd.h>

ConnectionGate::ConnectionGate(int maxOpen, int maxWaiting, const GuardedSocket::Limits& limits, QObject* parent)
    : QTcpServer(parent)
    , m_maxOpen(qMax(1, maxOpen))
    , m_maxWaiting(qMax(0, maxWaiting))
    , m_limits(limits)
{
}

ConnectionGate::~ConnectionGate()
{
    for (const qintptr descriptor : std::as_const(m_waiting))
        ::close(static_cast<int>(descriptor));
}

void ConnectionGate::incomingConnection(qintptr descriptor)
{
    if (m_open < m_maxOpen) {
        admit(descriptor);
    } else if (m_waiting.size() < m_maxWaiting) {
        m_waiting.enqueue(descriptor);
    } else {
        ::close(static_cast<int>(descriptor));
    }
}

void ConnectionGate::admit(qintptr descriptor)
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
        ::close(static_cast<int>(descriptor));
        return;
    }
    addPendingConnection(socket);
}

void ConnectionGate::connectionGone()
{
    --m_open;
    if (m_waiting.isEmpty())
        return;
    // Let the going connection finish going first.
    QTimer::singleShot(0, this, [this] {
        bool admitted = false;
        while (m_open < m_maxOpen && !m_waiting.isEmpty()) {
            admit(m_waiting.dequeue());
            admitted = true;
        }
        if (admitted)
            Q_EMIT newConnection();
    });
}
