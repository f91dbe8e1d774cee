#include "web/guardedsocket.h"

GuardedSocket::GuardedSocket(const Limits& limits, std::function<void()> gone, QObject* parent)
    : QTcpSocket(parent)
    , m_gone(std::move(gone))
{
    setReadBufferSize(limits.requestBytes);
    m_idle.setSingleShot(true);
    m_idle.setInterval(limits.idle);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (m_nextSent < m_nextPlace && !m_closed) {
            m_idle.start(); // an answer is still being made
            return;
        }
        abort();
        deleteLater();
    });
    // Made before the HTTP reader's own connections, so these run first: the
    // bytes are looked at before the reader takes them.
    connect(this, &QIODevice::readyRead, this, [this] {
        m_unanswered = true;
        m_idle.start();
        // What the reader takes next, looked at in place when it is small.
        char small[4096];
        const qint64 available = bytesAvailable();
        if (available <= qint64(sizeof small)) {
            const qint64 got = peek(small, available);
            m_heads.feed(QByteArrayView(small, got > 0 ? got : 0));
        } else {
            m_heads.feed(peek(available));
        }
    });
    connect(this, &QIODevice::bytesWritten, &m_idle, qOverload<>(&QTimer::start));
    connect(this, &QAbstractSocket::stateChanged, this, [this](SocketState state) {
        if (state == ClosingState)
            closing();
    });
    m_idle.start();
}

GuardedSocket::~GuardedSocket()
{
    if (m_gone)
        m_gone();
}

void GuardedSocket::sendAnswer(quint64 place, QByteArray bytes, bool close)
{
    if (place == m_nextSent && m_waiting.isEmpty()) {
        // Its turn: it goes at once.
        ++m_nextSent;
        if (!m_closed && state() == ConnectedState) {
            write(bytes);
            if (close) {
                m_closed = true;
                disconnectFromHost();
            }
        }
        m_idle.start();
        return;
    }
    m_waiting.insert(place, {std::move(bytes), close});
    while (!m_waiting.isEmpty() && m_waiting.firstKey() == m_nextSent) {
        const Waiting next = m_waiting.take(m_nextSent);
        ++m_nextSent;
        if (m_closed || state() != ConnectedState)
            continue;
        write(next.bytes);
        if (next.close) {
            m_closed = true;
            disconnectFromHost(); // after what was written has gone
        }
    }
    m_idle.start();
}

void GuardedSocket::closing()
{
    if (!m_unanswered || m_closed)
        return;
    // The reader closes a connection whose bytes it cannot read as a
    // request; what is written now still goes out before it closes.
    m_unanswered = false;
    const QByteArray body = QStringLiteral("Chybný požadavek: server mu nerozumí.\n").toUtf8();
    write("HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}
