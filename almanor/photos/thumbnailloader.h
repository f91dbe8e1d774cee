#pragma once
// Photos read off the GUI thread. A window asks for the thumbnail of a file:
// from the cache it comes at once, otherwise the file is decoded at its
// shown size on the loader's own threads (Qt Concurrent) and handed to the
// window on the GUI thread when ready, so a page of photos shows at once
// and fills in as they arrive. Requests come in batches (one page of the
// mosaic): a batch cancelled before its reads begin costs nothing more.
//
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "almanor/photos/thumbnailcache.h"

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QObject* parent = nullptr);
    // Waits for the reads already running; those not begun are dropped.
    ~ThumbnailLoader() override;

    // The requests of one page; cancel() when the page is left.
    class Batch {
    public:
        void cancel() { m_cancelled->store(true); }
        bool cancelled() const { return m_cancelled->load(); }

    private:
        friend class ThumbnailLoader;
        std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    };

    using Done = std::function<void(const Thumbnail&)>;

    // The thumbnail of the file at path, sized by rule for the pixel ratio.
    // Returned at once when it is in the cache, or when the file does not
    // exist (an unreadable thumbnail). Otherwise nothing is returned and
    // done runs later on the GUI thread with the result (an unreadable one
    // for a damaged file), unless receiver is gone or batch was cancelled.
    std::optional<Thumbnail> request(const QString& path, PhotoSizeRule rule, qreal pixelRatio, const Batch& batch,
                                     QObject* receiver, Done done);

    ThumbnailCache& cache() { return m_cache; }
    // Reads asked for and not yet handed over (cancelled ones included).
    int pending() const { return m_pending; }

Q_SIGNALS:
    // The last pending read was handed over.
    void idle();

private:
    ThumbnailCache m_cache;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic_bool> m_closing = std::make_shared<std::atomic_bool>(false);
    int m_pending = 0;
    bool m_requesting = false;
};
