/*
 * Puts together the plain data of a list for printing. A list of persons starts from ofPersons,
 * which sets the head and the widths but no sections; the caller appends sections, for instance
 * from personSection, whose cells follow the same column order. A reference list comes complete
 * from ofLines.
 */
#include "almanor/printing/printedlist.h"

#include "almanor/database/persontable.h"
#include "common/textutil.h"

int PrintedList::rowCount() const
{
    int n = 0;
    for (const Section& s : sections)
        n += static_cast<int>(s.rows.size());
    return n;
}

PrintedList PrintedList::ofPersons(const QString& title, const QString& subtitle)
{
    PrintedList list;
    list.title = title;
    list.subtitle = subtitle;
    list.columns = {QStringLiteral("Jméno"), QStringLiteral("Narození"), QStringLiteral("Úmrtí"),
                    QStringLiteral("Obor působení")};
    // Shares in the order of the columns; they add up to 1, the whole width.
    list.widths = {0.34, 0.14, 0.14, 0.38};
    list.emptyText = QStringLiteral("Nikdo.");
    return list;
}

PrintedList PrintedList::ofLines(const QString& title, const QStringList& lines)
{
    PrintedList list;
    list.title = title;
    // One column over the full width and no head, as columns stays empty.
    list.widths = {1.0};
    Section section;
    for (const QString& line : lines)
        section.rows.append({line});
    list.sections.append(section);
    return list;
}

PrintedList::Section PrintedList::personSection(const PersonTable& table, const QList<int>& positions,
                                                const QString& heading)
{
    Section section;
    section.heading = heading;
    section.rows.reserve(positions.size());
    for (const int pos : positions) {
        // Positions the table does not have are skipped, so a section may hold fewer rows than
        // positions given.
        if (!table.contains(pos))
            continue;
        const PersonRecord& p = table.at(pos);
        section.rows.append(
            {trimBlanks(p.Name), trimBlanks(p.BirthDate), trimBlanks(p.DeathDate), trimBlanks(p.Activity)});
    }
    return section;
}
