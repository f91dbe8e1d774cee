/*
 * Records 1-based table positions under each blank-trimmed name in one ascending pass, keeping
 * namesakes in order.
 */
#include "web/nameindex.h"

#include "almanor/database/persontable.h"
#include "common/textutil.h"

NameIndex::NameIndex(const PersonTable& table)
{
    m_positions.reserve(table.count());
    for (int pos = 1; pos <= table.count(); ++pos)
        m_positions[trimBlanks(table.at(pos).Name)].append(pos);
}
