// libFuzzer target for what almanor-web reads of the bytes a connection
// brings before Qt's reader takes them, and of the headers of a request:
// the heads of the requests fed in pieces of any size give the same as fed
// whole; a Range over a body of 1 000 bytes gives the whole, or a part of it
// with its Content-Range, or 416; Accept-Encoding is read without fault.
#include "fuzz/fuzzharness.h"

#include "web/byteranges.h"
#include "web/requestheads.h"

namespace {

QList<RequestHeads::Head> headsOf(QByteArrayView bytes, qsizetype piece)
{
    RequestHeads heads;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        heads.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    QList<RequestHeads::Head> out;
    for (int k = 0; k < 8; ++k)
        out << heads.next();
    return out;
}

bool same(const RequestHeads::Head& a, const RequestHeads::Head& b)
{
    return a.http10 == b.http10 && a.keepAlive == b.keepAlive && a.close == b.close;
}

} // namespace

void checkInput(const FuzzInput& input)
{
    const QByteArrayView bytes = input.bytes();
    const QList<RequestHeads::Head> whole = headsOf(bytes, std::max<qsizetype>(1, bytes.size()));
    for (const qsizetype piece : {qsizetype(1), qsizetype(7)}) {
        const QList<RequestHeads::Head> pieces = headsOf(bytes, piece);
        for (qsizetype k = 0; k < whole.size(); ++k)
            require(same(whole[k], pieces[k]));
    }

    WebResponse body = WebResponse::bytes("image/jpeg", QByteArray(1000, 'x'));
    body.headers.append({QByteArrayLiteral("ETag"), QByteArrayLiteral("\"e\"")});
    WebRequest request;
    request.range = input.byteArray().left(200);
    WebRequest::allowsGzip(request.range);
    if (const std::optional<WebResponse> part = rangeAnswer(body, request)) {
        require(part->status == 206 || part->status == 416);
        require(!part->header("Content-Range").isEmpty());
        require(part->status == 416 ? part->body.isEmpty() : !part->body.isEmpty() && part->body.size() <= 1000);
    }
}
