#pragma once
// Numbers typed into the input boxes of the search commands, read the way
// the program always read them: the leading numeric part of the text, no
// digits giving 0, then rounded to the nearest whole number.
#include <QStringView>

// The leading number of a text: blanks are skipped, then an optional sign,
// digits with an optional decimal point and an optional exponent (E or D);
// reading stops at the first other character. "12abc" gives 12, "abc" 0,
// " -3.5" -3.5, "1 30" 130 (blanks inside the number are skipped too).
double valNumber(QStringView text);

// The nearest whole number; halves go to the even neighbour (2.5 gives 2,
// 3.5 gives 4, -0.5 gives 0).
double nearestWhole(double value);
