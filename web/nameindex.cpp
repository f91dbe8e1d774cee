#include "web/nameindex.h"

#include "common/textutil.h"
#include "database/appstate.h"

NameIndex::NameIndex(const AppState& state)
{
    m_positions.reserve(state.table.count());
    for (int pos = 1; pos <= state.table.count(); ++pos)
        m_positions[trimBlanks(state.table.at(pos).Name)].append(pos);
}
