/*
 * Divides the table into pages of tiles by scanning it and remembers where each page begins. Every
 * request goes through page, which first lets keyTo drop starts that no longer apply; scan and
 * firstTileFrom then read the capacity and filter stored there.
 */
#include "almanor/photos/mosaicpages.h"

#include "almanor/database/persontable.h"
#include "common/personrecord.h"
#include "common/textutil.h"

bool takesTile(const PersonRecord& person, const MosaicFilter& filter)
{
    if (trimBlanks(QStringView(person.PhotoFile)).isEmpty())
        return false;
    return !filter.on || person.Activity.contains(filter.text, Qt::CaseInsensitive);
}

// Gives 0 for a page whose start is not known; real positions begin at 1.
int MosaicPages::startOf(int number) const
{
    return number >= 1 && number <= knownStarts() ? m_starts[static_cast<size_t>(number - 1)] : 0;
}

void MosaicPages::keyTo(const PersonTable& table, int capacity, const MosaicFilter& filter)
{
    if (m_keyed && m_version == table.version() && m_personCount == table.count() && m_capacity == capacity
        && m_filter == filter)
        return;
    m_keyed = true;
    m_version = table.version();
    m_personCount = table.count();
    m_capacity = capacity;
    m_filter = filter;
    // One start of 1 remains, so back() in page always has an element.
    m_starts.assign(1, 1);
    m_lastKnown = false;
}

QList<int> MosaicPages::scan(const PersonTable& table, int start, int& next) const
{
    QList<int> found;
    found.reserve(m_capacity);
    const int end = table.count();
    int pos = start;
    for (; pos <= end && found.size() < m_capacity; ++pos)
        if (takesTile(table.at(pos), m_filter))
            found.append(pos);
    // Just past the last tile when the page is full, otherwise one past the table's end.
    next = pos;
    return found;
}

int MosaicPages::firstTileFrom(const PersonTable& table, int start) const
{
    const int end = table.count();
    for (int pos = start; pos <= end; ++pos)
        if (takesTile(table.at(pos), m_filter))
            return pos;
    return 0;
}

MosaicPages::Page MosaicPages::page(const PersonTable& table, int number, int capacity, const MosaicFilter& filter)
{
    keyTo(table, qMax(1, capacity), filter);
    number = qMax(1, number);
    // Pages up to the one asked for, each beginning after the last tile of
    // the page before it, until the table ends.
    while (knownStarts() < number && !m_lastKnown) {
        int next = 0;
        const QList<int> tiles = scan(table, m_starts.back(), next);
        // A full page is also the last when no tile follows, which avoids an empty page. With
        // capacity 3 and tiles at 2, 5, 6 and 9, page 2 starts at 7.
        if (tiles.size() < m_capacity || firstTileFrom(table, next) == 0)
            m_lastKnown = true;
        else
            m_starts.push_back(next);
    }
    Page page;
    page.number = qMin(number, knownStarts());
    int next = 0;
    page.positions = scan(table, m_starts[static_cast<size_t>(page.number - 1)], next);
    if (page.number < knownStarts())
        page.more = true;
    else if (!m_lastKnown && page.positions.size() == m_capacity)
        page.more = firstTileFrom(table, next) != 0;
    if (page.more && page.number == knownStarts())
        m_starts.push_back(next);
    if (!page.more)
        m_lastKnown = true;
    return page;
}
