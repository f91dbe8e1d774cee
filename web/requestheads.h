#pragma once
// What the toolkit's HTTP reader does not tell of the requests a connection
// carries: each one's protocol version and whether it asks to keep the
// connection open or to close it. The connection shows the bytes here as
// they arrive, before the reader takes them; each answer takes the head of
// its request in order. A request body of a length not given (chunked)
// leaves the rest of the stream unknown: its answer and every later one then
// close the connection.
#include <QByteArray>
#include <QByteArrayView>
#include <QQueue>

class RequestHeads {
public:
    struct Head {
        bool http10 = false;
        bool keepAlive = false; // "Connection: keep-alive"
        bool close = false;     // "Connection: close"
        // Whether the answer closes the connection: asked, or an HTTP/1.0
        // client that did not ask to keep it.
        bool closesAfter() const { return close || (http10 && !keepAlive); }
    };

    void feed(QByteArrayView bytes);
    // The head of the next request, in the order they came; one that closes
    // when the stream was lost, the usual keep-alive when nothing came.
    Head next();

private:
    void readHead();

    QByteArray m_head;     // of the request being read
    qint64 m_bodyLeft = 0; // bytes of a body still to pass over
    bool m_lost = false;
    QQueue<Head> m_heads;
};
