/*
 * Keeps finished responses in a byte-bounded QCache and hands them out as shared pointers, so an
 * entry a caller holds outlives its eviction.
 */
#include "web/answercache.h"

#include "web/gzip.h"

AnswerCache::AnswerCache(qint64 bytes)
    : m_entries(static_cast<qsizetype>(bytes))
{
}

std::shared_ptr<AnswerCache::Entry> AnswerCache::find(const QByteArray& tag) const
{
    // object() also marks the entry as recently used, which is why a const lookup needs a mutable
    // cache.
    if (std::shared_ptr<Entry>* kept = m_entries.object(tag))
        return *kept;
    return nullptr;
}

std::shared_ptr<AnswerCache::Entry> AnswerCache::keep(const QByteArray& tag, WebResponse response)
{
    auto entry = std::make_shared<Entry>();
    entry->response = std::move(response);
    // The body and, at most, half as much again of its gzip form.
    const qsizetype cost = entry->response.body.size() * 3 / 2 + 256;
    // QCache deletes an entry costlier than its whole limit at once; the local pointer still
    // returns it to the caller.
    m_entries.insert(tag, new std::shared_ptr<Entry>(entry), cost);
    return entry;
}

const QByteArray& AnswerCache::gzipOf(Entry& entry)
{
    if (!entry.gzipMade) {
        entry.gzip = gzipCompressed(entry.response.body);
        entry.gzipMade = true;
    }
    return entry.gzip;
}
