/*
 * Tells whether a record names a photo, and turns two typed dates into an age text. Today's date
 * stands in for an empty death date before the days between the two are counted.
 */
#include "common/personrecord.h"

#include "common/textutil.h"

bool PersonRecord::hasPhoto() const
{
    return !trimBlanks(QStringView(PhotoFile)).isEmpty();
}

PersonAgeResult personAge(const QString& birthDate, const QString& deathDate, const CzechDate& today)
{
    PersonAgeResult result;
    const QStringView birth = trimBlanks(QStringView(birthDate));
    if (birth.isEmpty())
        return result;
    QString end = trimBlanks(QStringView(deathDate)).toString();
    if (end.isEmpty())
        end = today.toText();
    // A year alone, such as "1950", stops here: no text, and plausible stays true.
    if (birth.size() < 8 || end.size() < 8)
        return result;

    qint64 days = 0;
    const auto from = parseCzechDate(birth);
    const auto to = parseCzechDate(end);
    if (from && to)
        days = daysBetween(*from, *to);
    // Whole years of 365.25 days: 4 * days / 1461, the fraction dropped
    // (towards zero, so a death before the birth gives no age).
    const qint64 years = (4 * days) / 1461;
    // 365 days give 1460 / 1461 = 0 years, not plausible; 366 give 1464 / 1461 = 1.
    if (years > 0 && years < 150)
        result.text = QStringLiteral(" ") + QString::number(years);
    else
        result.plausible = false;
    return result;
}
