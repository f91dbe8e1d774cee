/*
 * Answers a request from the cache, or decodes the file on a thread pool and brings the result
 * back to the loader's thread, where handOver fills the cache, calls done and lowers the pending
 * count. The workers touch only the values they captured and the shared atomic flags; the cache
 * and the counters stay with the loader's thread and need no lock.
 */
#include "almanor/photos/thumbnailloader.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

ThumbnailLoader::ThumbnailLoader(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ThumbnailLoader"));
    m_pool.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

ThumbnailLoader::~ThumbnailLoader()
{
    // Reads not yet begun see the flag and end at once.
    m_closing->store(true);
    m_pool.waitForDone();
}

std::optional<Thumbnail> ThumbnailLoader::request(const QString& path, PhotoSizeRule rule, qreal pixelRatio,
                                                  const Batch& batch, QObject* receiver, Done done)
{
    // The key records the file before it is read. If its length or time changes meanwhile, the
    // result is stored under the old key and the next request reads the file again.
    const std::optional<ThumbnailKey> key = thumbnailKeyOf(path, rule);
    if (!key)
        return Thumbnail{};
    if (std::optional<Thumbnail> hit = m_cache.find(*key, pixelRatio))
        return hit;

    ++m_pending;
    const QScopedValueRollback<bool> requesting(m_requesting, true);
    // The worker shares the flag itself, so the Batch may be destroyed before the read ends.
    const std::shared_ptr<std::atomic_bool> cancelled = batch.m_cancelled;
    QFuture<std::optional<DecodedPhoto>> read = QtConcurrent::run(
        &m_pool, [path, rule, pixelRatio, cancelled, closing = m_closing]() -> std::optional<DecodedPhoto> {
            if (cancelled->load() || closing->load())
                return std::nullopt;
            return decodePhoto(path, rule, pixelRatio);
        });
    const auto handOver = [this, key = *key, pixelRatio, cancelled, guard = QPointer<QObject>(receiver),
                           done = std::move(done)](const std::optional<DecodedPhoto>& decoded) {
        // An empty optional means the read was skipped. A photo decoded before its batch was
        // cancelled is still cached, only done is left out.
        if (decoded) {
            const Thumbnail thumbnail{decoded->image, decoded->natural};
            m_cache.insert(key, pixelRatio, thumbnail);
            if (guard && !cancelled->load() && done)
                done(thumbnail);
        }
        // Skipped reads are counted down too, otherwise idle would not come after a cancelled
        // page.
        if (--m_pending == 0)
            Q_EMIT idle();
    };
    // A read finished before it is followed up is followed up at once, inside
    // this call; the caller hears of it only after this call returns.
    read.then(this, [this, handOver](const std::optional<DecodedPhoto>& decoded) {
        if (m_requesting)
            QMetaObject::invokeMethod(
                this, [handOver, decoded] { handOver(decoded); }, Qt::QueuedConnection);
        else
            handOver(decoded);
    });
    return std::nullopt;
}
