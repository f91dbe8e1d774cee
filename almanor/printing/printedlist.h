#pragma once
// A list as the print shows it: its title and what was asked, then one or
// more sections (the births and the deaths of a day, the eight jubilee
// lists), each a table in the list's order whose head stands again on every
// page it continues on. A list of persons has the columns name, date of
// birth, date of death and field of activity; a reference list has no head,
// its lines as the window shows them. No widgets.
#include <QList>
#include <QString>
#include <QStringList>

class PersonTable;

struct PrintedList {
    struct Section {
        QString heading; // empty: none
        QList<QStringList> rows;
    };

    QString title;        // "Výsledek hledání v databázi"
    QString subtitle;     // what was asked, the number found
    QStringList columns;  // the table's head; none: lines without a head
    QList<double> widths; // each column's share of the page's width
    QList<Section> sections;
    QString emptyText; // in place of a section without rows

    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }

    // A list of persons: the columns name, birth, death, field of activity.
    static PrintedList ofPersons(const QString& title, const QString& subtitle = {});
    // A reference list: its lines, as they stand, in one section.
    static PrintedList ofLines(const QString& title, const QStringList& lines);
    // The section of the persons at positions, in their order: trimmed name,
    // dates as stored and field of activity.
    static Section personSection(const PersonTable& table, const QList<int>& positions, const QString& heading = {});
};
