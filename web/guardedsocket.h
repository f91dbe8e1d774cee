#pragma once
// One connection of the web server with its limits: it is closed after a
// while without any traffic (never while an answer is still being made), and
// a request it holds never grows past a bound (a longer one stalls and the
// idle limit closes it). When the HTTP reader gives up on what arrived and
// closes the connection without an answer, the connection first answers 400
// in Czech.
//
// The answers go out in the order of their requests, however long each
// takes to make: each request takes its place (reserveAnswer) and its
// answer waits there until those before it went (sendAnswer). The heads of
// the requests (their version, whether they ask to close) are read from the
// bytes as they arrive.
#include <QMap>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <functional>

#include "web/requestheads.h"

class GuardedSocket : public QTcpSocket {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds idle{30000};
        qint64 requestBytes = 64 * 1024;
    };
    // gone runs when the connection object goes.
    GuardedSocket(const Limits& limits, std::function<void()> gone, QObject* parent);
    ~GuardedSocket() override;

    // Everything that arrived so far has its answer (or is having it made).
    void answered() { m_unanswered = false; }

    // The head of the request being answered, in order.
    RequestHeads::Head nextHead() { return m_heads.next(); }
    // The place of the next answer.
    quint64 reserveAnswer() { return m_nextPlace++; }
    // The answer of a place; with close, the connection closes once it went.
    void sendAnswer(quint64 place, QByteArray bytes, bool close);

private:
    void closing();

    std::function<void()> m_gone;
    QTimer m_idle;
    bool m_unanswered = false; // bytes arrived since the last answer
    RequestHeads m_heads;
    quint64 m_nextPlace = 0; // of the next request
    quint64 m_nextSent = 0;  // the place whose answer goes out next
    struct Waiting {
        QByteArray bytes;
        bool close = false;
    };
    QMap<quint64, Waiting> m_waiting;
    bool m_closed = false; // an answer closed the connection
};
