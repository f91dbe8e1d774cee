#pragma once
// A result set put into the navigation as a silent search leaves it: the
// persons kept in the result list, nothing shown, the person shown and the
// entry unchanged.
#include <QList>

#include "almanor/search/navigation.h"

inline void setResults(Navigation& navigation, const QList<int>& positions)
{
    SearchOutcome kept;
    kept.end = SearchOutcome::End::Silent;
    kept.query = navigation.query();
    kept.found = positions;
    navigation.show(kept);
}
