/*
 * Keeps decoded photos in a QCache that weighs each entry by its image bytes. A caller makes the
 * key with thumbnailKeyOf, tries find and, after a miss, decodes the photo and calls insert with
 * the same key.
 */
#include "almanor/photos/thumbnailcache.h"

#include <QFileInfo>

size_t qHash(const ThumbnailKey& key, size_t seed)
{
    return qHashMulti(seed, key.path, key.length, key.modified, reinterpret_cast<quintptr>(key.rule));
}

std::optional<ThumbnailKey> thumbnailKeyOf(const QString& path, PhotoSizeRule rule)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return ThumbnailKey{path, info.size(), info.lastModified().toMSecsSinceEpoch(), rule};
}

ThumbnailCache::ThumbnailCache(qint64 maxBytes)
    : m_entries(static_cast<qsizetype>(maxBytes))
{
}

std::optional<Thumbnail> ThumbnailCache::find(const ThumbnailKey& key, qreal pixelRatio) const
{
    const Entry* e = m_entries.object(key);
    // The ratio is not part of the key: an entry made for another one counts as a miss, and an
    // insert under the same key replaces it.
    if (!e || !qFuzzyCompare(e->pixelRatio, pixelRatio))
        return std::nullopt;
    return e->thumbnail;
}

void ThumbnailCache::insert(const ThumbnailKey& key, qreal pixelRatio, const Thumbnail& thumbnail)
{
    // An unreadable file costs one unit, so that it is not read again and again.
    const qsizetype cost = qMax<qsizetype>(1, thumbnail.image.sizeInBytes());
    // QCache owns the new Entry and deletes it at once when its cost alone exceeds the limit.
    m_entries.insert(key, new Entry{thumbnail, pixelRatio}, cost);
}

void ThumbnailCache::clear()
{
    m_entries.clear();
}

int ThumbnailCache::count() const
{
    return static_cast<int>(m_entries.count());
}
