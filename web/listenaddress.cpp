/*
 * Splits an address text into host and port, and turns the listening address back into links for a
 * browser. Any malformed part makes the whole parse return nothing. Host names are not looked up:
 * apart from localhost, the host must be a numeric address.
 */
#include "web/listenaddress.h"

#include <QNetworkInterface>

std::optional<ListenAddress> ListenAddress::parse(const QString& text)
{
    QString host, port;
    if (text.startsWith(u'[')) {
        // For [::1]:8230 the closing pair is found at 4, so the host is ::1 and the port text
        // starts at 6.
        const qsizetype close = text.indexOf(QStringLiteral("]:"));
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        port = text.mid(close + 2);
    } else {
        const qsizetype colon = text.lastIndexOf(u':');
        // An IPv6 address without brackets has several colons, which leaves the port ambiguous, so
        // it is refused.
        if (colon < 0 || text.indexOf(u':') != colon)
            return std::nullopt;
        host = text.left(colon);
        port = text.mid(colon + 1);
    }
    bool ok = false;
    const uint number = port.toUInt(&ok);
    if (!ok || number > 65535 || host.isEmpty())
        return std::nullopt;
    ListenAddress a;
    a.port = static_cast<quint16>(number);
    if (host == u"localhost")
        a.address = QHostAddress::LocalHost;
    else if (!a.address.setAddress(host))
        return std::nullopt;
    return a;
}

QStringList ListenAddress::openAt(quint16 listeningPort) const
{
    const auto url = [listeningPort](const QHostAddress& a) {
        const QString host = a.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + a.toString() + u']' : a.toString();
        return QStringLiteral("http://%1:%2/").arg(host).arg(listeningPort);
    };
    // A specific address gives exactly one link.
    if (address != QHostAddress::AnyIPv4 && address != QHostAddress::AnyIPv6 && address != QHostAddress::Any)
        return {url(address)};
    // Listening everywhere: the addresses of this computer in the network.
    QStringList out{url(QHostAddress::LocalHost)};
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            out << url(a);
    return out;
}
