/*
 * Keeps three things in step through each change: the records, a parallel vector of cached
 * collation keys, and the photo count. A change to the persons raises the version and then emits
 * changed, so a listener already sees the finished state. Operations that overwrite or remove a
 * person emit aboutToChange first, while the old values can still be read. The letter index and
 * the sort keys are built only when asked for; the version tells whether the index is stale, the
 * stored name whether a key is.
 */
#include "almanor/database/persontable.h"

#include <numeric>
#include <utility>

#include "almanor/database/czechcollator.h"
#include "common/personfile.h"

namespace {

const PersonRecord& emptyRecord()
{
    // Static because at() hands out a reference, which must stay valid after the call for a
    // position outside the table too.
    static const PersonRecord none;
    return none;
}

} // namespace

PersonTable::PersonTable(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("PersonTable"));
}

PersonTable::~PersonTable() = default;

const PersonRecord& PersonTable::at(int pos) const
{
    return contains(pos) ? m_records[pos - 1] : emptyRecord();
}

const LetterIndexTable& PersonTable::letterIndex() const
{
    // The index's own version starts at the largest quint64 and the table's at 0, so the first
    // call builds the index as well.
    if (m_letterIndexVersion != m_version) {
        m_letterIndex = buildLetterIndex(*this);
        m_letterIndexVersion = m_version;
    }
    return m_letterIndex;
}

void PersonTable::announce(Change change, int position)
{
    Q_EMIT changed(change, position);
}

void PersonTable::putInTransferBox(const PersonRecord& person)
{
    // The version stays as it is: the box is no part of the table, so nothing built from the
    // persons becomes stale.
    m_box = person;
    m_boxFilled = true;
    announce(Change::TransferBox, 0);
}

int PersonTable::add(const PersonRecord& person)
{
    if (count() >= kMaxPersons)
        return 0;
    m_records.append(person);
    // An empty cache entry keeps m_keys as long as m_records, since both are indexed by position -
    // 1.
    m_keys.emplace_back();
    m_photoCount += photosOf(person);
    ++m_version;
    announce(Change::Added, count());
    return count();
}

void PersonTable::replace(int pos, const PersonRecord& person)
{
    if (!contains(pos))
        return;
    Q_EMIT aboutToChange({pos});
    PersonRecord& r = m_records[pos - 1];
    // Must come before the assignment, while r is still the old record: a person with a photo
    // replaced by one without gives 0 - 1, one photo fewer.
    m_photoCount += photosOf(person) - photosOf(r);
    r = person;
    ++m_version;
    announce(Change::Replaced, pos);
}

void PersonTable::replaceField(QString PersonRecord::*field, const QList<int>& positions, const QStringList& values)
{
    Q_EMIT aboutToChange(positions);
    const bool photo = field == &PersonRecord::PhotoFile;
    for (qsizetype k = 0; k < positions.size() && k < values.size(); ++k) {
        if (!contains(positions[k]))
            continue;
        PersonRecord& r = m_records[positions[k] - 1];
        // Taken off before and added back after each single assignment, so the count stays right
        // even when a position is listed twice.
        if (photo)
            m_photoCount -= photosOf(r);
        r.*field = values[k];
        if (photo)
            m_photoCount += photosOf(r);
    }
    ++m_version;
    announce(Change::FieldReplaced, 0);
}

// Each value into the field of the person at the same place of positions;
// a text is encoded into the room of the one it replaces.
template <class Values>
void PersonTable::replaceTexts(PackedText PersonRecord::*field, const QList<int>& positions, const Values& values)
{
    // No photo count to adjust here: PhotoFile is a QString, so it can't be the field of this
    // template.
    Q_EMIT aboutToChange(positions);
    for (qsizetype k = 0; k < positions.size() && k < values.size(); ++k)
        if (contains(positions[k]))
            m_records[positions[k] - 1].*field = values[k];
    ++m_version;
    announce(Change::FieldReplaced, 0);
}

void PersonTable::replaceField(PackedText PersonRecord::*field, const QList<int>& positions, const QStringList& values)
{
    replaceTexts(field, positions, values);
}

void PersonTable::replaceField(PackedText PersonRecord::*field, const QList<int>& positions,
                               const QList<PackedText>& values)
{
    replaceTexts(field, positions, values);
}

PersonRecord PersonTable::remove(int pos)
{
    if (!contains(pos))
        return {};
    Q_EMIT aboutToChange({pos});
    PersonRecord removed = m_records.takeAt(pos - 1);
    // The key leaves at the same index as its record; otherwise each later person would be paired
    // with a neighbour's key.
    m_keys.erase(m_keys.begin() + (pos - 1));
    m_photoCount -= photosOf(removed);
    ++m_version;
    announce(Change::Removed, pos);
    return removed;
}

void PersonTable::insert(int pos, const PersonRecord& person)
{
    // With 5 persons, 0 becomes 1 and 9 becomes 6, the place after the last one.
    pos = qBound(1, pos, count() + 1);
    m_records.insert(pos - 1, person);
    m_keys.insert(m_keys.begin() + (pos - 1), KeyCache());
    m_photoCount += photosOf(person);
    ++m_version;
    announce(Change::Inserted, pos);
}

// ---------------------------------------------------------------- the sort

void PersonTable::exchange(int i, int j, std::vector<int>& origin)
{
    std::swap(m_records[i - 1], m_records[j - 1]);
    std::swap(m_keys[static_cast<size_t>(i - 1)], m_keys[static_cast<size_t>(j - 1)]);
    // origin[p - 1] is the old position of the person now at p, so it has to follow each exchange.
    std::swap(origin[static_cast<size_t>(i - 1)], origin[static_cast<size_t>(j - 1)]);
}

// The sort on keys that are up to date: the exchanges move each key with its
// record, and no name changes while the table is sorted.
void PersonTable::sortRange(int lo, int hi, std::vector<int>& origin)
{
    // Iterates on one side and recurses on the other, exactly the order of
    // the two recursive calls "lo..j" then "i..hi".
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // The pivot is a copy of the middle name: its key does not move.
        const QCollatorSortKey pivot = cachedSortKey(mid);
        int i = lo, j = hi;
        do {
            // Both scans use strict comparison and so stop at a key equal to the pivot, which
            // keeps them inside the range without a bounds check.
            while (cachedSortKey(i).compare(pivot) < 0)
                ++i;
            while (cachedSortKey(j).compare(pivot) > 0)
                --j;
            if (i < j)
                exchange(i, j, origin);
            // Also steps when i == j, where nothing was exchanged; without that the loop would not
            // end.
            if (i <= j) {
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            sortRange(lo, j, origin);
        if (!(i < hi))
            break;
        lo = i;
    }
}

QList<int> PersonTable::sort()
{
    const int n = count();
    std::vector<int> origin(static_cast<size_t>(n));
    std::iota(origin.begin(), origin.end(), 1);
    if (n > 1) {
        // Fills each key up front, because cachedSortKey() dereferences the optional without
        // testing it.
        for (int pos = 1; pos <= n; ++pos)
            sortKey(pos);
        sortRange(1, n, origin);
    }
    // Turns origin round: names C, A, B at 1, 2, 3 end with origin 2, 3, 1, which gives movedTo 0,
    // 3, 1, 2.
    m_movedTo = QList<int>(n + 1, 0);
    for (int pos = 1; pos <= n; ++pos)
        m_movedTo[origin[static_cast<size_t>(pos - 1)]] = pos;
    ++m_version;
    announce(Change::Sorted, 0);
    return m_movedTo;
}

const QCollatorSortKey& PersonTable::sortKey(int pos) const
{
    KeyCache& c = m_keys[static_cast<size_t>(pos - 1)];
    const QString& name = m_records[pos - 1].Name;
    // The name the key was made from still shares its characters with the
    // record's name (the cache holds a reference, so they cannot have
    // changed): the key is valid without comparing the texts.
    if (c.key && c.name.constData() == name.constData() && c.name.size() == name.size())
        return *c.key;
    // The test of c.key matters for a person without a name: the empty name of a fresh entry would
    // match although no key exists yet.
    if (!c.key || c.name != name) {
        c.name = name;
        c.key.emplace(czechCollator().sortKey(name));
    }
    return *c.key;
}

// ---------------------------------------------------------------- the whole table

QList<PersonRecord> PersonTable::takeRecords()
{
    Q_EMIT aboutToLoad();
    // The cache shares the names' characters; dropping it lets a load write into those strings in
    // place.
    m_keys.clear();
    m_photoCount = 0;
    ++m_version;
    return std::exchange(m_records, {});
}

void PersonTable::load(PersonFileContent&& content)
{
    m_records = std::move(content.persons);
    m_keys.clear();
    // Fresh entries, as keys kept by position would belong to the former persons.
    m_keys.resize(m_records.size());
    m_photoCount = content.photoCount;
    ++m_version;
    announce(Change::Loaded, 0);
}

void PersonTable::load(QList<PersonRecord> persons)
{
    PersonFileContent content;
    // Counted before the move below, which takes the persons out of the list.
    for (const PersonRecord& p : std::as_const(persons))
        content.photoCount += photosOf(p);
    content.persons = std::move(persons);
    load(std::move(content));
}

void PersonTable::clear()
{
    Q_EMIT aboutToLoad();
    // The spelled-out type picks the overload that takes a list.
    load(QList<PersonRecord>());
}
