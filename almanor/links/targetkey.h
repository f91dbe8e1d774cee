#pragma once
// How a link's target is compared with the names: following a link searches
// its target in capital letters by the beginning of the name (mode 1), and
// the search compares both case folded (FoldedCopy::fold). The key of a
// target is that folded query; a name begins with the key or not. A hash of
// the key lets an index find the targets that a name's beginnings are,
// without keeping the keys: the hash of a target read from its Windows-1250
// bytes equals the hash of its key, and a name's beginnings hash one
// character after the other.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace TargetKey {

// The query a link's search is given: the target in capital letters.
QString queryOf(const QString& target);
// The key of a target: its query case folded as the search folds it.
QString of(const QString& target);

// The hash of a key, one UTF-16 unit after the other: a rotation and an
// exclusive or, quick enough to hash every target of a large table at its
// load. Equal hashes tell candidates only; the keys decide.
inline constexpr quint64 kHashStart = 0x9E3779B97F4A7C15ULL;
inline constexpr int kHashRotation = 7;
inline quint64 hashStep(quint64 hash, char16_t unit)
{
    return ((hash << kHashRotation) | (hash >> (64 - kHashRotation))) ^ unit;
}
quint64 hashOf(QStringView key);
// The hash of the key of a target stored as Windows-1250 bytes, its markup
// characters ("{", "|", "¶") left out as they are of the target.
quint64 hashOfPacked(QByteArrayView storedTarget);

} // namespace TargetKey
