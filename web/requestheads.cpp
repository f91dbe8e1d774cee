#include "web/requestheads.h"

namespace {

// The longest head looked at; the reader refuses longer requests anyway.
constexpr qsizetype kLongestHead = 64 * 1024;

} // namespace

void RequestHeads::feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !m_lost) {
        if (m_bodyLeft > 0) {
            const qsizetype skip = static_cast<qsizetype>(std::min<qint64>(m_bodyLeft, bytes.size()));
            m_bodyLeft -= skip;
            bytes = bytes.sliced(skip);
            continue;
        }
        // Blank lines before a request line count for nothing.
        if (m_head.isEmpty()) {
            while (!bytes.isEmpty() && (bytes.front() == '\r' || bytes.front() == '\n'))
                bytes = bytes.sliced(1);
            if (bytes.isEmpty())
                return;
        }
        const qsizetype before = m_head.size();
        m_head += bytes;
        qsizetype end = m_head.indexOf("\r\n\r\n", std::max<qsizetype>(0, before - 3));
        qsizetype endLength = 4;
        const qsizetype bare = m_head.indexOf("\n\n", std::max<qsizetype>(0, before - 1));
        if (bare >= 0 && (end < 0 || bare < end)) {
            end = bare;
            endLength = 2;
        }
        if (end < 0) {
            if (m_head.size() > kLongestHead)
                m_lost = true;
            return;
        }
        const qsizetype used = end + endLength - before; // of bytes
        m_head.truncate(end);
        readHead();
        m_head.clear();
        bytes = bytes.sliced(used);
    }
}

void RequestHeads::readHead()
{
    Head head;
    const QList<QByteArray> lines = m_head.split('\n');
    const QByteArray requestLine = lines.value(0).trimmed();
    head.http10 = requestLine.endsWith("HTTP/1.0");
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QByteArray& line = lines[k];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        if (name == "connection") {
            for (const QByteArray& option : value.split(',')) {
                head.close |= option.trimmed() == "close";
                head.keepAlive |= option.trimmed() == "keep-alive";
            }
        } else if (name == "content-length") {
            bool ok = false;
            m_bodyLeft = value.toLongLong(&ok);
            if (!ok || m_bodyLeft < 0)
                m_lost = true;
        } else if (name == "transfer-encoding") {
            m_lost = true;
        }
    }
    if (m_lost)
        head.close = true;
    m_heads.enqueue(head);
}

RequestHeads::Head RequestHeads::next()
{
    if (!m_heads.isEmpty())
        return m_heads.dequeue();
    Head head;
    head.close = m_lost;
    return head;
}
