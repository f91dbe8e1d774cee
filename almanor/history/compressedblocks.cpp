/*
 * Packs a list of byte blocks into one byte string with zlib and unpacks it again, wholly or just
 * the first block. The layout is a block count, then for each block its packed size, its raw size
 * and the packed bytes; compressBlocks and both readers must agree on it. The readers return
 * nullopt for data that does not fit this layout. checksumOf computes a CRC-32 independently of
 * them.
 */
#include "almanor/history/compressedblocks.h"

#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include "almanor/history/bytereader.h"
#include "almanor/history/bytewriter.h"

namespace {

// Fast compression: the values of a person repeat what stands beside them
// (a text before and after a replacement), which even the fastest level finds.
constexpr int kLevel = 1;
// Below this many bytes in all, the blocks are compressed on this thread.
constexpr qsizetype kParallelFrom = 1 << 20;

QByteArray compressOne(const QByteArray& raw)
{
    // compressBound gives the worst case, so the buffer suffices even for data that grows when
    // packed; compress2 then sets size to the length really used, and the rest is cut off.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                  static_cast<uLong>(raw.size()), kLevel)
        != Z_OK)
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

} // namespace

QByteArray compressBlocks(const QList<QByteArray>& blocks)
{
    qsizetype total = 0;
    for (const QByteArray& b : blocks)
        total += b.size();
    // blockingMapped returns its results in the order of the input, so packed[k] belongs to
    // blocks[k] on either path.
    const QList<QByteArray> packed =
        total >= kParallelFrom && blocks.size() > 1 ? QtConcurrent::blockingMapped(blocks, compressOne) : [&blocks] {
            QList<QByteArray> out;
            out.reserve(blocks.size());
            for (const QByteArray& b : blocks)
                out << compressOne(b);
            return out;
        }();
    ByteWriter w;
    w.u32(static_cast<quint32>(blocks.size()));
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        w.u32(static_cast<quint32>(packed[k].size()));
        w.u32(static_cast<quint32>(blocks[k].size()));
        w.raw(packed[k]);
    }
    return w.take();
}

std::optional<QList<QByteArray>> uncompressBlocks(QByteArrayView bytes)
{
    ByteReader r(bytes);
    // Each block takes at least 8 bytes, its two sizes, so a damaged count fails here before it
    // can make reserve() ask for a huge list.
    const quint32 n = r.count(8);
    QList<QByteArray> out;
    out.reserve(n);
    for (quint32 k = 0; k < n && r.ok(); ++k) {
        const quint32 packedSize = r.u32();
        const quint32 rawSize = r.u32();
        const QByteArrayView packed = r.raw(packedSize);
        // The raw size is checked before the buffer is allocated, as it comes straight from the
        // data.
        if (!r.ok() || rawSize > kMaxBlockBytes)
            return std::nullopt;
        if (rawSize == 0) {
            out << QByteArray();
            continue;
        }
        QByteArray raw(static_cast<qsizetype>(rawSize), Qt::Uninitialized);
        // size goes in as the room available and comes out as the bytes written. A smaller result
        // is refused too, since the end of the uninitialised buffer would hold garbage.
        uLongf size = rawSize;
        if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                       static_cast<uLong>(packed.size()))
                != Z_OK
            || size != rawSize)
            return std::nullopt;
        out << raw;
    }
    // Bytes left over after the last block also make the whole string invalid.
    if (!r.ok() || !r.atEnd())
        return std::nullopt;
    return out;
}

std::optional<QByteArray> uncompressFirstBlock(QByteArrayView bytes)
{
    ByteReader r(bytes);
    // Zero means either an empty list or a failed reader; both have no first block.
    if (r.count(8) == 0)
        return std::nullopt;
    const quint32 packedSize = r.u32();
    const quint32 rawSize = r.u32();
    // The blocks after this one are neither read nor checked, so a result here does not prove that
    // uncompressBlocks would accept the same bytes.
    const QByteArrayView packed = r.raw(packedSize);
    if (!r.ok() || rawSize > kMaxBlockBytes)
        return std::nullopt;
    if (rawSize == 0)
        return QByteArray();
    QByteArray raw(static_cast<qsizetype>(rawSize), Qt::Uninitialized);
    uLongf size = rawSize;
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size()))
            != Z_OK
        || size != rawSize)
        return std::nullopt;
    return raw;
}

quint32 checksumOf(QByteArrayView bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // crc32 takes its length as a 32-bit uInt, so longer data goes in pieces of at most 1 GiB;
        // the running value makes the result the same as in one pass. 2.5 GiB takes three rounds.
        const uInt piece = static_cast<uInt>(qMin<qsizetype>(left, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(p), piece);
        p += piece;
        left -= piece;
    }
    return static_cast<quint32>(crc);
}
