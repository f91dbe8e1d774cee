#pragma once
// A data folder served by a real almanor-web server on a free loopback port,
// and the HTTP client of the tests.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "almanor/database/collation.h"
#include "common/personfile.h"
#include "common/textutil.h"
#include "tests/support/person.h"
#include "web/servedfolder.h"
#include "web/webserver.h"
#include "web/website.h"

// One answer read from the bytes of a connection.
struct RawAnswer {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    // The answers in bytes, one after the other; a body as long as its
    // Content-Length (none for HEAD, 304).
    static QList<RawAnswer> readAll(const QByteArray& bytes, bool head = false)
    {
        QList<RawAnswer> answers;
        qsizetype at = 0;
        while (at < bytes.size()) {
            const qsizetype end = bytes.indexOf("\r\n\r\n", at);
            if (end < 0)
                break;
            RawAnswer a;
            const QList<QByteArray> lines = bytes.mid(at, end - at).split('\n');
            a.status = lines.value(0).mid(9, 3).toInt();
            for (qsizetype k = 1; k < lines.size(); ++k) {
                const qsizetype colon = lines[k].indexOf(':');
                a.headers.append({lines[k].left(colon).trimmed(), lines[k].mid(colon + 1).trimmed()});
            }
            at = end + 4;
            const qsizetype length = head || a.status == 304 ? 0 : a.header("Content-Length").toLongLong();
            a.body = bytes.mid(at, length);
            at += length;
            answers << a;
        }
        return answers;
    }
};

struct HttpReply {
    // Stays 0 when no HTTP answer came, as after a timeout or a refused connection.
    int status = 0;
    QByteArray type;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    QString text() const { return QString::fromUtf8(body); }
    // The first header of that name, in any letter case; empty when there is none.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// The persons in name order, as the program keeps them in its files.
inline QList<PersonRecord> inNameOrder(QList<PersonRecord> persons)
{
    // Names are compared without their outer blanks. The stable sort keeps persons with equal
    // names in the order given, so positions in the file are predictable.
    std::stable_sort(persons.begin(), persons.end(), [](const PersonRecord& a, const PersonRecord& b) {
        return nameOrder(trimBlanks(a.Name), trimBlanks(b.Name)) < 0;
    });
    return persons;
}

class WebFixture {
public:
    // Declared before the objects built over it: members are destroyed in reverse, so the server
    // goes first and the folder is removed last.
    QTemporaryDir dir;
    std::unique_ptr<ServedFolder> folder;
    std::unique_ptr<WebSite> site;
    std::unique_ptr<WebServer> server;
    quint16 port = 0;
    QNetworkAccessManager net;

    WebFixture() { QDir(dir.path()).mkpath(QStringLiteral("Pictures")); }

    QString path(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    void writeDatabase(const QString& name, const QList<PersonRecord>& persons) const
    {
        writeFile(name, writePersonFile(inNameOrder(persons)));
    }
    // The sample databases, and with photos their photos.
    void copySamples(const QString& sampleFolder, bool photos = false)
    {
        // QFile::copy doesn't overwrite, so a file the test has already written under the same
        // name stays.
        for (const char* name : {"csr230.dat", "svet230.dat"})
            QFile::copy(sampleFolder + u'/' + QLatin1String(name), path(QLatin1String(name)));
        if (photos)
            for (const QString& photo : QDir(sampleFolder + QStringLiteral("/Pictures")).entryList(QDir::Files))
                QFile::copy(sampleFolder + QStringLiteral("/Pictures/") + photo,
                            path(QStringLiteral("Pictures/") + photo));
    }

    bool start(WebServer::Limits limits = shortLimits())
    {
        folder = std::make_unique<ServedFolder>(dir.path());
        site = std::make_unique<WebSite>(*folder);
        server = std::make_unique<WebServer>(*site);
        QString problem;
        // Port 0 lets the system choose a free port. The result is kept for url and raw, and 0
        // means the start failed.
        port = server->start(QHostAddress::LocalHost, 0, limits, problem);
        return port != 0;
    }
    static WebServer::Limits shortLimits()
    {
        WebServer::Limits limits;
        // Half of raw's default wait of 3000 ms, so a test can still see an idle connection being
        // closed.
        limits.connection.idle = std::chrono::milliseconds(1500);
        return limits;
    }

    QUrl url(const QString& target) const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + target); }

    // One request through Qt's HTTP client; redirects are not followed.
    HttpReply get(const QString& target, const QByteArray& verb = "GET",
                  const QList<QPair<QByteArray, QByteArray>>& headers = {})
    {
        QNetworkRequest request(url(target));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(net.sendCustomRequest(request, verb));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The loop is the timer's context, so a timer still pending when get returns is dropped
        // with it.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        HttpReply r;
        if (!reply->isFinished())
            return r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        r.body = reply->readAll();
        r.headers = reply->rawHeaderPairs();
        return r;
    }

    // Bytes sent as they are on a connection of its own; what came back
    // until the server closed it or waitMs passed.
    QByteArray raw(const QByteArray& bytes, int waitMs = 3000, bool closeAfterSending = false)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(3000))
            return "<no connection>";
        socket.write(bytes);
        socket.waitForBytesWritten(3000);
        if (closeAfterSending) {
            socket.disconnectFromHost();
            return {};
        }
        QByteArray got;
        QEventLoop loop;
        QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] { got += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        if (socket.state() == QAbstractSocket::ConnectedState)
            loop.exec();
        got += socket.readAll();
        return got;
    }
    // One connection of its own: the requests sent one after the other, each
    // when the answer before it came; the answers, and whether the server
    // closed the connection (waiting at most waitMs for it).
    struct Exchange {
        QList<RawAnswer> answers;
        bool closedByServer = false;
    };
    Exchange exchange(const QList<QByteArray>& requests, int waitMs = 5000, bool head = false)
    {
        Exchange e;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(3000))
            return e;
        QByteArray got;
        for (const QByteArray& request : requests) {
            socket.write(request);
            const qsizetype before = e.answers.size();
            QEventLoop loop;
            QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
                got += socket.readAll();
                e.answers = RawAnswer::readAll(got, head);
                if (e.answers.size() > before)
                    loop.quit();
            });
            QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
            QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
            if (socket.state() == QAbstractSocket::ConnectedState)
                loop.exec();
        }
        if (socket.state() == QAbstractSocket::ConnectedState) {
            QEventLoop loop;
            QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
            QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        got += socket.readAll();
        e.answers = RawAnswer::readAll(got, head);
        e.closedByServer = socket.state() != QAbstractSocket::ConnectedState;
        return e;
    }
    // A GET (or HEAD) of target with the header lines given, on a connection
    // of its own that asks to be closed.
    RawAnswer rawGet(const QByteArray& target, const QByteArray& lines = {}, const QByteArray& verb = "GET")
    {
        return exchange({verb + ' ' + target + " HTTP/1.1\r\nHost: x\r\n" + lines + "Connection: close\r\n\r\n"}, 5000,
                        verb == "HEAD")
            .answers.value(0);
    }

    // The status of a GET of a target sent exactly as written.
    int rawStatus(const QByteArray& target)
    {
        const QByteArray answer = raw("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
    }
};
