#pragma once
// The program's version, taken from the project's version at build time.
#include <QString>

// "2.3.0"
QString almanorVersionText();
// The about box's version line: "verze  2.3.0.c   pro 64-bit Linux "
QString almanorVersionLine();
