#pragma once
// The person table: positions 0..PersonCount + 5. Position 0 is the transfer
// box, persons stand at 1..PersonCount in name order, position
// PersonCount + 3 is the exchange slot of the sort.
#include <QCollatorSortKey>
#include <QList>
#include <optional>
#include <vector>

#include "common/personrecord.h"

class PersonTable {
public:
    int size() const { return static_cast<int>(m_records.size()); }
    // Resizes keeping the contents; new positions are empty.
    void resize(int positions);

    const PersonRecord& operator[](int pos) const { return m_records[pos]; }
    PersonRecord& operator[](int pos) { return m_records[pos]; }
    const PersonRecord& at(int pos) const { return m_records.at(pos); }

    // Removes the record at pos; the records after it move up one position
    // with their cached keys. The table has one position less.
    void remove(int pos);
    // Puts a record in at pos; the records from pos on move down one
    // position with their cached keys. The table has one position more.
    void insert(int pos, const PersonRecord& record);

    // Counts the changes of the table: resizing, exchanging, removing and
    // every change its owner reports (bumpVersion). Caches built on the
    // table (jubilees, mosaic pages) compare it to know they are stale.
    quint64 version() const { return m_version; }
    void bumpVersion() { ++m_version; }

    // Exchanges the whole records at i and j through the swap slot: record i
    // to the slot, record j to i, the slot to j. The slot keeps a copy.
    void exchange(int i, int j, int swapSlot);

    const QList<PersonRecord>& records() const { return m_records; }

    // Hands every record and cached key over, leaving the table empty (no
    // positions). Freeing some 200 000 strings costs the allocator more
    // than reading a file: the caller lets them go where it suits it.
    struct Contents {
        QList<PersonRecord> records;
        std::vector<std::optional<QCollatorSortKey>> keys;
    };
    Contents takeAll();

    // Collation key of the name at pos, computed on first use and kept with
    // the record while it moves; recomputed when the name has changed.
    const QCollatorSortKey& sortKey(int pos) const;
    // Brings the keys of positions lo..hi up to date in one pass. Until a
    // name changes, cachedSortKey(pos) then gives the key without checking
    // it against the name (the sort compares far more often than it moves).
    void refreshSortKeys(int lo, int hi) const;
    const QCollatorSortKey& cachedSortKey(int pos) const { return *m_keys[static_cast<size_t>(pos)].key; }

private:
    struct KeyCache {
        QString name;
        std::optional<QCollatorSortKey> key;
    };
    QList<PersonRecord> m_records;
    mutable std::vector<KeyCache> m_keys;
    quint64 m_version = 0;
};
