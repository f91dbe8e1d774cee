#pragma once
// Empty lines inside a value, which the database file cannot hold: a value
// is written trimmed of blanks with each of its further lines on a line of
// its own, and reading skips an empty line, so every empty line after a
// value's first line is lost. The writers of the program say how many before
// they store a value; the value then goes in as the file keeps it.
#include <QByteArray>
#include <QString>

// Drops from value, trimmed of blanks, every empty line after its first line
// (with the line break before it) until none is left, as writing the value
// and reading it back again and again would: the value becomes what the
// file keeps. Every other character, line breaks included, stays as it was.
// Returns the number of lines dropped; 0 leaves value untouched.
int dropEmptyLines(QString& value);
// The same for a value in Windows-1250 bytes.
int dropEmptyLines(QByteArray& value);

// "1 prázdný řádek", "3 prázdné řádky", "5 prázdných řádků".
QString emptyLinesText(int count);
