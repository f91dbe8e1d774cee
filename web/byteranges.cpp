/*
 * Reads a Range header against a complete answer and cuts out the part asked for. Each form it
 * does not take returns nothing, which tells the caller to send the whole; only a range that was
 * understood leads to 206 or 416. The result starts as a copy of the whole answer, so its other
 * headers stay.
 */
#include "web/byteranges.h"

std::optional<WebResponse> rangeAnswer(const WebResponse& whole, const WebRequest& request)
{
    const QByteArray range = request.range.trimmed();
    if (range.isEmpty() || whole.status != 200)
        return std::nullopt;
    if (!request.ifRange.isEmpty() && request.ifRange.trimmed() != whole.header(QByteArrayLiteral("ETag")))
        return std::nullopt;
    if (!range.startsWith("bytes=") || range.contains(','))
        return std::nullopt;
    const QByteArray asked = range.mid(6).trimmed();
    const qsizetype dash = asked.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const qint64 length = whole.body.size();
    const QByteArray from = asked.left(dash).trimmed(), to = asked.mid(dash + 1).trimmed();
    bool okFrom = true, okTo = true;
    qint64 first = 0, last = length - 1;
    if (from.isEmpty()) {
        // The last bytes: "-500".
        const qint64 suffix = to.toLongLong(&okTo);
        if (!okTo || suffix < 0)
            return std::nullopt;
        // With 1000 bytes, "-500" gives first 500 and last 999; "-2000" is held at 0 and gives
        // everything.
        first = std::max<qint64>(0, length - suffix);
        if (suffix == 0)
            first = length; // nothing: not satisfiable
    } else {
        first = from.toLongLong(&okFrom);
        // An end past the file is cut to its last byte: "900-2000" of 1000 bytes becomes 900 to
        // 999.
        if (!to.isEmpty())
            last = std::min(last, to.toLongLong(&okTo));
        if (!okFrom || !okTo || first < 0 || (!to.isEmpty() && to.toLongLong() < first))
            return std::nullopt;
    }
    WebResponse part = whole;
    // An empty body ends here with any range, as first is at least 0.
    if (first >= length) {
        part.status = 416;
        part.body.clear();
        part.headers.append({QByteArrayLiteral("Content-Range"), "bytes */" + QByteArray::number(length)});
        return part;
    }
    part.status = 206;
    // Both ends are included, hence the one more: 0 to 99 is 100 bytes.
    part.body = whole.body.mid(first, last - first + 1);
    part.headers.append(
        {QByteArrayLiteral("Content-Range"),
         "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' + QByteArray::number(length)});
    return part;
}
