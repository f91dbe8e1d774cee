#include "web/nameindex.h"

#include "common/textutil.h"
#include "database/appstate.h"

NameIndex::NameIndex(const AppState& state)
{
    m_positions.reserve(state.PersonCount);
    for (int pos = 1; pos <= state.PersonCount; ++pos)
        m_positions[trimBlanks(state.Persons[pos].Name)].append(pos);
}
