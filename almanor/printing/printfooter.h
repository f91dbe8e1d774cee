#pragma once
// What the foot of every printed page tells besides its number: where the
// pages come from (the program and its database) and the day they were
// printed.
#include <QString>

#include "common/czechdate.h"

struct PrintFooter {
    QString source; // "Almanor – Česko a Slovensko"
    CzechDate printed;
};
