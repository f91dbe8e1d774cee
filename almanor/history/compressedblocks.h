#pragma once
// Byte strings kept compressed with zlib, several one after another: the
// person values of a step of the history. Large ones are compressed on
// several threads at once; each is read back alone, never larger than it
// says, so a damaged block gives nothing instead of a crash.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The largest block that is read back: a step of a whole database of the
// largest size takes far less.
inline constexpr qsizetype kMaxBlockBytes = 256LL * 1024 * 1024;

// The blocks as one byte string: their count, then for each its compressed
// and its own length and the compressed bytes.
QByteArray compressBlocks(const QList<QByteArray>& blocks);
// The blocks again; nothing when the bytes are damaged (a length that does
// not fit, a compressed stream that does not give the length it names).
std::optional<QList<QByteArray>> uncompressBlocks(QByteArrayView bytes);

// The first block alone (the others are not uncompressed).
std::optional<QByteArray> uncompressFirstBlock(QByteArrayView bytes);

// The checksum the history keeps of its records (CRC-32, as zlib makes it).
quint32 checksumOf(QByteArrayView bytes);
