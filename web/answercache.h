#pragma once
// The answers 200 of pages, API calls and static files kept by their entity
// tag, with their gzip form once one was asked for: a tag names what an
// answer is made from, so a kept answer is the answer for as long as its tag
// is the one its request gets. Bounded by bytes; the least used go first.
// It belongs to the thread that answers the requests.
#include <QByteArray>
#include <QCache>
#include <memory>

#include "web/webresponse.h"

class AnswerCache {
public:
    struct Entry {
        WebResponse response;
        QByteArray gzip; // once made
        bool gzipMade = false;
    };

    explicit AnswerCache(qint64 bytes = 64 * 1024 * 1024);

    std::shared_ptr<Entry> find(const QByteArray& tag) const;
    std::shared_ptr<Entry> keep(const QByteArray& tag, WebResponse response);
    // The gzip form of an entry's body, made once.
    static const QByteArray& gzipOf(Entry& entry);

private:
    mutable QCache<QByteArray, std::shared_ptr<Entry>> m_entries;
};
