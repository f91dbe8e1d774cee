#pragma once
// The Czech name order and the letter index of the person table.
#include <QString>
#include <QStringView>
#include <array>

class PersonTable;

// Czech collation, case ignored; accents only break ties ("ch" after "h";
// č, ř, š, ž letters of their own). Returns <0, 0 or >0.
int nameOrder(QStringView a, QStringView b);

// The base letter of an accented letter (Č gives c); any other text unchanged.
QString foldLetter(const QString& text);
// The same for one character; returns the character itself when it is not
// one of the folded letters.
char16_t FoldLetterChar(char16_t ch);

// Letter index: for a..z the position of the first person whose name begins
// with that letter (lower-cased, folded), 0 when none.
using LetterIndexTable = std::array<int, 26>;
LetterIndexTable buildLetterIndex(const PersonTable& table);

// The letter a..z a name is indexed under, or 0 when it is not indexed.
char16_t indexLetterOf(QStringView name);
