#include "database/persontable.h"

#include "database/czechcollator.h"

#include <utility>

void PersonTable::resize(int positions)
{
    m_records.resize(positions);
    m_keys.resize(static_cast<size_t>(positions));
    ++m_version;
}

void PersonTable::remove(int pos)
{
    if (pos < 0 || pos >= size())
        return;
    m_records.removeAt(pos);
    m_keys.erase(m_keys.begin() + pos);
    ++m_version;
}

void PersonTable::insert(int pos, const PersonRecord& record)
{
    if (pos < 0 || pos > size())
        return;
    m_records.insert(pos, record);
    m_keys.insert(m_keys.begin() + pos, KeyCache());
    ++m_version;
}

void PersonTable::exchange(int i, int j, int swapSlot)
{
    ++m_version;
    std::swap(m_records[i], m_records[j]);
    std::swap(m_keys[static_cast<size_t>(i)], m_keys[static_cast<size_t>(j)]);
    if (swapSlot >= 0 && swapSlot < size() && swapSlot != i && swapSlot != j)
        m_records[swapSlot] = m_records[j]; // the record that went through the slot
}

const QCollatorSortKey& PersonTable::sortKey(int pos) const
{
    KeyCache& c = m_keys[static_cast<size_t>(pos)];
    const QString& name = m_records[pos].Name;
    // The name the key was made from still shares its characters with the
    // record's name (the cache holds a reference, so they cannot have
    // changed): the key is valid without comparing the texts.
    if (c.key && c.name.constData() == name.constData() && c.name.size() == name.size())
        return *c.key;
    if (!c.key || c.name != name) {
        c.name = name;
        c.key.emplace(czechCollator().sortKey(name));
    }
    return *c.key;
}

void PersonTable::refreshSortKeys(int lo, int hi) const
{
    for (int pos = lo; pos <= hi; ++pos)
        sortKey(pos);
}

PersonTable::Contents PersonTable::takeAll()
{
    Contents out;
    out.records = std::exchange(m_records, {});
    out.keys.reserve(m_keys.size());
    for (KeyCache& c : m_keys)
        out.keys.push_back(std::move(c.key));
    m_keys.clear();
    ++m_version;
    return out;
}
