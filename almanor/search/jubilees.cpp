/*
 * Lists, for a given year, the persons whose round birthday from 30 to 100 falls in it. lists
 * first calls refresh, which parses the birth dates only when the table has changed and keeps the
 * years by position.
 */
#include "almanor/search/jubilees.h"

#include <limits>

#include "almanor/database/persontable.h"
#include "common/czechdate.h"
#include "common/textutil.h"

namespace {

constexpr int kNoYear = std::numeric_limits<int>::min();

} // namespace

JubileeIndex::JubileeIndex(const PersonTable& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
{
    connect(&table, &PersonTable::changed, this, [this](PersonTable::Change change) {
        if (change == PersonTable::Change::Loaded)
            m_valid = false;
    });
}

void JubileeIndex::refresh()
{
    if (m_valid && m_version == m_table.version() && m_count == m_table.count())
        return;
    // Positions start at 1, so place 0 stays unused.
    m_birthYears.assign(static_cast<size_t>(std::max(m_table.count(), 0)) + 1, kNoYear);
    for (int i = 1; i <= m_table.count(); ++i) {
        const QStringView birth = trimBlanks(QStringView(m_table.at(i).BirthDate));
        if (birth.size() <= 7)
            continue;
        if (const auto d = parseCzechDate(birth))
            m_birthYears[static_cast<size_t>(i)] = d->year;
    }
    m_version = m_table.version();
    m_count = m_table.count();
    m_valid = true;
}

JubileeIndex::Lists JubileeIndex::lists(int year)
{
    refresh();
    Lists out;
    for (int i = 1; i <= m_count; ++i) {
        const int born = m_birthYears[static_cast<size_t>(i)];
        // Must come before the subtraction, which could overflow with kNoYear.
        if (born == kNoYear)
            continue;
        const int span = year - born;
        // Born in 1954, the year 2024 gives 70 and list 4; a span of 20, 75 or 110 is left out.
        if (span % 10 != 0 || span / 10 < 3 || span / 10 > 10)
            continue;
        out[static_cast<size_t>(span / 10 - 3)] << i;
    }
    return out;
}
