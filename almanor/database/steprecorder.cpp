/*
 * Two hooks follow the table through a step: keep saves old values under the person's place before
 * the step, and follow then shifts the list of origins the way the table shifted. Saving relies on
 * the origins matching the table at that moment, so no announcement may be missed. Once m_loaded
 * is set, both hooks stand still and changes compares whole tables by value.
 */
#include "almanor/database/steprecorder.h"

#include <numeric>

StepRecorder::StepRecorder(const PersonTable& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_countBefore(table.count())
    , m_origin(static_cast<size_t>(table.count()))
{
    std::iota(m_origin.begin(), m_origin.end(), 1);
    connect(&table, &PersonTable::aboutToChange, this, &StepRecorder::keep);
    connect(&table, &PersonTable::changed, this, &StepRecorder::follow);
    // A load replaces the table whole: the table before is kept first.
    connect(&table, &PersonTable::aboutToLoad, this, [this] {
        // A second load in the same step must not replace the table kept at the first.
        if (m_loaded)
            return;
        m_whole = tableBefore();
        m_loaded = true;
    });
}

// No signal is connected here: with m_loaded set from the start, the origins stay empty and
// changes only compares.
StepRecorder::StepRecorder(const PersonTable& table, QList<PersonRecord> before, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_loaded(true)
    , m_whole(std::move(before))
{
}

void StepRecorder::keep(const QList<int>& positions)
{
    if (m_loaded)
        return;
    for (const int pos : positions) {
        if (pos < 1 || pos > static_cast<int>(m_origin.size()))
            continue;
        const int o = m_origin[static_cast<size_t>(pos - 1)];
        // The first values win: a later change finds the key taken. With place 1 of three removed,
        // the origins are 2, 3, so a change at place 1 is kept under 2.
        if (o > 0 && !m_before.contains(o))
            m_before.insert(o, m_table.at(pos));
    }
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
        // Places count from 1, so entry 0 is skipped. Origins 1, 2, 3 with moves 1 to 3, 2 to 1
        // and 3 to 2 become 2, 3, 1.
        for (int old = 1; old < movedTo.size() && old <= static_cast<int>(m_origin.size()); ++old)
            if (movedTo[old] >= 1 && movedTo[old] <= static_cast<int>(origin.size()))
                origin[static_cast<size_t>(movedTo[old] - 1)] = m_origin[static_cast<size_t>(old - 1)];
        m_origin = std::move(origin);
        break;
    }
    case C::Loaded:
        if (!m_loaded)
            qWarning("a table loaded without aboutToLoad: the step compares nothing");
        m_loaded = true;
        break;
    case C::Replaced:
    case C::FieldReplaced:
    case C::TransferBox: break; // the same persons at the same places
    }
}

QList<PersonRecord> StepRecorder::tableBefore() const
{
    QList<PersonRecord> out(m_countBefore);
    for (int j = 1; j <= m_table.count() && j <= static_cast<int>(m_origin.size()); ++j)
        if (const int o = m_origin[static_cast<size_t>(j - 1)]; o >= 1 && o <= m_countBefore)
            out[o - 1] = m_table.at(j);
    // Kept values go in last, over the current ones of changed persons; a removed person has no
    // origin left and comes from here alone.
    for (auto it = m_before.cbegin(); it != m_before.cend(); ++it)
        if (it.key() >= 1 && it.key() <= m_countBefore)
            out[it.key() - 1] = it.value();
    return out;
}

StepChanges StepRecorder::changes() const
{
    if (m_loaded)
        return StepChanges::between(m_whole, m_table.records());
    if (static_cast<int>(m_origin.size()) != m_table.count())
        return StepChanges::between(tableBefore(), m_table.records()); // never trust places that do not add up
    return StepChanges::fromTouched(m_countBefore, m_before, m_table.records(), m_origin);
}
