#pragma once
// One connection of the web server with its limits: it is closed after a
// while without any traffic, and a request it holds never grows past a
// bound (a longer one stalls and the idle limit closes it). When the HTTP
// reader gives up on what arrived and closes the connection without an
// answer, the connection first answers 400 in Czech.
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <functional>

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

    // Everything that arrived so far has its answer.
    void answered() { m_unanswered = false; }

private:
    void closing();

    std::function<void()> m_gone;
    QTimer m_idle;
    bool m_unanswered = false; // bytes arrived since the last answer
};
