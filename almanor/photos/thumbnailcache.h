#pragma once
// Photos decoded at the size they are shown, kept in memory while the
// program runs. An entry belongs to one file as it was: its name, its length
// and its last change, so a file replaced under the same name is read anew;
// and to the rule that sized it. Used on the GUI thread only.
#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "almanor/photos/photodecoder.h"

struct ThumbnailKey {
    QString path;
    qint64 length = -1;
    qint64 modified = 0; // milliseconds since the epoch
    PhotoSizeRule rule = nullptr;
    friend bool operator==(const ThumbnailKey&, const ThumbnailKey&) = default;
};
size_t qHash(const ThumbnailKey& key, size_t seed = 0);

// The key of a file as it is now; nothing when the file does not exist.
std::optional<ThumbnailKey> thumbnailKeyOf(const QString& path, PhotoSizeRule rule);

// A photo ready to draw: the decoded picture (null when the file could not
// be read) and its natural size.
struct Thumbnail {
    QImage image;
    QSize natural;
    bool ok() const { return !image.isNull(); }
};

class ThumbnailCache {
public:
    // maxBytes: how much decoded picture data it holds before the least
    // recently used entries go.
    explicit ThumbnailCache(qint64 maxBytes = 64 * 1024 * 1024);

    // The entry of a key when it was decoded for this pixel ratio.
    std::optional<Thumbnail> find(const ThumbnailKey& key, qreal pixelRatio) const;
    void insert(const ThumbnailKey& key, qreal pixelRatio, const Thumbnail& thumbnail);
    void clear();
    int count() const;

private:
    struct Entry {
        Thumbnail thumbnail;
        qreal pixelRatio = 1.0;
    };
    mutable QCache<ThumbnailKey, Entry> m_entries;
};
