#pragma once
// gzip (RFC 1952) with zlib, for the answers sent compressed.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The level the answers are compressed at: the fastest, within a few points
// of the smallest on pages (a large page compressed in a fifth of a
// millisecond; the compressed body is kept with the answer anyway).
inline constexpr int kGzipLevel = 1;

// The bytes compressed as one gzip member; level 1 (fastest) to 9 (smallest).
QByteArray gzipCompressed(QByteArrayView bytes, int level = kGzipLevel);
// What a gzip (or zlib) stream holds; nothing when it is not one whole.
std::optional<QByteArray> gzipDecompressed(QByteArrayView bytes);
