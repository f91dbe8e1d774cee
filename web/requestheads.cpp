/*
 * Follows the byte stream of a connection alongside its reader and notes, for each request, what
 * its head says about keeping the connection open. feed accepts pieces cut anywhere, collects a
 * head up to its blank line, has readHead queue the result, and skips the body by its announced
 * length. next hands the heads out in order of arrival. Once m_lost is set, request boundaries can
 * no longer be told, and further bytes are ignored.
 */
#include "web/requestheads.h"

namespace {

// The longest head looked at; the reader refuses longer requests anyway.
constexpr qsizetype kLongestHead = 64 * 1024;

} // namespace

void RequestHeads::feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !m_lost) {
        // A body may span several calls: with 10 bytes left and a piece of 4, 6 remain for the
        // next.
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
        // The search steps back 3 bytes because the blank line may be split between pieces; for
        // the bare form 1 byte is enough.
        qsizetype end = m_head.indexOf("\r\n\r\n", std::max<qsizetype>(0, before - 3));
        qsizetype endLength = 4;
        const qsizetype bare = m_head.indexOf("\n\n", std::max<qsizetype>(0, before - 1));
        // The earlier ending wins, or a head with bare line feeds would swallow the request after
        // it.
        if (bare >= 0 && (end < 0 || bare < end)) {
            end = bare;
            endLength = 2;
        }
        if (end < 0) {
            if (m_head.size() > kLongestHead)
                m_lost = true;
            return;
        }
        // Earlier pieces do not count: with 20 bytes held before and the end at 30, 14 of the new
        // bytes are used.
        const qsizetype used = end + endLength - before; // of bytes
        m_head.truncate(end);
        // readHead sets m_bodyLeft, so it must run before the remaining bytes are looked at.
        readHead();
        m_head.clear();
        bytes = bytes.sliced(used);
    }
}

namespace {

bool sameLetters(QByteArrayView a, QByteArrayView lowercase)
{
    return a.size() == lowercase.size() && a.compare(lowercase, Qt::CaseInsensitive) == 0;
}

} // namespace

void RequestHeads::readHead()
{
    Head head;
    QByteArrayView rest(m_head);
    qsizetype end = rest.indexOf('\n');
    const QByteArrayView requestLine = (end < 0 ? rest : rest.first(end)).trimmed();
    head.http10 = requestLine.endsWith("HTTP/1.0");
    while (end >= 0) {
        rest = rest.sliced(end + 1);
        end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArrayView name = line.first(colon).trimmed();
        const QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (sameLetters(name, "connection")) {
            qsizetype from = 0;
            // Options add up across commas and repeated lines, so "keep-alive, Close" sets both
            // flags.
            while (from <= value.size()) {
                qsizetype comma = value.indexOf(',', from);
                if (comma < 0)
                    comma = value.size();
                const QByteArrayView option = value.sliced(from, comma - from).trimmed();
                head.close |= sameLetters(option, "close");
                head.keepAlive |= sameLetters(option, "keep-alive");
                from = comma + 1;
            }
        } else if (sameLetters(name, "content-length")) {
            bool ok = false;
            m_bodyLeft = value.toLongLong(&ok);
            if (!ok || m_bodyLeft < 0)
                m_lost = true;
        } else if (sameLetters(name, "transfer-encoding")) {
            // Such a body has no length given in the head, so the next request cannot be located.
            m_lost = true;
        }
    }
    // The head that caused the loss is still queued, marked to close.
    if (m_lost)
        head.close = true;
    m_heads.enqueue(head);
}

RequestHeads::Head RequestHeads::next()
{
    // With nothing queued the answer is a default head, closing only after a loss.
    if (!m_heads.isEmpty())
        return m_heads.dequeue();
    Head head;
    head.close = m_lost;
    return head;
}
