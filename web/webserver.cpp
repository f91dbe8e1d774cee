#include "web/webserver.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QLocale>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include "web/byteranges.h"
#include "web/connectiongate.h"

namespace {

// Bodies shorter than this go as they are: compressed they would hardly shrink.
constexpr qsizetype kSmallestCompressed = 256;
// How long a browser or a proxy keeps a photo or a thumbnail.
constexpr int kPhotoMaxAge = 24 * 60 * 60;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 414: return "URI Too Long";
    case 416: return "Range Not Satisfiable";
    case 503: return "Service Unavailable";
    default: return "Unknown";
    }
}

bool compressible(const QByteArray& type)
{
    return type.startsWith("text/") || type.startsWith("application/json") || type.startsWith("image/svg+xml");
}

// A tag of If-None-Match without the mark of its compressed form ("x-gz" is x).
QByteArray baseTag(QByteArray tag)
{
    tag = tag.trimmed();
    if (tag.startsWith("W/"))
        tag = tag.mid(2);
    if (tag.endsWith("-gz\""))
        tag = tag.chopped(4) + '"';
    return tag;
}

QByteArray gzipTag(const QByteArray& tag)
{
    return tag.endsWith('"') ? tag.chopped(1) + "-gz\"" : tag;
}

// The tag of If-None-Match that names the tag (in either form) as the
// client wrote it (the tag itself for "*"); empty when none does.
QByteArray tagNamed(const QByteArray& ifNoneMatch, const QByteArray& tag)
{
    if (ifNoneMatch.trimmed() == "*")
        return tag;
    for (const QByteArray& one : ifNoneMatch.split(','))
        if (baseTag(one) == tag)
            return one.trimmed().startsWith("W/") ? one.trimmed().mid(2) : one.trimmed();
    return {};
}

QByteArray httpDate(const QDateTime& moment)
{
    return QLocale::c().toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

// The same for a moment given in seconds, the last one made kept (the Date
// of the answers of one second, the Last-Modified of one file).
struct DateLine {
    qint64 second = -1;
    QByteArray text;
    const QByteArray& of(qint64 seconds)
    {
        if (seconds != second) {
            text = httpDate(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
            second = seconds;
        }
        return text;
    }
};

void lowerPriorityOfThisThread()
{
    // The workers give way to the thread that answers the quick requests.
    thread_local bool lowered = false;
    if (!lowered) {
        [[maybe_unused]] const int result = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 5);
        lowered = true;
    }
}

} // namespace

struct WebServer::DateText : DateLine { };

struct WebServer::Asked {
    WebRequest request;
    bool close = false;         // the connection closes after the answer
    bool keepAliveSaid = false; // an HTTP/1.0 client asked to keep it
    QByteArray validator;
    QDateTime lastModified;
};

WebServer::WebServer(WebSite& site, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_site(site)
    , m_dateText(std::make_unique<DateText>())
    , m_lastModifiedText(std::make_unique<DateText>())
{
    setMaxAge(kDefaultMaxAge);
}

WebServer::~WebServer()
{
    // The long answers being made finish; nobody gets them any more.
    m_pool.waitForDone();
}

void WebServer::setMaxAge(int seconds)
{
    m_maxAge = std::max(0, seconds);
    m_site.setPhotoCacheControl(m_maxAge ? "public, max-age=" + QByteArray::number(kPhotoMaxAge)
                                         : QByteArrayLiteral("no-cache"));
}

quint16 WebServer::start(const QHostAddress& address, quint16 port, const Limits& limits, QString& error)
{
    m_pool.setMaxThreadCount(limits.longAnswers > 0 ? limits.longAnswers : QThread::idealThreadCount());
    auto gate = std::make_unique<ConnectionGate>(limits.connections, limits.waiting, limits.connection);
    if (!gate->listen(address, port)) {
        error = gate->errorString();
        return 0;
    }
    m_gate = gate.release();
    bind(m_gate); // the server takes it as its child
    return m_gate->serverPort();
}

int WebServer::openConnections() const
{
    // Before a successful start there is no gate, and the count is 0.
    return m_gate ? m_gate->openConnections() : 0;
}

QByteArray WebServer::written(const Asked& asked, const WebResponse& response, const QByteArray& body, bool gzip) const
{
    const int status = response.status;
    const bool validated = !asked.validator.isEmpty() && (status == 200 || status == 304);
    // A 304 names the form the client keeps, as it named it.
    QByteArray tag = validated && status == 200 ? asked.validator : response.header(QByteArrayLiteral("ETag"));
    if (gzip && !tag.isEmpty())
        tag = gzipTag(tag);

    QByteArray out;
    out.reserve(body.size() + 1024);
    out.append("HTTP/1.1 ").append(QByteArray::number(status)).append(' ').append(reasonOf(status)).append("\r\n");
    const auto header = [&out](QByteArrayView name, QByteArrayView value) {
        out.append(name).append(": ").append(value).append("\r\n");
    };
    if (!response.contentType.isEmpty())
        header("Content-Type", response.contentType);
    if (status != 304)
        header("Content-Length", QByteArray::number(body.size()));
    if (gzip)
        header("Content-Encoding", "gzip");
    if (!tag.isEmpty())
        header("ETag", tag);
    if (validated && asked.lastModified.isValid())
        header("Last-Modified", m_lastModifiedText->of(asked.lastModified.toSecsSinceEpoch()));
    if (validated) {
        if (m_maxAge)
            header("Cache-Control", "public, max-age=" + QByteArray::number(m_maxAge));
        else
            header("Cache-Control", "no-cache");
    } else {
        const QByteArray own = response.header(QByteArrayLiteral("Cache-Control"));
        header("Cache-Control", own.isEmpty() ? QByteArrayView("no-cache") : QByteArrayView(own));
    }
    if (compressible(response.contentType) || (status == 304 && validated))
        header("Vary", "Accept-Encoding");
    header("Date", m_dateText->of(QDateTime::currentSecsSinceEpoch()));
    // The headers every answer carries.
    static const QByteArray always = QByteArrayLiteral("Content-Security-Policy: ") + kContentSecurityPolicy
        + "\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n";
    out.append(always);
    for (const auto& [name, value] : response.headers)
        if (name.compare("ETag", Qt::CaseInsensitive) != 0 && name.compare("Cache-Control", Qt::CaseInsensitive) != 0)
            header(name, value);
    if (asked.close)
        header("Connection", "close");
    else if (asked.keepAliveSaid)
        header("Connection", "keep-alive");
    out.append("\r\n");
    if (asked.request.method != WebRequest::Method::Head && status != 304)
        out += body;
    return out;
}

QByteArray WebServer::answerBytes(const Asked& asked, const WebResponse& response, bool keep)
{
    if (response.status == 200 && response.header(QByteArrayLiteral("Accept-Ranges")) == "bytes")
        if (const std::optional<WebResponse> part = rangeAnswer(response, asked.request))
            return written(asked, *part, part->body, false);
    const QByteArray tag = !asked.validator.isEmpty() ? asked.validator : response.header(QByteArrayLiteral("ETag"));
    if (response.status != 200 || tag.isEmpty() || !compressible(response.contentType))
        return written(asked, response, response.body, false);
    // A long answer, and one compressed, kept (with its compressed form) for
    // the next request of the same tag; a quick one is made again as fast.
    const bool compress = asked.request.acceptsGzip && response.body.size() >= kSmallestCompressed;
    std::shared_ptr<AnswerCache::Entry> entry = m_cache.find(tag);
    if (!entry && !keep && !compress)
        return written(asked, response, response.body, false);
    if (!entry)
        entry = m_cache.keep(tag, response);
    if (compress) {
        const QByteArray& gzip = AnswerCache::gzipOf(*entry);
        if (!gzip.isEmpty() && gzip.size() < entry->response.body.size())
            return written(asked, entry->response, gzip, true);
    }
    return written(asked, entry->response, entry->response.body, false);
}

void WebServer::answerMade(GuardedSocket* socket, quint64 place, const Asked& asked, WebResponse response, bool keep)
{
    socket->sendAnswer(place, answerBytes(asked, response, keep), asked.close);
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    auto* connection = qobject_cast<GuardedSocket*>(socket);
    if (!connection)
        return false;
    WebRequest::Method method = WebRequest::Method::Other;
    if (request.method() == QHttpServerRequest::Method::Get)
        method = WebRequest::Method::Get;
    else if (request.method() == QHttpServerRequest::Method::Head)
        method = WebRequest::Method::Head;
    const QUrl& url = request.url();
    Asked asked;
    WebRequest& r = asked.request;
    r = WebRequest::fromTarget(url.path(QUrl::FullyEncoded).toLatin1(), url.query(QUrl::FullyEncoded).toLatin1(),
                               method);
    // The headers the answer's form depends on, in one pass.
    QByteArray ifNoneMatch, acceptEncoding;
    for (const auto& [name, value] : request.headers()) {
        if (name.compare("If-None-Match", Qt::CaseInsensitive) == 0)
            ifNoneMatch = value;
        else if (name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0)
            acceptEncoding = value;
        else if (name.compare("Range", Qt::CaseInsensitive) == 0)
            r.range = value;
        else if (name.compare("If-Range", Qt::CaseInsensitive) == 0)
            r.ifRange = value;
    }
    if (!ifNoneMatch.isEmpty()) {
        // The site compares the tags of its files as they are, either form.
        QList<QByteArray> tags;
        for (const QByteArray& one : ifNoneMatch.split(','))
            if (!one.trimmed().isEmpty())
                tags << baseTag(one);
        r.ifNoneMatch = tags.join(", ");
    }
    r.acceptsGzip = !acceptEncoding.isEmpty() && WebRequest::allowsGzip(acceptEncoding);
    const RequestHeads::Head head = connection->nextHead();
    asked.close = head.closesAfter();
    asked.keepAliveSaid = head.http10 && head.keepAlive && !asked.close;
    const quint64 place = connection->reserveAnswer();
    connection->answered();

    WebSite::Routed routed = m_site.route(r);
    asked.validator = routed.validator;
    asked.lastModified = routed.lastModified;
    if (!routed.validator.isEmpty()) {
        if (const QByteArray named = ifNoneMatch.isEmpty() ? QByteArray() : tagNamed(ifNoneMatch, routed.validator);
            !named.isEmpty()) {
            answerMade(connection, place, asked, WebResponse::notModified(named));
            return true;
        }
        if (const std::shared_ptr<AnswerCache::Entry> kept = m_cache.find(routed.validator)) {
            answerMade(connection, place, asked, kept->response);
            return true;
        }
    }
    if (routed.ready) {
        answerMade(connection, place, asked, std::move(*routed.ready));
        return true;
    }
    // A long answer: made by a worker from the request's view; written here.
    const QPointer<GuardedSocket> target(connection);
    m_pool.start([this, target, place, asked, job = std::move(routed.job)]() mutable {
        lowerPriorityOfThisThread();
        WebResponse made = job();
        // The view the job holds goes back with the answer: the tables are
        // let go on the thread they were made on.
        QMetaObject::invokeMethod(
            this,
            [this, target, place, asked, made = std::move(made), job = std::move(job)]() mutable {
                job = nullptr;
                if (target)
                    answerMade(target, place, asked, std::move(made), true);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // handleRequest answers every request; nothing is ever missing.
    Q_UNUSED(request);
    Q_UNUSED(socket);
}
