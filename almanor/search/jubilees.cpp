#include "search/jubilees.h"

#include <limits>

#include "common/czechdate.h"
#include "common/textutil.h"
#include "database/appstate.h"

namespace {

constexpr int kNoYear = std::numeric_limits<int>::min();

} // namespace

JubileeIndex& JubileeIndex::of(AppState& state)
{
    if (auto* index = state.findChild<JubileeIndex*>(QString(), Qt::FindDirectChildrenOnly))
        return *index;
    return *new JubileeIndex(state);
}

JubileeIndex::JubileeIndex(AppState& state)
    : QObject(&state)
    , m_state(state)
{
    connect(&state.table, &PersonTable::changed, this, [this](PersonTable::Change change) {
        if (change == PersonTable::Change::Loaded)
            m_valid = false;
    });
}

void JubileeIndex::refresh()
{
    const AppState& s = m_state;
    if (m_valid && m_version == s.table.version() && m_count == s.table.count())
        return;
    m_birthYears.assign(static_cast<size_t>(std::max(s.table.count(), 0)) + 1, kNoYear);
    for (int i = 1; i <= s.table.count(); ++i) {
        const QStringView birth = trimBlanks(QStringView(s.table.at(i).BirthDate));
        if (birth.size() <= 7)
            continue;
        if (const auto d = parseCzechDate(birth))
            m_birthYears[static_cast<size_t>(i)] = d->year;
    }
    m_version = s.table.version();
    m_count = s.table.count();
    m_valid = true;
}

JubileeIndex::Lists JubileeIndex::lists(int year)
{
    refresh();
    Lists out;
    for (int i = 1; i <= m_count; ++i) {
        const int born = m_birthYears[static_cast<size_t>(i)];
        if (born == kNoYear)
            continue;
        const int span = year - born;
        if (span % 10 != 0 || span / 10 < 3 || span / 10 > 10)
            continue;
        out[static_cast<size_t>(span / 10 - 3)] << i;
    }
    return out;
}
