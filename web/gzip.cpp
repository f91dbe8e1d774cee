/*
 * Runs zlib over whole buffers in memory. Compressing takes a single call into a buffer sized
 * beforehand; decompressing goes chunk by chunk, because the final size is not known.
 */
#include "web/gzip.h"

#include <zlib.h>

QByteArray gzipCompressed(QByteArrayView bytes, int level)
{
    z_stream z{};
    // 15 bits of window, 16 more for the gzip wrapping.
    if (deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound() needs the initialised stream, and its upper bound is what lets one deflate()
    // call with Z_FINISH do all the work. The unused rest is cut off below.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(bytes.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.truncate(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    // An empty array means failure: even empty input compresses to a gzip header and trailer.
    return result == Z_STREAM_END ? out : QByteArray();
}

std::optional<QByteArray> gzipDecompressed(QByteArrayView bytes)
{
    z_stream z{};
    // 32 more bits of window: gzip or zlib, as the header says.
    if (inflateInit2(&z, 15 + 32) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    QByteArray out;
    int result = Z_OK;
    char chunk[16384];
    // Input that ends too early stops the loop without Z_STREAM_END, so the part already unpacked
    // is dropped.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - z.avail_out));
        if (result == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    if (result != Z_STREAM_END)
        return std::nullopt;
    return out;
}
