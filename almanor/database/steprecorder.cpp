#include "almanor/database/steprecorder.h"

#include <numeric>

StepRecorder::StepRecorder(const PersonTable& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_before(table.records())
    , m_origin(static_cast<size_t>(table.count()))
{
    std::iota(m_origin.begin(), m_origin.end(), 1);
    connect(&table, &PersonTable::changed, this, &StepRecorder::follow);
    // A load reuses the strings of the records it replaces where nothing
    // else holds them: the copy holds them, and the load takes new ones.
}

StepRecorder::StepRecorder(const PersonTable& table, QList<PersonRecord> before, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_before(std::move(before))
    , m_loaded(true)
{
}

void StepRecorder::follow(PersonTable::Change change, int position)
{
    if (m_loaded)
        return;
    using C = PersonTable::Change;
    switch (change) {
    case C::Added: m_origin.push_back(0); break;
    case C::Removed:
        if (position >= 1 && position <= static_cast<int>(m_origin.size()))
            m_origin.erase(m_origin.begin() + (position - 1));
        break;
    case C::Inserted:
        if (position >= 1 && position <= static_cast<int>(m_origin.size()) + 1)
            m_origin.insert(m_origin.begin() + (position - 1), 0);
        break;
    case C::Sorted: {
        const QList<int>& movedTo = m_table.movedTo();
        std::vector<int> origin(m_origin.size(), 0);
        for (int old = 1; old < movedTo.size() && old <= static_cast<int>(m_origin.size()); ++old)
            if (movedTo[old] >= 1 && movedTo[old] <= static_cast<int>(origin.size()))
                origin[static_cast<size_t>(movedTo[old] - 1)] = m_origin[static_cast<size_t>(old - 1)];
        m_origin = std::move(origin);
        break;
    }
    case C::Loaded: m_loaded = true; break;
    case C::Replaced:
    case C::FieldReplaced:
    case C::TransferBox: break; // the same persons at the same places
    }
    if (!m_loaded && static_cast<int>(m_origin.size()) != m_table.count())
        m_loaded = true; // never trust places that no longer add up
}

StepChanges StepRecorder::changes() const
{
    if (m_loaded)
        return StepChanges::between(m_before, m_table.records());
    return StepChanges::fromOrigins(m_before, m_table.records(), m_origin);
}
