/*
 * Turns the raw strings of a record into what a window shows: an age text, a photo path and a sex
 * icon.
 */
#include "common/recordrules.h"

#include <QDir>

#include "common/personrecord.h"
#include "common/textutil.h"

QString ageText(const PersonRecord& person, const CzechDate& today)
{
    // The age text opens with a space, so " 49" becomes " 49 let".
    QString age = personAge(person.BirthDate, person.DeathDate, today).text;
    if (!age.isEmpty())
        age += QStringLiteral(" let");
    return age;
}

std::optional<QString> safePhotoPath(const QString& picturesFolder, const QString& photoFile)
{
    const QString name = trimBlanks(photoFile);
    if (name.isEmpty())
        return std::nullopt;
    // Two dots are refused anywhere in the name, so "a..b.jpg" counts as no photo too.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(u':') || name.contains(QStringLiteral("..")))
        return std::nullopt;
    // Only the path is built; whether the file exists is not checked.
    return QDir(picturesFolder).filePath(name);
}

SexIcon sexIconFor(const QString& sex, bool showSex)
{
    if (!showSex)
        return SexIcon::None;
    const QString s = trimBlanks(sex);
    if (s.compare(QStringLiteral("muz"), Qt::CaseInsensitive) == 0)
        return SexIcon::Male;
    if (s.compare(QStringLiteral("zena"), Qt::CaseInsensitive) == 0)
        return SexIcon::Female;
    return SexIcon::None;
}
