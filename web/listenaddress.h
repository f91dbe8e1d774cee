#pragma once
// Where almanor-web listens: "ADDR:PORT" of --listen ("127.0.0.1:8230",
// "0.0.0.0:8230", "[::1]:8230", "localhost:8230"; port 0 takes a free one).
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

struct ListenAddress {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8230;

    // Nothing for a text that is no address and port.
    static std::optional<ListenAddress> parse(const QString& text);
    // Whether only this computer can connect.
    bool loopbackOnly() const { return address.isLoopback(); }
    // The addresses to open in a browser for a server listening here at port.
    QStringList openAt(quint16 listeningPort) const;
};
