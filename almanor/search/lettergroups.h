#pragma once
// The alphabet of the main window: 29 letter groups, each listing the names
// that begin with its prefixes, and the stretch of the sorted person table
// in which the names of a beginning stand.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class PersonTable;

struct LetterGroup {
    int index = 0;        // button index: the letter's code 97..122; 8 ch, 9 č, 10 š
    QString letter;       // "a", "č", "ch"
    QStringList prefixes; // in the order the panel lists them
    int row = 0;          // 0..2, the row of the alphabet
};

// The groups in the order the alphabet shows them, row by row.
const QList<LetterGroup>& letterGroups();
// The group of a button index, nullptr for none.
const LetterGroup* letterGroupByIndex(int index);

// Positions start..end inclusive; empty when end < start.
struct ScanRange {
    int start = 1;
    int end = 0;
    bool isEmpty() const { return end < start; }
    friend bool operator==(const ScanRange&, const ScanRange&) = default;
};

// The letter a text is looked up under: the first character in small
// letters, accented ones folded to their base letter; 0 when the first
// character is no letter a..z after that (or the text is empty).
char16_t stretchLetterOf(QStringView text);

// The stretch of the table that holds the names beginning with text, by the
// letter index: from the first name of its letter to the first name of the
// next letter that has any (inclusive), to the end of the table for z; a
// text beginning "ch" runs to the first name of i. A text whose first
// character is no letter gets the whole table.
ScanRange letterStretch(const PersonTable& table, QStringView text);

// The whole table 1..count.
ScanRange wholeTable(const PersonTable& table);

// A query of the single letter c, which finds no name of the letter ch, and
// a folded name of that letter.
bool isJustC(const QString& query);
bool isChBeginning(QStringView foldedName);

// Positions of the persons the result panel lists for a group: all names of
// the first prefix in table order, then those of the second, and so on.
// The c group leaves out names beginning "ch". Scans the whole table while
// the database has unsaved changes.
QList<int> letterGroupPositions(const PersonTable& table, const LetterGroup& group, bool unsavedChanges);

// One line of the result panel or of the suggestions: the mark ("*" or " ")
// followed by the name.
QString markedLine(bool photo, const QString& name);

// The middle line of a list of count lines for the "1 / 2 " button:
// count / 2 - 1 rounded to the nearest whole number, a half going to the
// even neighbour (5 gives 2, 7 gives 2, 9 gives 4, 1 gives 0).
int panelMiddleLine(int count);
// Whether row is that middle line before rounding (never with an odd count).
bool isPanelMiddleLine(int row, int count);
