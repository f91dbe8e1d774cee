/*
 * Builds the lists for print from table positions found elsewhere; no search runs here. A builder
 * makes the title and the line with the count through PrintedList::ofPersons, then appends
 * sections from PrintedList::personSection. The anniversaries and the jubilees go through byNames
 * first, while the other lists keep the order they were handed.
 */
#include "almanor/printing/resultlists.h"

#include <algorithm>

#include "almanor/database/collation.h"
#include "almanor/database/persontable.h"
#include "almanor/printing/searchtitle.h"
#include "almanor/search/calendar.h"
#include "almanor/search/jubilees.h"
#include "common/textutil.h"

namespace {

// Czech counts persons in three forms, so all three are handed over: 1 osoba, 2 to 4 osoby, 0 or 5
// and more osob.
QString countText(qsizetype n)
{
    return czechCount(n, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"));
}

} // namespace

QList<int> byNames(const PersonTable& table, const QList<int>& positions)
{
    // The trimmed name is paired with its position once, so the sort need not trim in its
    // comparisons. A position the table does not contain is dropped before at() is called on it.
    QList<std::pair<QString, int>> named;
    named.reserve(positions.size());
    for (const int pos : positions)
        if (table.contains(pos))
            named.append({trimBlanks(table.at(pos).Name), pos});
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return nameOrder(a.first, b.first) < 0; });
    QList<int> out;
    out.reserve(named.size());
    for (const auto& n : named)
        out << n.second;
    return out;
}

PrintedList searchResultList(const PersonTable& table, const SearchRequest& request, const QList<int>& found)
{
    // A list taken whole from the result panel ("Vybrat vše") was asked by
    // no search.
    const QString asked = searchDescription(request);
    // With a description the line reads "Hledat v oboru: „malíř“ · Vybráno: 12", without one
    // "Vybráno: 12" alone.
    const QString count = QStringLiteral("Vybráno: ") + QString::number(found.size());
    PrintedList list =
        PrintedList::ofPersons(searchListTitle(), asked.isEmpty() ? count : asked + QStringLiteral(" · ") + count);
    list.sections << PrintedList::personSection(table, found);
    list.emptyText = QStringLiteral("Hledaná položka není v databázi.");
    return list;
}

QString anniversariesTitle(const CzechDate& day)
{
    // "15. prosince 2026" without the year: the day of every year.
    return QStringLiteral("Výročí narození a úmrtí ke dni : ") + czechLongDate(day).section(u' ', 0, 1);
}

PrintedList anniversariesList(const PersonTable& table, const CzechDate& day, const QList<int>& births,
                              const QList<int>& deaths)
{
    PrintedList list = PrintedList::ofPersons(anniversariesTitle(day),
                                              QStringLiteral("Narození: ") + countText(births.size())
                                                  + QStringLiteral(" · Úmrtí: ") + countText(deaths.size()));
    // Both sections are appended even when one is empty, births first like the counts above.
    list.sections << PrintedList::personSection(table, byNames(table, births), QStringLiteral("Výročí narození"))
                  << PrintedList::personSection(table, byNames(table, deaths), QStringLiteral("Výročí úmrtí"));
    return list;
}

PrintedList jubileesList(const PersonTable& table, int year, const QList<QList<int>>& lists)
{
    qsizetype all = 0;
    for (const QList<int>& l : lists)
        all += l.size();
    PrintedList list = PrintedList::ofPersons(QStringLiteral("Životní jubilea a výročí roku %1").arg(year),
                                              QStringLiteral("Celkem: ") + countText(all));
    // The place k decides the heading through yearsOf(k), so the caller must keep the order of
    // JubileeIndex and pass an empty list for an age without persons rather than leave it out.
    for (int k = 0; k < lists.size(); ++k)
        list.sections << PrintedList::personSection(table, byNames(table, lists[k]),
                                                    QStringLiteral("%1 - let").arg(JubileeIndex::yearsOf(k)));
    return list;
}

PrintedList sameDayList(const PersonTable& table, const QList<int>& positions)
{
    PrintedList list = PrintedList::ofPersons(QStringLiteral("Shodné datum narození a úmrtí"),
                                              QStringLiteral("Vybráno: ") + QString::number(positions.size()));
    list.sections << PrintedList::personSection(table, positions);
    return list;
}

PrintedList panelList(const PersonTable& table, const QString& caption, const QList<int>& positions)
{
    PrintedList list = PrintedList::ofPersons(caption, QStringLiteral("Počet: ") + QString::number(positions.size()));
    list.sections << PrintedList::personSection(table, positions);
    return list;
}
