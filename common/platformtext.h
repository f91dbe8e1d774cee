#pragma once
// The system a program was built for, as its about box names it.
#include <QString>

// "64-bit Linux", "64-bit Windows", ...
QString platformText();
