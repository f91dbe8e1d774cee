#pragma once
// The lists of persons the program shows, as the print shows them: the
// result list of a search, the anniversaries of a day, the jubilees of a
// year, the persons born and dead on the same day, a letter's or the whole
// database's list. The windows and almanor-db make their prints through
// these, so both print the same pages. No widgets.
#include <QList>
#include <QString>

#include "almanor/printing/printedlist.h"
#include "common/czechdate.h"

class PersonTable;
struct SearchRequest;

// The persons found by a search, in the order of the result list; the
// title tells the search and the number found.
PrintedList searchResultList(const PersonTable& table, const SearchRequest& request, const QList<int>& found);
// "Výročí narození a úmrtí ke dni : 15. prosince": the births and the
// deaths of the day, each by name as the anniversaries window lists them.
PrintedList anniversariesList(const PersonTable& table, const CzechDate& day, const QList<int>& births,
                              const QList<int>& deaths);
// The eight jubilee lists of a year (30 - let .. 100 - let), each by name.
PrintedList jubileesList(const PersonTable& table, int year, const QList<QList<int>>& lists);
// The persons born and dead on the same day and month, in table order.
PrintedList sameDayList(const PersonTable& table, const QList<int>& positions);
// A list of the result panel under its caption, in the panel's order.
PrintedList panelList(const PersonTable& table, const QString& caption, const QList<int>& positions);

// The anniversaries' title of a day.
QString anniversariesTitle(const CzechDate& day);
// The positions by the names of their persons, as the calendar's lists
// order them (equal names keep their order).
QList<int> byNames(const PersonTable& table, const QList<int>& positions);
