#pragma once
// One field of a person of the table changed the way the program changes
// it: through the table's operation, so its counts, letter index, version
// and observers follow.
#include <QString>

#include "almanor/database/persontable.h"
#include "common/personrecord.h"

template <typename Value>
inline void setPersonField(PersonTable& table, int pos, Value PersonRecord::*field, const QString& value)
{
    PersonRecord p = table.at(pos);
    p.*field = value;
    table.replace(pos, p);
}
