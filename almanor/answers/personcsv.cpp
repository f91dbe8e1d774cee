/*
 * Writes persons as CSV text, a header and then one record a person, and encodes the whole as
 * UTF-8 at the end. The column lists and personCsvRecord must keep the same order.
 */
#include "almanor/answers/personcsv.h"

#include "almanor/database/persontable.h"
#include "common/csv.h"
#include "common/personrecord.h"

const QStringList& personCsvImportColumns()
{
    static const QStringList columns{QStringLiteral("name"),  QStringLiteral("activity"), QStringLiteral("birth"),
                                     QStringLiteral("death"), QStringLiteral("photo"),    QStringLiteral("text"),
                                     QStringLiteral("sex")};
    return columns;
}

const QStringList& personCsvColumns()
{
    // Age comes last and is not among the import columns, because it is computed from the dates
    // and not stored.
    static const QStringList columns = personCsvImportColumns() + QStringList{QStringLiteral("age")};
    return columns;
}

QString personCsvHeader()
{
    return csvRecord(personCsvColumns());
}

QString personCsvRecord(const PersonRecord& p, const CzechDate& today)
{
    return csvRecord({p.Name, p.Activity, p.BirthDate, p.DeathDate, p.PhotoFile, p.Text, p.Sex,
                      personAge(p.BirthDate, p.DeathDate, today).text});
}

// Positions the table does not contain are skipped without notice; an empty list gives the header
// alone.
QByteArray personsCsv(const PersonTable& table, const QList<int>& positions, const CzechDate& today)
{
    QString text = personCsvHeader();
    for (const int pos : positions)
        if (table.contains(pos))
            text += personCsvRecord(table.at(pos), today);
    return text.toUtf8();
}
